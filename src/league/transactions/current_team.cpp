#include "league/transactions/current_team.h"

#include "program/program.h"

namespace ZqTransactions {

TeamLeft CurrentTeamLeft(const Program& p) { return {p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam}; }

void LeaveCurrentTeam(Program& p, int team) { p.teamSlots.CurrentTeam = team; }

void LeaveCurrentTeamInSlotOne(Program& p, int team) {
  p.teamSlots.SlotIndex = 1;
  LeaveCurrentTeam(p, team);
}

}  // namespace ZqTransactions
