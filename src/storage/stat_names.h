// The statistic-name tables: long names for the pick lists and short column headings, by statistic code.
#pragma once

struct Program;

namespace ZQLOAD {
// Writes every named statistic code into p.settings.StatisticNames and StatisticShortNames; codes
// without a name are not touched.
void LoadStatNames(Program& p);
}  // namespace ZQLOAD
