// The dashboard view "Scoring": the league's 30 best scorers by points per game, with their shooting,
// rebounds and assists per game and their season's points, the leader's photo by his row, a row opening
// the player's card.
#pragma once

#include "dashboard/views/view_cells.h"

struct Program;

namespace ZQMAINMENU {

// The table from label 1 on; PlayerGrid is left sorted by points per game.
void DisplayOpeningScoring(Program& p, const ViewArea& area);

}  // namespace ZQMAINMENU
