// The league's injured and suspended players, team by team in roster order: the league reports window's
// injury list and the "Injuries" report of the Reports menu, both under the key "INJURIES".
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQLEAGUEREPORTS {

// The window's list: each team in use loaded into slot 1 in turn (slot 1 holds the last one after), and
// a line for each of its players injured (position, names, the team's abbreviation at column 30 and the
// return date from column 35, as November 12).
std::vector<std::string> WindowInjuryLines(Program& p);

}  // namespace ZQLEAGUEREPORTS

namespace ZQMAINMENU {

// INJURYMENU_Click's report: the injured players with an uncertain date's "?" and the injury's name at
// column 50, an empty line, then the suspended players with their games ("Suspended 1 Game"), each
// followed by an empty line.
std::vector<std::string> InjuryReportLines(Program& p);

}  // namespace ZQMAINMENU
