#include <functional>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"

namespace ZQSTATREPORT {

using namespace graphicalbox;

namespace {

// The team comparison block's cells: a row label and the two sides' value cells.
class TeamBlock {
 public:
  TeamBlock(Program& p, BoxPage& page) : p_(p), page_(page) {}

  double W() const { return page_.W(); }
  BoxCell* RowLabel(const std::string& caption) {
    last_ = NextCell(page_);
    Place(*last_, CellAlign::Left, W() * 0.13, caption, page_.LayoutX, page_.LayoutY);
    return last_;
  }
  BoxCell* Value(const std::string& caption) {
    const double x = last_ == nullptr ? page_.LayoutX : last_->box.right() + page_.BoxColumnGap;
    last_ = NextCell(page_);
    Place(*last_, CellAlign::Center, W() * 0.06, caption, x, page_.LayoutY);
    return last_;
  }
  void Figures(const std::string& line) {
    Value(Columns(line, 16, 21));
    Value(Columns(line, 22, 27));
  }
  void Advance() { page_.LayoutY = Round(page_.LayoutY + page_.BoxRowHeight); }
  // Every line that `matches`, in order, a fresh pass of its own.
  void Search(const std::function<bool(const std::string&)>& matches,
              const std::function<void(const std::string&)>& draw) {
    for (int i = 1; i <= p_.reports.ReportLineCount; ++i) {
      if (CellsFull(page_)) return;
      const std::string& line = ReportLine(p_, i);
      if (matches(line)) draw(line);
    }
  }

 private:
  Program& p_;
  BoxPage& page_;
  BoxCell* last_ = nullptr;
};

bool Begins(const std::string& line, const char* label) { return line.starts_with(label); }

}  // namespace

void BoxScoreMisc(Program& p, BoxPage& page) {
  TeamBlock block(p, page);
  const double W = page.W();
  page.LayoutX = Round(W * 0.37);

  // The header: " Shooting" white on black, each side's abbreviation in its road colours.
  BoxCell* label = block.RowLabel(" Shooting");
  label->back = kBlack;
  label->fore = kWhite;
  for (Side side : kSides) {
    block.Value(SideTeam(p, side).Abbreviation.trimmed());
    SetBoxHighlightColors(p, page, side);
  }
  block.Advance();

  for (const char* shot : {" Inside", " Outside", " Three", " Drive"}) {
    block.RowLabel(shot);
    block.Search([shot](const std::string& l) { return Begins(l, shot); },
                 [&](const std::string& l) { block.Figures(l); });
    block.Advance();
  }
  block.Search([](const std::string& l) { return Begins(l, " Off-Reb") && !Begins(l, " Off-Reb(3)"); },
               [&](const std::string& l) {
                 block.RowLabel(Columns(l, 1, 11));
                 block.Figures(l);
               });
  block.Advance();
  block.Search([](const std::string& l) { return Begins(l, " Off-Reb(3)"); },
               [&](const std::string& l) {
                 block.RowLabel(" Off-Reb(3)");
                 block.Figures(l);
                 block.Advance();
               });

  // The fast-break shooting rows.
  block.Search(
      [](const std::string& l) {
        return Begins(l, " Fastbreak") && !Begins(l, " Fastbreak Points") && !Begins(l, " Fastbreak Pts");
      },
      [&](const std::string& l) {
        block.RowLabel(Columns(l, 1, 13));
        block.Figures(l);
        block.Advance();
      });

  // The team notes of a box record of the current version.
  if (p.session.box.BoxScores.FormatVersion == kBoxFormatVersion) {
    const struct {
      const char* begins;
      const char* caption;  // null: the line's first 15 characters
    } notes[] = {{" Fastbreak Pts", " Fastbreak Points"},
                 {" Bench", nullptr},
                 {" Second Chance", nullptr},
                 {" Paint", nullptr},
                 {" Biggest Lead", nullptr},
                 {" Team Rebounds", nullptr},
                 {" Team Turnovers", nullptr}};
    for (const auto& note : notes) {
      block.Search([&](const std::string& l) { return Begins(l, note.begins); },
                   [&](const std::string& l) {
                     block.RowLabel(note.caption != nullptr ? std::string(note.caption) : Columns(l, 1, 15));
                     block.Figures(l);
                     block.Advance();
                   });
    }
  }

  block.Advance();
  page.LayoutX = Round(W * 0.33 - page.BoxColumnGap);

  // The game notes, from "Lead Changes" down to the game MVP or the scoring plays' heading.
  const int count = p.reports.ReportLineCount;
  bool ended = false;
  for (int i = 1; i <= count && !ended; ++i) {
    if (!numtext::Trim(ReportLine(p, i)).starts_with("Lead Changes")) continue;
    for (int offset = 0; offset <= 15; ++offset) {
      const std::string& m = ReportLine(p, i + offset);
      const std::string t = numtext::Trim(m);
      if (numtext::CharCount(t) <= 5) continue;
      if (t.starts_with("Q ")) {
        ended = true;
        break;
      }
      if (CellsFull(page)) {
        ended = true;
        break;
      }
      BoxCell* cell = NextCell(page);
      Place(*cell, CellAlign::Left, W * 0.33 + 2 * page.BoxColumnGap, numtext::LeftField(m, 100),
            page.LayoutX, page.LayoutY);
      block.Advance();
      if (t.starts_with("Game MVP")) {
        cell->back = kWhite;
        cell->fore = kBlack;
        ended = true;
        break;
      }
    }
  }
  page.LayoutY = Round(page.LayoutY + 2 * page.BoxRowHeight);
}

}  // namespace ZQSTATREPORT
