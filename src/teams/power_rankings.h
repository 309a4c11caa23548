// The power value of a team and the totals of its opponents that the power rankings report shows.
#pragma once

#include "program/power_rankings_state.h"

struct Program;

namespace ZQLOADTEAM {

// Sets the in-memory power value (0..160) of team `team` (taken as 1 when outside 1..720) from the
// season totals of all teams and the team's games in the results list, and fills that team's entries
// of `totals`. Writes no file.
void CalculatePowerRankings(Program& p, int team, PowerRankingsState& totals);

// The opponents' winning percentage of a team: wins / (wins + losses), 0 when they have none.
double OpponentWinningPct(const PowerRankingsState& totals, int team);
// The opponents' strength-of-schedule rating weighted by their games: strength total / (wins + losses),
// 0 when they have none.
double OpponentAverageStrength(const PowerRankingsState& totals, int team);

}  // namespace ZQLOADTEAM
