#include "tools/fiction_opening.h"

#include "program/program.h"

namespace ZqMakersToolForm {

void FbFictionOnePlayerCommand_Click(Program& p) {
  constexpr TeamSlot kFictionSlot{1};
  TeamSlots& ts = p.teamSlots;
  ts.CurrentTeam = 1;
  ts.SlotIndex = kFictionSlot;
  ts.SlotTeam[kFictionSlot] = 1;
  p.roster.SelectedPlayer = 1;
}

}  // namespace ZqMakersToolForm
