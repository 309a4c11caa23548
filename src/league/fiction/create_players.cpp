#include "league/fiction/create_players.h"

#include <string>

#include "base/numtext.h"
#include "league/fiction/fiction_draws.h"
#include "league/fiction/fictional_player.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "teams/team_loader.h"

namespace ZqFictionTools {
namespace {

// The league team in use below the limit with the smallest need score at `position`, or the free-agent
// team when none qualifies.
int NeediestTeam(const Program& p, int position) {
  const FictionState& f = p.fiction;
  int chosen = kFreeAgentTeam;
  long long best = 99'999'999;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (f.TeamPlayerCount[i] >= f.FictionRosterLimit || p.league.Teams[i].InUse != 1) continue;
    const long long score =
        100LL * f.TeamPositionMinutes[i][static_cast<std::size_t>(position)] + f.TeamPlayerCount[i];
    if (score < best) best = score, chosen = t;
  }
  return chosen;
}

// The run; `rosterMode`: onto team `team` of slot `slot`, the team window's.
CreatedCard CreatePlayers(Program& p, bool rosterMode, TeamSlot slot, int team) {
  FictionState& f = p.fiction;
  if (rosterMode) {
    LeaveTeamRatedFor(p, team);
  } else {
    ComputeTeamNeeds(p);
  }
  const bool leagueTeam = team >= 1 && team <= kLeagueTeams;

  GeneratedPlayer last;
  for (int n = 1; n <= f.FictionQuantity; ++n) {
    if (f.FictionChosenPosition == 0) f.FictionPosition = static_cast<std::int16_t>(Draw(p, 5));

    GenerateTarget target;
    target.rosterMode = rosterMode;
    if (rosterMode) {
      // The team's lowest empty roster place; with none left the player becomes a free agent.
      target.team = team;
      target.slot = slot;
      target.place = 0;
      if (leagueTeam) {
        const TeamRecord& record = p.league.Teams[static_cast<std::size_t>(team)];
        for (int place = 30; place >= 1; --place) {
          if (record.Roster[place] == 0) target.place = place;
        }
        if (target.place == 0) target.team = kFreeAgentTeam;
      }
    } else {
      target.team = NeediestTeam(p, f.FictionPosition);
      LeaveTeamRatedFor(p, target.team);
      // The league-wide run makes its players in slot 1, where the team needs loaded each team.
      target.slot = kLeagueRunSlot;
      target.place = 1;
    }

    last = GenerateFictionalPlayer(p, target);
    if (last.outcome != GenerateOutcome::Created) return {};
  }

  if (f.NewLeagueBatch) return {};
  if (f.FictionQuantity == 1) return {last.slot.Number() > 0, last.slot, last.place};
  if (f.FictionQuantity < 1) return {};

  const std::string quantity = std::to_string(f.FictionQuantity);
  std::string text =
      quantity + " Players Created:\r\rAssigned To Teams: " + std::to_string(f.AssignedPlayerCount);
  if (rosterMode && leagueTeam) {
    text += " (" + p.league.Teams[static_cast<std::size_t>(team)].City.trimmed() + ")";
  }
  text += "\rFree Agents: " + std::to_string(f.FreeAgentCount);
  p.prompts->Message(text, quantity + " Players Created!");
  return {};
}

}  // namespace

void ComputeTeamNeeds(Program& p) {
  FictionState& f = p.fiction;
  f.TeamPlayerCount.fill(0);
  for (auto& minutes : f.TeamPositionMinutes) minutes.fill(0);
  TeamSlots& ts = p.teamSlots;
  LeaveSlotOneWorkedOn(p);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) continue;
    LeaveTeamRatedFor(p, t);
    ts.SlotTeam[kLeagueRunSlot] = static_cast<std::int16_t>(t);
    ZQLOADTEAM::LoadTeam(p, kLeagueRunSlot, t);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = ts.Player(kLeagueRunSlot, place);
      if (player.TeamNumber != t) continue;
      ++f.TeamPlayerCount[static_cast<std::size_t>(t)];
      AddPositionMinutes(f, t, player);
    }
  }
}

CreatedCard CreateFictionalPlayers(Program& p) { return CreatePlayers(p, false, TeamSlot{0}, 0); }

CreatedCard CreateFictionalPlayers(Program& p, TeamSlot slot, int team) {
  return CreatePlayers(p, true, slot, team);
}

}  // namespace ZqFictionTools
