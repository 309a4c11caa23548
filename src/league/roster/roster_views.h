// The roster screen's player views: each view's columns, titles and widths and its cells of a row.
#pragma once

#include <string>

#include "league/roster/roster_grid.h"
#include "program/team_slot.h"

namespace ZQROSTER {

// The view of the tab captioned `caption` ("Real", "Real/48" or "Real/40", ...); a caption without a
// view of its own gives one with neither titles nor cells (the common columns only).
RosterView ViewForCaption(const std::string& caption);

// After the sort: every column titled "Ht" shows feet and inches ("6-11", empty without feet) and every
// column titled "Salary" the salary the rules' salary display chooses, with separators
// ("1,500,000"), for the player of each row.
void RewriteHeightAndSalary(const Program& p, TeamSlot slot, RosterGridModel& grid);

// After the heights and salaries: the columns titled "Start" and "End" show the player's season dates
// ("Oct 15") and "Inj Return" his return date ("?" when uncertain, the injury's name in brackets) or
// "Suspended-2"; empty without a return month.
void RewriteDates(const Program& p, TeamSlot slot, RosterGridModel& grid);

}  // namespace ZQROSTER
