// The roster grid sorted by a click on a column title: the column and its direction remembered for the
// tab in the settings, the display order rebuilt, nobody highlighted.
#pragma once

#include <string>

#include "league/roster/roster_grid.h"
#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The text the column titled `title` (trimmed) sorts the player at `place` of slot `slot` by: height
// in inches ("" for 0), the shown salary in thousands, start, end and injury return dates as month *
// 100 + day ("" without a return month); `cell` itself for every other column.
std::string RosterSortKey(const Program& p, TeamSlot slot, int place, const std::string& title,
                          const std::string& cell);

// The text the same column shows after the sort: height as feet-inches ("" for 0 feet), the shown
// salary in "###,###,000", dates as the month's name, a blank and the day, with "?" behind an uncertain
// injury return ("" without a return month); `cell` itself for every other column.
std::string RosterSortText(const Program& p, TeamSlot slot, int place, const std::string& title,
                           const std::string& cell);

// A click on title column `col` of the grid on tab `tab`: nobody highlighted; with more than one row
// the column becomes the tab's sort column ascending, or its direction turns when it already was, the
// rows are sorted by their keys, RosterOrder follows the rows, the settings are saved and the sorted
// column's height, salary or date cells are written anew. True when the rows were sorted.
bool RosterGridHeader_Click(Program& p, TeamSlot slot, RosterGridModel& grid, int tab, int col);

}  // namespace ZQROSTER
