// The dashboard views "Team Statistics", "Team - Offense" and "Team - Defense": each team's season
// figures, its own (by points scored) and its opponents' (by points allowed), the league's best value
// of each figure in bold, a row opening its team's roster.
#pragma once

#include <string>

#include "dashboard/views/view_cells.h"

struct Program;

namespace ZQMAINMENU {

// The tables of the view `viewText` names, from label 1 on; "No Games Played" alone while the results
// file holds less than 10 bytes.
void DisplayOpeningTeams(Program& p, const ViewArea& area, const std::string& viewText);

}  // namespace ZQMAINMENU
