// The player report: the card's grids and labels as plain text lines, written as the report
// "PLAYERREPORT" and routed.
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "cards/playercard/player_card.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQPLAYERCARD {

namespace {

enum class TopLeft { Replace, Prefix };

// One line per row 0..lastRow: each cell trimmed, right-aligned in its field (the first w0 wide, the
// others w; a longer text keeps its rightmost characters), each followed by one blank.
void WriteBlock(std::vector<std::string>& lines, const GridView& g, int lastRow, std::size_t w0,
                std::size_t w, TopLeft rule, const std::string& word) {
  for (int row = 0; row <= lastRow && row < g.Rows(); ++row) {
    std::string line;
    for (int col = 0; col < g.Cols(); ++col) {
      std::string text = g.At(row, col);
      if (row == 0 && col == 0) text = rule == TopLeft::Replace ? word : word + text;
      text = "           " + numtext::Trim(text);
      line += numtext::Right(text, col == 0 ? w0 : w) + " ";
    }
    lines.push_back(line);
  }
}

// Rows 0..9 on the left, rows 10..19 from print position 32.
void WriteTwoColumns(std::vector<std::string>& lines, const GridView& g, const std::string& heading) {
  lines.push_back(heading);
  for (int j = 0; j <= 9; ++j) {
    numtext::PrintLine line;
    line << g.At(j, 0) + " " + g.At(j, 1);
    line.tab(32);
    line << g.At(j + 10, 0) + " " + g.At(j + 10, 1);
    lines.push_back(line.str());
  }
}

}  // namespace

std::vector<std::string> PlayerReportLines(const Program& p, const CardView& view, TeamSlot slot, int place) {
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  const HeaderView& h = view.Header;
  std::vector<std::string> lines;
  lines.push_back(h.YearLabel + " " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + "(" + h.CITYLabel +
                  ")   " + h.PositionLabel);
  const auto block = [&](const GridView& g, int lastRow, std::size_t w0, std::size_t w, TopLeft rule,
                         const std::string& word) {
    lines.emplace_back();
    WriteBlock(lines, g, lastRow, w0, w, rule, word);
  };
  block(view.Grid, view.Grid.Rows() - 2, 9, 5, TopLeft::Replace, "Season");
  block(view.GameGrid, view.GameGrid.Rows() - 1, 9, 5, TopLeft::Replace, "Game Avg");
  block(view.HomeRoadGrid, view.HomeRoadGrid.Rows() - 1, 9, 5, TopLeft::Replace, "Home\\Road");
  block(view.HiGrid, view.HiGrid.Rows() - 1, 9, 4, TopLeft::Prefix, "High ");
  block(view.SpecialGrid, view.SpecialGrid.Rows() - 1, 9, 11, TopLeft::Prefix, "Rate ");
  block(view.ShotGrid, view.ShotGrid.Rows() - 1, 12, 5, TopLeft::Replace, "Shots");
  lines.emplace_back();
  if (r.Stats[kReplaySet].Games > 0) WriteTwoColumns(lines, view.TripleDoubleGrid, "Special Stats");
  lines.emplace_back();
  WriteTwoColumns(lines, view.RatingsGrid, "Ratings");
  return lines;
}

bool ViewPrintPlayerReport(Program& p, const CardView& view, TeamSlot slot, int place) {
  p.reports.ReportType = ReportKind::PlayerReport;
  try {
    reports::WriteReportFile(p, PlayerReportLines(p, view, slot, place));
  } catch (const base::FileError& e) {
    p.reports.ReportType = ReportKind::None;
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Player Report");
    return false;
  }
  dashboard::HoldPaint(p);
  ZQMAINMENU::StatReportXXX(p);
  dashboard::ReleasePaint(p);
  return true;
}

}  // namespace ZQPLAYERCARD
