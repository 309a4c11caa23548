#include "cards/encyclopedia/encyclopedia_reports.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQENCYCLOPEDIA {
namespace {

std::size_t FieldWidth(const std::string& heading) {
  const std::string h = numtext::UCase(numtext::Trim(heading));
  if (h == "G") return 4;
  for (const char* six : {"MIN", "FGA", "FGM", "FG%", "FT%", "F3%", "PTS", "PCT", "AVG"})
    if (h == six) return 6;
  return 5;
}

std::vector<std::size_t> FieldWidths(const std::vector<std::string>& head) {
  std::vector<std::size_t> widths(head.size());
  for (std::size_t c = 1; c < head.size(); ++c) widths[c] = FieldWidth(head[c]);
  return widths;
}

std::string RowLine(const std::vector<std::string>& row, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const std::string cell = c < row.size() ? numtext::Trim(row[c]) : "";
    line += c == 0 ? numtext::LeftField(cell, 18) + " " : numtext::RightField(cell, widths[c]);
  }
  return line;
}

std::string SumField(double v) { return numtext::RightField(numtext::Str(v), 7); }
std::string RatioField(double made, double tried) {
  return numtext::RightField(numtext::Format(tried > 0 ? made / tried : 0.0, "#.000"), 6);
}

// The block of one record grid row: value right-aligned in 6, then the name in 23, team and year in 4.
std::string RecordBlock(const std::vector<std::string>& row) {
  const auto cell = [&](std::size_t c) { return c < row.size() ? row[c] : std::string(); };
  return numtext::RightField(cell(0), 6) + " " + numtext::LeftField(cell(1), 23) + " " +
         numtext::LeftField(cell(2), 4) + " " + numtext::LeftField(cell(3), 4);
}

bool WriteAndShow(Program& p, const std::vector<std::string>& lines) {
  p.reports.ReportType = ReportKind::Data;
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.reports.ReportType = ReportKind::None;
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Veltro! Encyclopedia");
    return false;
  }
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace

std::vector<std::string> PlayerStatsLines(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines;
  if (rows.empty()) return lines;
  const std::vector<std::size_t> widths = FieldWidths(rows.front());
  for (const std::vector<std::string>& row : rows) lines.push_back(RowLine(row, widths));
  // The totals lines take the player grid's column places, whatever the grid holds.
  std::array<double, 31> sums{};
  for (const std::vector<std::string>& row : rows)
    for (std::size_t c = 0; c < row.size() && c < sums.size(); ++c) sums[c] += numtext::Val(row[c]);
  numtext::PrintLine first;
  first.tab(27).text(SumField(sums[3])).tab(39).text(SumField(sums[5]));
  first.tab(53).text(RatioField(sums[5], sums[6])).tab(61).text(SumField(sums[9]));
  first.tab(72).text(SumField(sums[11])).tab(85).text(RatioField(sums[11], sums[12]));
  first.tab(93).text(SumField(sums[15])).tab(103).text(SumField(sums[17]));
  first.tab(113).text(SumField(sums[19])).tab(123).text(SumField(sums[21]));
  const double perGame = sums[3] > 0 ? sums[22] / sums[3] : 0.0;
  first.tab(138).text((perGame < 10 ? " " : "") + numtext::Format(perGame, "#0.0"));
  numtext::PrintLine second;
  second.tab(33).text(SumField(sums[4])).tab(45).text(SumField(sums[6]));
  second.tab(56).text(SumField(sums[8])).tab(69).text(RatioField(sums[8], sums[9]));
  second.tab(77).text(SumField(sums[12])).tab(88).text(SumField(sums[14]));
  second.tab(98).text(SumField(sums[16])).tab(108).text(SumField(sums[18]));
  second.tab(118).text(SumField(sums[20])).tab(129).text(SumField(sums[22]));
  lines.push_back(first.str());
  lines.push_back(second.str());
  return lines;
}

std::vector<std::string> PlayerRecordsLines(const RecordGrids& grids) {
  std::size_t m = 0;
  for (const auto& g : grids) m = std::max(m, g.size());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < m; ++i) {
    numtext::PrintLine line;
    const std::array<int, 3> starts = {1, 42, 84}, skips = {40, 80, 0};
    for (std::size_t k = 0; k < 3; ++k) {
      if (i < grids[k].size()) {
        line.tab(starts[k]).text(RecordBlock(grids[k][i]));
      } else if (skips[k] > 0) {
        line.tab(skips[k]);
      }
    }
    lines.push_back(line.str());
  }
  return lines;
}

bool ViewPrintPlayerStats(Program& p, const std::vector<std::vector<std::string>>& rows) {
  return WriteAndShow(p, PlayerStatsLines(rows));
}

bool ViewPrintPlayerRecords(Program& p, const RecordGrids& grids) {
  return WriteAndShow(p, PlayerRecordsLines(grids));
}

}  // namespace ZQENCYCLOPEDIA
