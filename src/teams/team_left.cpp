#include "teams/team_left.h"

#include <cstdint>

#include "base/index.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

TeamLeft CurrentTeamLeft(const Program& p) { return {p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam}; }

void LeaveCurrentTeam(Program& p, int team) { p.teamSlots.CurrentTeam = team; }

void LeaveSlotCurrent(Program& p, TeamSlot slot) { p.teamSlots.SlotIndex = slot; }

void LeaveCurrentTeamInSlotOne(Program& p, int team) {
  LeaveSlotCurrent(p, TeamSlot{1});
  LeaveCurrentTeam(p, team);
}

void LoadTeamCurrentInSlotOne(Program& p, int team) {
  constexpr TeamSlot slot{1};
  LeaveCurrentTeamInSlotOne(p, team);
  p.teamSlots.SlotTeam[slot] = static_cast<std::int16_t>(team);
  LoadTeam(p, slot, team);
}

void LoadEachTeamInUseInSlotOne(Program& p, const std::function<void(int team)>& each) {
  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (p.league.Teams.at(base::Ix(team)).InUse != 1) continue;
    LoadTeamCurrentInSlotOne(p, team);
    each(team);
  }
}

}  // namespace ZQLOADTEAM
