// The defense window's grids of the edited side's own players: each one's preferred shot for this game
// ("Real", "Inside", "Outside", "Three") and his defensive style ("Normal" or "Safe").
#pragma once

#include <array>

#include "gamescreen/strategy/coverage_grid.h"

struct Program;

namespace ZQDEFENSE {

// The five on court in rows 1..5, then the bench by playing time, most first: in whole minutes for the
// offense grid, in six-second units for the style grid. The rows start from `rows`, the row players of
// the grid's display before (the window keeps them): a row past the last player placed keeps its player,
// shown while he is of the side's team and active. Both leave CurrentTeam at the side's team.
StrategyGrid OffenseGrid(Program& p, Side side, const std::array<int, 31>& rows);
StrategyGrid SafeGrid(Program& p, Side side, const std::array<int, 31>& rows);

// A click on a row steps the player's preferred shot (no "Three" without the three-point line), or
// toggles his style.
void OffenseGridClick(Program& p, Side side, const StrategyGrid& grid, int row);
void SafeGridClick(Program& p, Side side, const StrategyGrid& grid, int row);
// "Global Offense": item 0..3 ("Normal", "Inside", "Outside", "Three") for player indexes 1..30.
void GlobalOffense(Program& p, Side side, int item);

// The texts of "Global Offense": "Three" only with the three-point line.
std::vector<std::string> GlobalOffenseItems(const Program& p);

}  // namespace ZQDEFENSE
