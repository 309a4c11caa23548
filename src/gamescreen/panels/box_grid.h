// The game box grids: each side's box score of the game so far as fixed-width text lines (header, the
// five on court, the bench players who have played by minutes, totals, shooting percentages and one
// block of additional statistics), kept in StatPanelsState::GameGrid for the statistics label panel.
#pragma once

#include <string>

#include "program/game_tables.h"
#include "program/side.h"

struct Program;

namespace ZqGameDisplay {

// Sizes the window reports for the two grids (twips), by side.
struct BoxGridMeasures {
  BySide<double> Width{}, Height{};
  double FirstRowHeight = 0;  // row 0 of GameGrid(1), before the fill sets the font
};

// The player's line from his fatigue cell on (appended to `line`, which holds the position cell or
// nothing); adds his game figures to GridTeamTotals and sets UsageLevel when the fatigue column is on.
void FormatGridPlayerLine(Program& p, Side side, int player, std::string& line);

// The block of additional statistics of side s below its percentages (rows 20..25), chosen by the
// preferences, when the grid is taller than 25 rows and row 20 is free; works out the side's bench,
// second-chance and paint points on the way. The last stage of FillGameGrid.
void AppendExtraStatistics(Program& p, Side side);

// Rebuilds both grids, GameGridRowPlayer and the row bookkeeping, and below each side's percentages the
// additional statistics (with the side's bench, second-chance and paint points). Does nothing while a
// play is being presented.
void FillGameGrid(Program& p, const BoxGridMeasures& m);

}  // namespace ZqGameDisplay
