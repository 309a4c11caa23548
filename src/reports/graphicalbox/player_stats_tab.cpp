#include <array>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"

namespace ZQSTATREPORT {

using namespace graphicalbox;

namespace {

// Surnames that the box text cuts to 13 characters, shown whole.
struct LongSurname {
  const char* cut;
  const char* whole;
};
constexpr std::array<LongSurname, 5> kLongSurnames = {{{"Hollis-Jeffer", "Hollis-Jefferson"},
                                                       {"Kidd-Gilchris", "Kidd-Gilchrist"},
                                                       {"Gilgeous-Alex", "Gilgeous-Alexander"},
                                                       {"Alexander-Wal", "Alexander-Walker"},
                                                       {"Abdul-Rahmani", "Abdul-Rahmaniyan"}}};

// One statistic column of the table.
struct StatColumn {
  const char* heading;
  double width;  // share of W
  CellAlign align;
  bool blankAfter;                               // the caption is the text and one blank
  int playerFrom, playerTo, totalFrom, totalTo;  // from k for the columns after the three-point column
  bool fromK;
  int kind;  // 0 always, 1 three-point column, 2 plus-minus and game score
};

constexpr std::array<StatColumn, 13> kStatColumns = {{
    {"Min", 0.05, CellAlign::Right, true, 16, 20, 0, 0, false, 0},
    {"FG", 0.05, CellAlign::Center, false, 23, 27, 23, 28, false, 0},
    {"3PT", 0.045, CellAlign::Center, false, 30, 34, 30, 34, false, 1},
    {"FT", 0.045, CellAlign::Center, false, 0, 4, 0, 4, true, 0},
    {"Reb", 0.045, CellAlign::Center, false, 7, 11, 7, 11, true, 0},
    {"Ast", 0.03, CellAlign::Right, true, 13, 16, 13, 16, true, 0},
    {"To", 0.027, CellAlign::Right, true, 16, 19, 16, 19, true, 0},
    {"St", 0.027, CellAlign::Right, true, 19, 22, 19, 22, true, 0},
    {"Bk", 0.027, CellAlign::Right, true, 22, 25, 22, 25, true, 0},
    {"Pf", 0.027, CellAlign::Right, true, 26, 28, 26, 28, true, 0},
    {"Pts", 0.03, CellAlign::Right, true, 29, 33, 29, 33, true, 0},
    {"+/-", 0.035, CellAlign::Center, false, 36, 40, 35, 39, true, 2},
    {"GS", 0.04, CellAlign::Right, true, 40, 44, 40, 44, true, 2},
}};

std::string NameField(const std::string& line) {
  std::string field = Columns(line, 1, 15);
  const std::string trimmed = numtext::Trim(field);
  for (const LongSurname& s : kLongSurnames)
    if (trimmed == s.cut) field = s.whole;
  if (field.empty() || field[0] != ' ') field = " " + field;
  return field;
}

}  // namespace

void BoxscorePlayerStats(Program& p, BoxPage& page, Side side) {
  const double W = page.W();
  page.LayoutX = Round(0.18 * W);
  const int count = p.reports.ReportLineCount;
  int header = 0;
  for (int i = side == Side::Visitor ? 1 : 10; i <= count; ++i) {
    if (Columns(ReportLine(p, i), 17, 26) == "Min     FG") {
      header = i;
      break;
    }
  }
  const std::string& headerLine = ReportLine(p, header);
  const std::size_t three = headerLine.find("3PT");
  const std::size_t plusMinus = headerLine.find("+/-");
  // The column a heading begins at counts characters, as the team name before it may hold accented letters.
  auto column = [&](std::size_t at) { return numtext::CharCount(std::string_view(headerLine).substr(0, at)); };
  const bool hasThree = header > 0 && three != std::string::npos && column(three) < 50;
  const bool hasPlusMinus = header > 0 && plusMinus != std::string::npos && column(plusMinus) < 100;
  const int k = hasThree ? 37 : 30;
  auto shown = [&](const StatColumn& c) {
    return c.kind == 0 || (c.kind == 1 && hasThree) || (c.kind == 2 && hasPlusMinus);
  };
  auto nextInRow = [&](const BoxCell* before) {
    return before == nullptr ? static_cast<double>(page.LayoutX) : before->box.right() + page.BoxColumnGap;
  };

  if (header > 0) {
    BoxCell* cell = NextCell(page);
    Place(*cell, CellAlign::Left, 0.12 * W, " " + Columns(headerLine, 1, 15) + " ", page.LayoutX,
          page.LayoutY);
    SetBoxHighlightColors(p, page, side);
    for (const StatColumn& c : kStatColumns) {
      if (!shown(c)) continue;
      BoxCell* next = NextCell(page);
      Place(*next, CellAlign::Center, c.width * W, c.heading, nextInRow(cell), page.LayoutY);
      SetBoxHighlightColors(p, page, side);
      cell = next;
    }
  }
  page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
  // A text without the side's header holds no table of it.
  if (header == 0) return;

  int totals = 0;
  for (int i = header + 1; i <= count; ++i) {
    if (page.TempLong > 3000 || CellsFull(page)) return;
    const std::string& line = ReportLine(p, i);
    const std::string indent = i >= header + 6 ? "  " : "";
    BoxCell* cell = NextCell(page);
    Place(*cell, CellAlign::Left, 0.12 * W, " " + indent + NameField(line) + " ", page.LayoutX, page.LayoutY);
    SetBoxHighlightColors(p, page, side);
    for (const StatColumn& c : kStatColumns) {
      if (!shown(c)) continue;
      const int from = c.fromK ? k + c.playerFrom : c.playerFrom;
      const int to = c.fromK ? k + c.playerTo : c.playerTo;
      std::string text = numtext::Trim(Columns(line, from, to));
      if (c.blankAfter) text += " ";
      BoxCell* next = NextCell(page);
      Place(*next, c.align, c.width * W, text, nextInRow(cell), page.LayoutY);
      cell = next;
    }
    page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
    if (numtext::Trim(ReportLine(p, i + 1)).starts_with("TOTAL")) {
      totals = i + 1;
      break;
    }
  }
  // Without a totals line the side has no totals or percentages rows.
  if (totals == 0) return;

  const std::string& totalsLine = ReportLine(p, totals);
  double fgLeft = 0, threeLeft = 0, ftLeft = 0;
  BoxCell* cell = NextCell(page);
  Place(*cell, CellAlign::Left, 0.12 * W, "     TOTAL ", page.LayoutX, page.LayoutY);
  SetBoxHighlightColors(p, page, side);
  for (const StatColumn& c : kStatColumns) {
    if (!shown(c)) continue;
    BoxCell* next = NextCell(page);
    if (c.totalTo == 0) {  // the minutes: a gap in the drawing area's colour
      Place(*next, CellAlign::Center, c.width * W, "", nextInRow(cell), page.LayoutY);
      next->back = kPictureColor;
      cell = next;
      continue;
    }
    const int from = c.fromK ? k + c.totalFrom : c.totalFrom;
    const int to = c.fromK ? k + c.totalTo : c.totalTo;
    std::string text = numtext::Trim(Columns(totalsLine, from, to));
    if (c.blankAfter) text += " ";
    Place(*next, c.align, c.width * W, text, nextInRow(cell), page.LayoutY);
    SetBoxHighlightColors(p, page, side);
    const std::string heading = c.heading;
    if (heading == "FG") fgLeft = next->box.left;
    if (heading == "3PT") threeLeft = next->box.left;
    if (heading == "FT") ftLeft = next->box.left;
    cell = next;
  }
  page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);

  const std::string& percentages = ReportLine(p, totals + 1);
  const struct {
    double left;
    int column;
    double width;
  } kept[] = {{fgLeft, 23, 0.05}, {threeLeft, 30, 0.045}, {ftLeft, k, 0.045}};
  for (const auto& c : kept) {
    if (c.left <= 0) continue;
    BoxCell* next = NextCell(page);
    Place(*next, CellAlign::Center, c.width * W, numtext::Trim(Columns(percentages, c.column, c.column + 4)),
          c.left, page.LayoutY);
    SetBoxHighlightColors(p, page, side);
  }
  page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
  page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
}

}  // namespace ZQSTATREPORT
