// The encyclopedia window's text reports (View/Print): the search grid with its totals, or the three
// record grids side by side, written to the league's report file (report type "DATA") and shown.
#pragma once

#include <string>
#include <vector>

#include "cards/encyclopedia/record_books.h"

struct Program;

namespace ZQENCYCLOPEDIA {

// The lines of the search grid's report: each row with the first column in 19 characters and every
// other one right-aligned by its heading (4 for G; 6 for Min, FGA, FGM, FG%, FT%, F3%, Pts, Pct, Avg; 5
// otherwise; a team grid's (headed "Year") team, opponent and coach columns as wide as their longest
// name). Every grid ends with the two totals lines of the player grid's columns.
std::vector<std::string> PlayerStatsLines(const std::vector<std::vector<std::string>>& rows);

// The lines of the record report: the three grids' rows side by side, blocks of 40 characters at
// positions 1, 42 and 84; a grid's heading row shows its heading in full where the names go.
std::vector<std::string> PlayerRecordsLines(const RecordGrids& grids);

// Write the lines to the report file and show it (report type "DATA"). A file that cannot be written
// is told; false then.
bool ViewPrintPlayerStats(Program& p, const std::vector<std::vector<std::string>>& rows);
bool ViewPrintPlayerRecords(Program& p, const RecordGrids& grids);

}  // namespace ZQENCYCLOPEDIA
