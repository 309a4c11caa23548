// The dashboard view "Snapshot": the season's leaders in scoring, rebounds, assists, steals and blocks
// with the first leader's photo beside each box, and, once the league has played, the best offenses,
// defenses and power rankings and the first all-star team.
#pragma once

#include "dashboard/views/view_cells.h"

struct Program;

namespace ZQMAINMENU {

// The page from label 1 on: LabelIndex is left on its last label, the click tables filled (a player's
// row opens his card, a team's row its roster) and the leader images placed. PlayerGrid is left sorted
// by blocks, TeamGrid (when the team boxes ran) by power.
void DisplayOpeningSnapshot(Program& p, const ViewArea& area);

// Whether a leader row of a player with `games` of `teamGames` is listed: at least one game and at
// least 0.7 of his team's games times the league's factor.
bool QualifiesAsLeader(double games, double teamGames, double factor);

}  // namespace ZQMAINMENU
