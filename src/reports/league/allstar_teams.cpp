#include "reports/league/allstar_teams.h"

#include <cstddef>
#include <utility>

#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQLEAGUEREPORTS {

namespace {

double TeamFactor(const TeamRecord& team) {
  const int games = team.Wins + team.Losses;
  const double pct = games == 0 ? 0.5 : static_cast<double>(team.Wins) / games;
  if (pct > 0.7) return 1.15;
  if (pct > 0.6) return 1.1;
  if (pct > 0.5) return 1.05;
  if (pct < 0.3) return 0.85;
  if (pct < 0.4) return 0.9;
  if (pct < 0.5) return 0.95;
  return 1.0;
}

double DefenseFactor(int manDefense) {
  switch (manDefense) {
    case 10:
      return 1.04;
    case 9:
      return 1.03;
    case 8:
      return 1.01;
    case 0:
      return 0.95;
    case 1:
      return 0.97;
    case 2:
      return 0.99;
    default:
      return 1.0;
  }
}

}  // namespace

double PlayerScore(const PlayerRecord& player, const TeamRecord& team) {
  const StatLine& s = player.Stats[kReplaySet];
  const double base = s.Points() + 0.4 * s.FieldGoalsMade - 0.4 * s.FieldGoalsAttempted -
                      0.4 * (s.FreeThrowsAttempted - s.FreeThrowsMade) + 0.7 * s.OffensiveRebounds +
                      0.3 * (s.Rebounds - s.OffensiveRebounds) + s.Steals + 0.7 * s.Assists +
                      0.7 * s.BlockedShots - 0.4 * s.PersonalFouls - s.Turnovers;
  return base * TeamFactor(team) * DefenseFactor(player.ManDefense);
}

AllStarTables AllStarTeams(const Program& p) {
  AllStarTables t;
  for (int i = 1; i <= p.shell.AllPlayersCount; ++i) {
    const PlayerRecord& player = p.shell.AllPlayers[static_cast<std::size_t>(i)];
    // A negative team number has no team record to read: such a player is left out too.
    if (player.TeamNumber > kLeagueTeams || player.TeamNumber < 0) continue;
    const int position = player.PrimaryPosition;
    if (position < 1 || position > 5) continue;
    if (player.Stats[kReplaySet].FieldGoalsMade < 0) continue;

    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(player.TeamNumber)];
    const double score = PlayerScore(player, team);
    auto& scores = t.AllStarScore[static_cast<std::size_t>(position)];
    auto& texts = t.AllStarText[static_cast<std::size_t>(position)];
    auto& players = t.AllStarPlayer[static_cast<std::size_t>(position)];
    if (!(score > scores[kAllStarRanks])) continue;

    const std::string name = numtext::Left(player.FirstName.trimmed() + " " + player.LastName.trimmed(), 25);
    scores[kAllStarRanks] = numtext::CInt(score);
    texts[kAllStarRanks] = name + " - " + team.Abbreviation.trimmed();
    players[kAllStarRanks] = i;
    // Each row is compared with every row below it and swapped with a higher one; equal scores are
    // never swapped with each other directly.
    for (std::size_t a = 1; a <= kAllStarRanks; ++a) {
      for (std::size_t b = a; b <= kAllStarRanks; ++b) {
        if (scores[a] < scores[b]) {
          std::swap(scores[a], scores[b]);
          std::swap(texts[a], texts[b]);
          std::swap(players[a], players[b]);
        }
      }
    }
  }
  return t;
}

}  // namespace ZQLEAGUEREPORTS
