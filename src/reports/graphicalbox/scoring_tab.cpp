#include <optional>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"

namespace ZQSTATREPORT {

using namespace graphicalbox;

// The scoring plays that the box views append to the box text: a heading in black, then a row per
// play with the scoring side's team cell in its colours and a half row's gap at each new period.
void BoxScoreScoring(Program& p, BoxPage& page) {
  const double W = page.W();
  auto left = [&] { return Round(0.275 * W - 3 * page.BoxColumnGap); };
  page.LayoutX = left();
  const int count = p.reports.ReportLineCount;
  int header = 0;
  for (int i = 1; i <= count; ++i) {
    const std::string t = numtext::Trim(ReportLine(p, i));
    if ((t.size() >= 7 && t.substr(t.size() - 7) == "Scoring") || t.starts_with("Qtr")) {
      header = i;
      break;
    }
  }
  if (header == 0) return;

  const struct {
    double width;
    CellAlign headingAlign, rowAlign;
    int from, to;
  } columns[6] = {{0.03, CellAlign::Center, CellAlign::Center, 1, 2},
                  {0.045, CellAlign::Center, CellAlign::Right, 4, 10},
                  {0.065, CellAlign::Center, CellAlign::Center, 11, 18},
                  {0.04, CellAlign::Center, CellAlign::Center, 19, 21},
                  {0.16, CellAlign::Left, CellAlign::Left, 23, 41},
                  {0.11, CellAlign::Left, CellAlign::Left, 42, 60}};
  const std::string abbrev1 = SideTeam(p, Side::Visitor).Abbreviation.trimmed();
  const std::string abbrev2 = SideTeam(p, Side::Home).Abbreviation.trimmed();
  const std::string headings[6] = {"Qtr", "Time", abbrev1 + "-" + abbrev2, "Team", "  Player", "  Play"};
  BoxCell* cell = nullptr;
  for (int c = 0; c < 6; ++c) {
    const double x = cell == nullptr ? page.LayoutX : cell->box.right() + page.BoxColumnGap;
    cell = NextCell(page);
    Place(*cell, columns[c].headingAlign, columns[c].width * W, headings[c], x, page.LayoutY);
    cell->back = kBlack;
    cell->fore = kWhite;
  }
  page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
  if (page.TempLong > 4000) return;  // the cells drawn so far stay shown

  const BoxScoreRecord& box = p.session.box.BoxScores;
  const std::string record1 = NumberedTeam(p, box.TeamNumbers[1]).Abbreviation.trimmed();
  const std::string record2 = NumberedTeam(p, box.TeamNumbers[2]).Abbreviation.trimmed();
  int period = 1;
  for (int i = header + 1; i <= count; ++i) {
    // A row takes six cells; the rows stop where the cells run out.
    if (page.TempLong + 6 > kBoxCells) return;
    const std::string& line = ReportLine(p, i);
    page.LayoutX = left();
    if (static_cast<int>(numtext::Val(Columns(line, 1, 2))) != period) {
      page.LayoutY = Round(page.LayoutY + page.BoxLabel[1].box.height / 2);
      ++period;
    }
    const int first = page.TempLong + 1;
    cell = nullptr;
    std::optional<Side> side;  // none for a row of no side
    for (int c = 0; c < 6; ++c) {
      const double x = cell == nullptr ? page.LayoutX : cell->box.right() + page.BoxColumnGap;
      std::string text = numtext::Trim(Columns(line, columns[c].from, columns[c].to));
      if (c == 1) text += " ";
      if (c >= 4) text = "  " + text + " ";
      cell = NextCell(page);
      Place(*cell, columns[c].rowAlign, columns[c].width * W, text, x, page.LayoutY);
      if (c == 3) {
        if (text == abbrev1) {
          side = Side::Visitor;
        } else if (text == abbrev2) {
          side = Side::Home;
        } else if (text == record1) {
          side = Side::Visitor;
        } else if (text == record2) {
          side = Side::Home;
        } else {
          side = text.starts_with("-") ? std::nullopt : std::optional<Side>(Side::Home);
        }
        if (side) SetBoxHighlightColors(p, page, *side);
      }
    }
    if (!side) {
      for (int j = first; j <= page.TempLong; ++j)
        page.BoxLabel[static_cast<std::size_t>(j)].caption = std::string(64, '-');
    }
    page.LayoutY = Round(page.LayoutY + page.BoxRowHeight);
  }
}

}  // namespace ZQSTATREPORT
