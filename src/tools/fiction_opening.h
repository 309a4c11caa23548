// The maker's "Fiction - One Player TEST": the create-fictional-player window opened on team 1 in slot 1,
// its first place picked, so that the maker can create players one after another from the tools window.
#pragma once

struct Program;

namespace ZqMakersToolForm {

// Sets CurrentTeam, SlotIndex and the slot's team to 1 and picks place 1, for the window to open on; they
// stay so after it closes.
void FbFictionOnePlayerCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
