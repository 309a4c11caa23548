#include "tools/fiction_opening.h"

#include "program/program.h"

namespace ZqMakersToolForm {

namespace {

// The slot the window opens on, holding team 1.
constexpr TeamSlot kFictionSlot{1};

}  // namespace

FictionOpeningSaved FbFictionOnePlayerCommand_Click(Program& p) {
  TeamSlots& ts = p.teamSlots;
  const FictionOpeningSaved saved{ts.CurrentTeam, ts.SlotIndex, ts.SlotTeam[kFictionSlot],
                                  p.roster.SelectedPlayer};
  ts.CurrentTeam = 1;
  ts.SlotIndex = kFictionSlot;
  ts.SlotTeam[kFictionSlot] = 1;
  p.roster.SelectedPlayer = 1;
  return saved;
}

void RestoreAfterFiction(Program& p, const FictionOpeningSaved& saved) {
  TeamSlots& ts = p.teamSlots;
  ts.CurrentTeam = saved.Team;
  ts.SlotIndex = saved.Slot;
  ts.SlotTeam[kFictionSlot] = saved.SlotTeam1;
  p.roster.SelectedPlayer = saved.SelectedPlayer;
}

}  // namespace ZqMakersToolForm
