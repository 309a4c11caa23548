// The roster screen's History tab: the team's past seasons that the current encyclopedia holds, found
// by the team's abbreviation, as a general summary or the team's or its opponents' statistics.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQROSTER {

struct HistoryGrid {
  std::vector<std::vector<std::string>> Cells;  // row 0 the titles, then one row per season by year
  std::vector<int> Widths;                      // twips
};

// `report`: 0 "General", 1 "Team Stats", 2 "Opponent Stats"; `statsType`: 0 "Game Averages", 1
// "Totals" (a list without a selection, -1, counts as its first entry). Reads the encyclopedia team
// file of the settings' current encyclopedia (DataRoot/<name>-Team); a missing file, or a name that is
// not one file name, gives the title row only. Nothing while p.roster.FillingEncyclopediaList is set
// (the grid is then empty).
HistoryGrid DisplayHistory(Program& p, int team, int report, int statsType);

}  // namespace ZQROSTER
