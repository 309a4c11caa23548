// The team reports window's four small grids beside the statistics grid: the roster list of the team's
// current players, best scorer first, the team's and its opponents' per-game figures, and their season
// highs and lows.
#pragma once

#include <cstdint>

#include "reports/team/team_grid_model.h"

struct Program;

namespace ZQTEAMREPORTS {

// The roster list of team `team` (slot 1) on statistics line `line`, in place order: position, "Last,
// First", points per game and the place (hidden). Its column widths are fractions of `widthTwips`;
// outside the cells it takes `backColor`. Not yet sorted: SortRosterList puts the best scorer first.
void FillRosterList(const Program& p, int team, int line, int widthTwips, std::int32_t backColor,
                    GridModel& grid);
void SortRosterList(GridModel& grid);

// The team totals grid of team `team`: games, percentages and per-game figures of the team and of its
// opponents, each cell a text of six characters; the values are empty for a team without games.
void FillTeamGrid(const Program& p, int team, int widthTwips, GridModel& grid);

// The season highs (`highs`) or lows grid of team `team`.
void FillHighLowGrid(const Program& p, int team, bool highs, int widthTwips, GridModel& grid);

}  // namespace ZQTEAMREPORTS
