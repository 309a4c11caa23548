#include "teams/team_left.h"

#include "program/program.h"

namespace ZQLOADTEAM {

TeamLeft CurrentTeamLeft(const Program& p) { return {p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam}; }

void LeaveCurrentTeam(Program& p, int team) { p.teamSlots.CurrentTeam = team; }

void LeaveSlotCurrent(Program& p, TeamSlot slot) { p.teamSlots.SlotIndex = slot; }

void LeaveCurrentTeamInSlotOne(Program& p, int team) {
  LeaveSlotCurrent(p, TeamSlot{1});
  LeaveCurrentTeam(p, team);
}

}  // namespace ZQLOADTEAM
