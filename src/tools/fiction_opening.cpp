#include "tools/fiction_opening.h"

#include "program/program.h"

namespace ZqMakersToolForm {

FictionOpeningSaved FbFictionOnePlayerCommand_Click(Program& p) {
  TeamSlots& ts = p.teamSlots;
  const FictionOpeningSaved saved{ts.CurrentTeam, ts.SlotIndex, ts.SlotTeam[1], p.roster.SelectedPlayer};
  ts.CurrentTeam = 1;
  ts.SlotIndex = 1;
  ts.SlotTeam[1] = 1;
  p.roster.SelectedPlayer = 1;
  return saved;
}

void RestoreAfterFiction(Program& p, const FictionOpeningSaved& saved) {
  TeamSlots& ts = p.teamSlots;
  ts.CurrentTeam = saved.Team;
  ts.SlotIndex = saved.Slot;
  ts.SlotTeam[1] = saved.SlotTeam1;
  p.roster.SelectedPlayer = saved.SelectedPlayer;
}

}  // namespace ZqMakersToolForm
