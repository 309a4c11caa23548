#include "gamescreen/panels/stat_label_panel.h"

#include <gtest/gtest.h>

#include "gamescreen/panels/panels_fixture.h"
#include "gamescreen/play/play_buttons.h"

namespace {

using ZqGameDisplay::FillStatLabelPanel;
using ZqGameDisplay::StatLabelMeasures;
using ZqGameDisplay::StatLabelPanelView;

class StatLabelPanelTest : public panels_test::PanelsTest {
 protected:
  StatLabelPanelView Panel() {
    StatLabelMeasures m;
    m.Grid[Side::Visitor] = {100.4, 200.6, 6240, 4800};
    m.Grid[Side::Home] = {7000, 200, 6240, 4800};
    m.ScoreLabelCaption[Side::Visitor] = "Hawks";
    m.ScoreLabelCaption[Side::Home] = "Celtics";
    return FillStatLabelPanel(p, m);
  }
  const std::vector<int>& players(Side side) { return p.statPanels.StatLabelPlayer[side]; }
};

TEST_F(StatLabelPanelTest, StacksTheLinesOverTheGridWithSummaryAndRecordAtItsBottom) {
  Played(Side::Visitor, 1, 5, 10, 0, 0, 2, 2, 12000);
  teamOf(Side::Visitor).Wins = 12;
  teamOf(Side::Visitor).Losses = 5;
  Fill();
  const StatLabelPanelView v = Panel();
  ASSERT_TRUE(v.Drawn);
  const auto& lines = v.Lines[Side::Visitor];
  ASSERT_EQ(lines.size(), 9u);  // heading, five players, divider, totals, summary
  EXPECT_EQ(lines[0].Caption, " " + row(Side::Visitor, 0));
  EXPECT_EQ(lines[0].Place.Left, 100);
  EXPECT_EQ(lines[0].Place.Top, 201);
  EXPECT_TRUE(lines[0].Bold);
  EXPECT_DOUBLE_EQ(lines[1].Place.Top, 201 + 240 - 10 + 12);
  EXPECT_DOUBLE_EQ(lines[2].Place.Top, lines[1].Place.Top + 230);
  EXPECT_DOUBLE_EQ(lines[6].Place.Height, 72);
  // No bench player has played: the totals stand 5 twips below the divider strip.
  EXPECT_DOUBLE_EQ(lines[7].Place.Top, lines[6].Place.Top + 72 + 5);
  EXPECT_EQ(lines[7].Caption, " " + row(Side::Visitor, 7));
  EXPECT_EQ(lines[8].Caption, "FG .500     FT 1.000");
  EXPECT_TRUE(lines[8].Centered);
  EXPECT_EQ(lines[8].Place.Top, 201 + 4800 - 2.5 * 240 - 5);
  EXPECT_EQ(v.Record[Side::Visitor].Caption, "Hawks   12-5");
  EXPECT_EQ(v.Record[Side::Visitor].Place.Top, 201 + 4800 - 240);
  EXPECT_EQ(v.Record[Side::Home].Caption, "Celtics");
  EXPECT_EQ(v.Lines[Side::Home][8].Caption, "");
  EXPECT_EQ(v.Lines[Side::Home][0].Place.Width, 6240);
  EXPECT_EQ(players(Side::Visitor), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 0, 0}));

  // On the full court a row is a 25th of the grid and the summary stands 7.5 rows up.
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.RosterGridPosition[1] = 1;
  const StatLabelPanelView full = Panel();
  EXPECT_DOUBLE_EQ(full.Lines[Side::Visitor][0].Place.Height, 192);
  EXPECT_EQ(full.Lines[Side::Visitor][8].Place.Top, 201 + 4800 - 7.5 * 192 - 5);
}

TEST_F(StatLabelPanelTest, TiesEachBenchLabelToThePlayerOfItsLine) {
  Played(Side::Visitor, 6, 0, 0, 0, 0, 0, 0, 3000);
  Played(Side::Visitor, 8, 0, 0, 0, 0, 0, 0, 3000);
  Played(Side::Visitor, 7, 0, 0, 0, 0, 0, 0, 299);
  Fill();
  const StatLabelPanelView v = Panel();
  EXPECT_EQ(players(Side::Visitor), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 6, 8, 7, 0, 0, 0}));
  EXPECT_EQ(v.Lines[Side::Visitor][10].Caption, " " + std::string(99, '-'));
  // A click on a label opens the card of the player of its line; the heading opens the roster.
  const ZQGAMESCREEN::StatLabelRequest bench = ZQGAMESCREEN::StatLabel_Click(p, Side::Visitor, 8);
  EXPECT_TRUE(bench.OpenPlayerCard);
  EXPECT_EQ(bench.Player, 8);
  EXPECT_TRUE(ZQGAMESCREEN::StatLabel_Click(p, Side::Visitor, 0).OpenRoster);
  // The roster opens on the heading's side: its slot and its team (the roster keeps the team it shows
  // in that slot when it closes).
  p.teamSlots.SlotIndex = Side::Visitor;
  EXPECT_TRUE(ZQGAMESCREEN::StatLabel_Click(p, Side::Home, 0).OpenRoster);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);
  EXPECT_FALSE(ZQGAMESCREEN::StatLabel_Click(p, Side::Visitor, 40).OpenPlayerCard);

  // While a play is being presented the panel and its players stay as they were.
  p.gameDisplay.PbpPresenting = 1;
  p.statPanels.GridFirstBenchRow[Side::Visitor] = 0;
  EXPECT_FALSE(Panel().Drawn);
  EXPECT_EQ(players(Side::Visitor).size(), 13u);
}

TEST_F(StatLabelPanelTest, ALongBenchAndNotesGetLabelsOfTheirOwnInsideTheGrid) {
  p.settings.QXsetup.AdditionalStats = 2;
  for (int i = 6; i <= 30; ++i) {
    player(Side::Visitor, i).TeamNumber = 1;
    Played(Side::Visitor, i, 0, 0, 0, 0, 0, 0, 600 * (40 - i));
  }
  Fill(40);  // 25 bench lines reach row 20: no notes for side 1, but side 2 has them
  const StatLabelPanelView v = Panel();
  EXPECT_EQ(v.Lines[Side::Visitor].size(), 7u + 26u + 2u);
  EXPECT_EQ(players(Side::Visitor)[31], 30);
  EXPECT_EQ(v.Lines[Side::Home].size(), 9u + 5u);
  // Bench lines past the grid's bottom are held on it.
  for (std::size_t k = 7; k <= 32; ++k)
    EXPECT_LE(v.Lines[Side::Visitor][k].Place.Top + v.Lines[Side::Visitor][k].Place.Height, 5001);
  EXPECT_EQ(v.Lines[Side::Home][9].Caption, "  " + row(Side::Home, 21));
}

}  // namespace
