#include "teams/power_rankings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

namespace {

// Weight of a team's figures by its games played: few games count for less.
double GamesFactor(int games) {
  if (games >= 10 || games <= 0) return 1;
  if (games == 1) return 0.5;
  return 0.5 + 0.055 * (games - 1);
}

bool IsCollege(const TeamRecord& t) { return t.TeamType.str() == "C"; }

// Adds to a Long total: (a) an overflow, a run-time error that ends the report, is held at the range's end.
void AddTo(std::int32_t& total, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
  total = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

// How much of a blowout's margin is taken back: positive for wins beyond 15 points, negative for
// losses beyond 15 (a loss weighs the step beyond 20 twice).
double BlowoutCorrection(int margin) {
  double b = 0;
  if (margin > 15) {
    b += 0.1 * (margin - 15);
    if (margin > 20) b += 0.1 * (margin - 20);
    if (margin > 25) b += 0.1 * (margin - 25);
  } else if (margin < -15) {
    const int m = -margin;
    b -= 0.1 * (m - 15);
    if (margin < -20) b -= 0.2 * (m - 20);
    if (margin < -25) b -= 0.1 * (m - 25);
  }
  return b;
}

}  // namespace

void CalculatePowerRankings(Program& p, int team, PowerRankingsState& totals) {
  LeagueState& league = p.league;
  const int c = team < 1 || team > kLeagueTeams ? 1 : team;
  TeamRecord& current = league.Teams.at(static_cast<std::size_t>(c));
  current.PowerValue = 0;
  totals.OpponentWinsTotal[c] = 0;
  totals.OpponentLossesTotal[c] = 0;
  totals.OpponentStrengthTotal[c] = 0;

  // Base strength of every team: point difference per game plus 3 points per game for each road game
  // beyond its home games, weighted by its games played.
  std::array<double, kLeagueTeams + 1> strength{};
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
    const int games = team.Wins + team.Losses;
    if (games < 1 || team.InUse != 1) continue;
    const double diff = team.SeasonTotals[1].Points() - team.SeasonTotals[2].Points();
    const int home = team.HomeWins + team.HomeLosses;
    strength[t] = GamesFactor(games) * (diff / games + 3.0 * (games - 2 * home) / games);
  }

  // The current team's games in the results list: its opponents' records and strength, and the
  // blowouts.
  const int currentGames = current.Wins + current.Losses;
  double blowouts = 0;
  double opponents = 0;
  const int resultCount = std::clamp(league.ResultCount, 0, static_cast<int>(league.Results.size()) - 1);
  for (int j = 1; j <= resultCount; ++j) {
    const ScheduleGameRecord& game = league.Results[static_cast<std::size_t>(j)];
    int o = 0;
    int margin = 0;
    if (game.Teams[1] == c) {
      o = game.Teams[2];
      margin = game.Scores[1] - game.Scores[2];
    } else if (game.Teams[2] == c) {
      o = game.Teams[1];
      margin = game.Scores[2] - game.Scores[1];
    } else {
      continue;
    }
    // A damaged entry whose opponent is no league team is passed over.
    if (o < 1 || o > kLeagueTeams) continue;
    const TeamRecord& opponent = league.Teams[static_cast<std::size_t>(o)];
    AddTo(totals.OpponentWinsTotal[c], opponent.Wins);
    AddTo(totals.OpponentLossesTotal[c], opponent.Losses);
    blowouts += BlowoutCorrection(margin);
    const int opponentGames = opponent.Wins + opponent.Losses;
    AddTo(totals.OpponentStrengthTotal[c],
          static_cast<std::int64_t>(opponent.ScheduleStrength) * opponentGames);
    // The games factor applies a second time to an opponent with few games.
    double m = GamesFactor(opponentGames) * strength[o];
    if (IsCollege(current) && IsCollege(opponent)) m += 3.0 * (opponent.ScheduleStrength - 7);
    opponents += m;
  }

  if (current.InUse == 1 && currentGames > 0) {
    double v = strength[c] - blowouts / currentGames + opponents / currentGames;
    if (v > 80) v = 80;
    current.PowerValue = 80 + v;
  }
  if (current.PowerValue < 0) current.PowerValue = 0;
}

double OpponentWinningPct(const PowerRankingsState& totals, int team) {
  if (team < 0 || team > kLeagueTeams) return 0;
  const double games = static_cast<double>(totals.OpponentWinsTotal[team]) + totals.OpponentLossesTotal[team];
  return games == 0 ? 0 : totals.OpponentWinsTotal[team] / games;
}

double OpponentAverageStrength(const PowerRankingsState& totals, int team) {
  if (team < 0 || team > kLeagueTeams) return 0;
  const double games = static_cast<double>(totals.OpponentWinsTotal[team]) + totals.OpponentLossesTotal[team];
  return games == 0 ? 0 : totals.OpponentStrengthTotal[team] / games;
}

}  // namespace ZQLOADTEAM
