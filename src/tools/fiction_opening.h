// The maker's "Fiction - One Player TEST": the create-fictional-player window opened on team 1 in slot 1,
// its first place picked, so that the maker can create players one after another from the tools window.
#pragma once

#include <cstdint>

#include "program/team_slot.h"

struct Program;

namespace ZqMakersToolForm {

// The team-slot values the opening changes, so that they can be put back when the window closes: the
// slot keeps the team whose players it holds.
struct FictionOpeningSaved {
  int Team = 0;
  TeamSlot Slot;
  std::int16_t SlotTeam1 = 0;
  std::int16_t SelectedPlayer = 0;
};

// Sets CurrentTeam, SlotIndex and the slot's team to 1 and picks place 1; gives what was there.
FictionOpeningSaved FbFictionOnePlayerCommand_Click(Program& p);
void RestoreAfterFiction(Program& p, const FictionOpeningSaved& saved);

}  // namespace ZqMakersToolForm
