#include "gamescreen/panels/stat_label_panel.h"

#include "base/numtext.h"
#include "gamescreen/panels/panel_text.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZqGameDisplay {

namespace {

using panels::Ix;

std::string Line(const BoxGridLines& grid, int row) {
  return row >= 0 && Ix(row) < grid.Rows.size() ? grid.Rows[Ix(row)] : std::string();
}

// The player whose line the row shows: every player label is tied to the player of its own line.
int LinePlayer(const BoxGridLines& grid, int row) {
  return row >= 0 && Ix(row) < grid.LinePlayer.size() ? grid.LinePlayer[Ix(row)] : 0;
}

// Builds one side's labels in order, each placed under the one before it.
class SideLabels {
 public:
  SideLabels(const BoxGridLines& grid, std::vector<StatLabelView>& lines, std::vector<int>& players,
             const StatLabelView& design, double bottom)
      : grid_(grid), lines_(lines), players_(players), design_(design), bottom_(bottom) {}

  StatLabelView& Add(const std::string& caption, bool heading, RosterPlace player = RosterPlace{}) {
    StatLabelView v = design_;
    v.Caption = caption;
    v.ForeColor = heading ? grid_.FixedForeColor : grid_.ForeColor;
    v.BackColor = heading ? grid_.FixedBackColor : grid_.BackColor;
    v.Bold = heading;
    lines_.push_back(v);
    players_.push_back(player.Number());
    return lines_.back();
  }
  const StatLabelView& Last() const { return lines_.back(); }
  // Under the label before it at `gap` twips; held inside the grid and rounded when `held`.
  void Below(StatLabelView& v, const Rect& above, double gap, bool held) {
    v.Place.Top = above.Top + above.Height + gap;
    if (held) {
      if (v.Place.Top + v.Place.Height > bottom_) v.Place.Top = bottom_ - v.Place.Height;
      v.Place.Top = numtext::CLng(v.Place.Top);
    }
  }

 private:
  const BoxGridLines& grid_;
  std::vector<StatLabelView>& lines_;
  std::vector<int>& players_;
  const StatLabelView& design_;
  double bottom_;
};

}  // namespace

std::string ShootingSummary(const Program& p, Side side) {
  int fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
  for (int i = 1; i <= 30; ++i) {
    const StatLine& s = p.teamSlots.Player(side, i).Stats[kGameSet];
    fga += s.FieldGoalsAttempted;
    fgm += s.FieldGoalsMade;
    tpa += s.ThreesAttempted;
    tpm += s.ThreesMade;
    fta += s.FreeThrowsAttempted;
    ftm += s.FreeThrowsMade;
  }
  std::string text;
  if (fga > 0) text += "   FG " + panels::Ratio(fgm, fga) + "  ";
  if (tpa > 0) text += "   3PT " + panels::Ratio(tpm, tpa) + "  ";
  if (fta > 0) text += "   FT " + panels::Ratio(ftm, fta) + "  ";
  return numtext::Trim(text);
}

StatLabelPanelView FillStatLabelPanel(Program& p, const StatLabelMeasures& m) {
  StatLabelPanelView view;
  if (p.gameDisplay.PbpPresenting == 1) return view;  // (ChalkboardActive)
  view.Drawn = true;
  StatPanelsState& st = p.statPanels;
  const bool fullCourt = p.settings.QXsetup.CourtSize == 1;
  const double rowHeight = m.Grid[Side::Visitor].Height / (fullCourt ? 25 : 20);
  StatLabelView design;
  design.Place.Width = m.Grid[Side::Visitor].Width;
  design.Place.Height = rowHeight;
  design.FontSize = st.GameGrid[Side::Visitor].FontSize;

  for (Side s : kSides) {
    BoxGridLines& grid = st.GameGrid[s];
    std::vector<StatLabelView>& lines = view.Lines[s];
    std::vector<int>& players = st.StatLabelPlayer[s];
    players.clear();
    const double left = numtext::CLng(m.Grid[s].Left);
    const double top = numtext::CLng(m.Grid[s].Top);
    const double bottom = top + m.Grid[s].Height;
    design.Place.Left = left;
    SideLabels labels(grid, lines, players, design, bottom);

    StatLabelView& heading = labels.Add(" " + Line(grid, 0), true);
    heading.Place.Top = top;

    for (int r = 1; r <= 5; ++r) {
      const Rect above = labels.Last().Place;
      StatLabelView& v = labels.Add(" " + Line(grid, r), false, RosterPlace{LinePlayer(grid, r)});
      labels.Below(v, above, -10 + (r == 1 ? 0.05 * rowHeight : 0), false);
    }

    {
      const Rect above = labels.Last().Place;
      StatLabelView& divider = labels.Add("", true);
      divider.Place.Height = rowHeight * 0.3;
      labels.Below(divider, above, 5, false);
    }

    if (st.GridFirstBenchRow[s] > 0) {
      for (int r = st.GridFirstBenchRow[s]; r <= st.GridBenchEndRow[s]; ++r) {
        const Rect above = labels.Last().Place;
        StatLabelView& v = labels.Add(" " + Line(grid, r), false, RosterPlace{LinePlayer(grid, r)});
        labels.Below(v, above, -10, true);
      }
    }

    const int totalsRow = st.GridTotalsRow[s];
    if (totalsRow >= 0 && grid.Rows.size() < Ix(totalsRow) + 1) grid.Rows.resize(Ix(totalsRow) + 1);
    {
      const Rect above = labels.Last().Place;
      StatLabelView& totals = labels.Add(" " + Line(grid, totalsRow), true);
      labels.Below(totals, above, 5, false);
    }

    {
      StatLabelView& summary = labels.Add(ShootingSummary(p, s), true);
      summary.Centered = true;
      summary.Place.Top = numtext::CLng(bottom - (fullCourt ? 7.5 : 2.5) * rowHeight - 5);
    }

    if (st.GridExtraFirstRow[s] > 0) {
      for (int r = st.GridExtraFirstRow[s]; r <= st.GridExtraLastRow[s]; ++r) {
        const Rect above = labels.Last().Place;
        StatLabelView& v = labels.Add("  " + Line(grid, r), false);
        labels.Below(v, above, 5, true);
      }
    }

    const TeamRecord& team = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[s]));
    StatLabelView& record = view.Record[s];
    record = design;
    record.Caption = m.ScoreLabelCaption[s];
    if (team.Wins + team.Losses > 0)
      record.Caption += "   " + std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    record.ForeColor = grid.FixedForeColor;
    record.BackColor = grid.FixedBackColor;
    record.Place.Top = numtext::CLng(bottom - rowHeight);
    record.Border = record.Centered = record.Bold = true;
  }
  return view;
}

}  // namespace ZqGameDisplay
