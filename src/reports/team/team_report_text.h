// The team report text: the statistics grid of the tab shown, as displayed for one team, written as
// report lines, with the totals of the "Stats" tab.
#pragma once

#include <string>
#include <vector>

#include "reports/team/team_grid_model.h"

struct Program;

namespace ZQTEAMREPORTS {

// The field of a grid column `widthTwips` wide: its last `n` characters of `pad` blanks and the text.
struct ColumnField {
  int n = 0;
  int pad = 0;
};
enum class FieldRow { Header, Row, Total };
// The field of a column, by its width; a header or row field of a column of width 0 is {0, 0} (the
// column is left out). On the team shooting tab (`wide`) header and row fields are 3 wider.
ColumnField FieldOfWidth(int widthTwips, FieldRow row, bool wide);

struct TeamReportText {
  std::vector<std::string> lines;
  // The last line is not ended by a line break (the totals of the real statistics).
  bool openEnd = false;
};

// One team's part of the report: the header line, a line per grid row and, on the "Stats" tab, the
// totals: column sums of the grid for real statistics (`line` 1), the team's and its opponents' season
// totals for replay statistics. Team `team` must be loaded in slot 1 and shown in `grid`.
TeamReportText TeamDiskStats(const Program& p, const GridModel& grid, const std::string& tabCaption, int team,
                             int line);

// The bytes of a report file of the report lines (Windows-1252, CR LF), the last one without its line
// break when `openEnd`.
std::string TeamReportBytes(const TeamReportText& text);

}  // namespace ZQTEAMREPORTS
