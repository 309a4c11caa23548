#include "gamescreen/aids/court_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gamescreen/bench/bench_game.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"

namespace {

using bench_test::BenchGameTest;
using bench_test::Ix;
using ZQGAMESCREEN::CardRequest;

class CourtClicksTest : public BenchGameTest {
 protected:
  CourtClicksTest() {
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) court(side, j) = j + 5 * (SideNumber(side) - 1);
    }
    // The home defender of each offensive slot: slot 6 - i.
    for (int i = 1; i <= 5; ++i) p.session.coach.ActiveMatchups[Side::Home][i] = 6 - i;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.DecidingSide = Side::Visitor;
    g.Situation = Situation::Offense;
  }
  void expectCard(const CardRequest& c, Side side, int player) {
    EXPECT_TRUE(c.Open);
    EXPECT_EQ(c.Side, side);
    EXPECT_EQ(c.Player, player);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), SideNumber(side));
    EXPECT_EQ(p.roster.SelectedPlayer, player);
    EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[side]);
  }
};

TEST_F(CourtClicksTest, AMarkerClickOpensTheCardOfItsPlayerAndSkipsTheNextBenchRedraw) {
  expectCard(ZQGAMESCREEN::Olab_Click(p, 2, false), Side::Visitor, 2);
  EXPECT_EQ(p.session.bench.SkipBenchScreenOnce, 1);
  p.session.bench.SkipBenchScreenOnce = 0;
  // Defensive marker 2 is the defender of offensive slot 2: home slot 4, place 9.
  expectCard(ZQGAMESCREEN::Dlab_Click(p, 2), Side::Home, 9);
  EXPECT_EQ(p.session.bench.SkipBenchScreenOnce, 1);
  // With the bench panel open the offensive markers do nothing, the defensive ones still open.
  p.session.bench.SkipBenchScreenOnce = 0;
  EXPECT_FALSE(ZQGAMESCREEN::Olab_Click(p, 2, true).Open);
  EXPECT_EQ(p.session.bench.SkipBenchScreenOnce, 0);
  EXPECT_FALSE(ZQGAMESCREEN::Olab_MouseMove(p, 2, true));
  EXPECT_TRUE(ZQGAMESCREEN::Dlab_Click(p, 1).Open);
}

TEST_F(CourtClicksTest, DuringAJumpBallTheMarkersAreSideOneAndSideTwo) {
  g.Situation = Situation::JumpBall1;
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  p.session.coach.ActiveMatchups[Side::Home][3] = 3;
  expectCard(ZQGAMESCREEN::Olab_Click(p, 3, false), Side::Visitor, 3);
  expectCard(ZQGAMESCREEN::Dlab_Click(p, 3), Side::Home, 8);
  // Pointing at an offensive marker shows no card then.
  p.playAids.MouseOverSide = std::nullopt;
  p.playAids.MouseOverSlot = 0;
  EXPECT_FALSE(ZQGAMESCREEN::Olab_MouseMove(p, 3, false));
  EXPECT_FALSE(p.playAids.MouseOverSide.has_value());
}

TEST_F(CourtClicksTest, PointingAtAMarkerNamesTheSideAndSlotOfTheCard) {
  EXPECT_TRUE(ZQGAMESCREEN::Olab_MouseMove(p, 4, false));
  EXPECT_EQ(p.playAids.MouseOverSide, Side::Visitor);
  EXPECT_EQ(p.playAids.MouseOverSlot, 4);
  EXPECT_TRUE(ZQGAMESCREEN::Dlab_MouseMove(p, 4));
  EXPECT_EQ(p.playAids.MouseOverSide, Side::Home);
  EXPECT_EQ(p.playAids.MouseOverSlot, 2);
}

TEST_F(CourtClicksTest, OnAnInternetGameClicksWaitForThisComputersTurnButCardsStillShow) {
  p.session.flow.NetHostTeam = Side::Home;
  p.playAids.GameGridRowPlayer[1][3] = 4;
  EXPECT_FALSE(ZQGAMESCREEN::Olab_Click(p, 1, false).Open);
  EXPECT_FALSE(ZQGAMESCREEN::Dlab_Click(p, 1).Open);
  EXPECT_FALSE(ZQGAMESCREEN::GameGrid_Click(p, Side::Visitor, 3).Open);
  EXPECT_FALSE(ZQGAMESCREEN::TabLineupGrid_Click(p, Side::Visitor, 1).Open);
  EXPECT_FALSE(ZQGAMESCREEN::DefenseLabel_Click(p));
  EXPECT_TRUE(ZQGAMESCREEN::Olab_MouseMove(p, 1, false));
  EXPECT_TRUE(ZQGAMESCREEN::Dlab_MouseMove(p, 1));
  g.DecidingSide = Side::Home;
  EXPECT_TRUE(ZQGAMESCREEN::Olab_Click(p, 1, false).Open);
}

TEST_F(CourtClicksTest, TheGridsOpenTheCardOfTheRowsPlayer) {
  p.playAids.GameGridRowPlayer[2][3] = 11;
  expectCard(ZQGAMESCREEN::GameGrid_Click(p, Side::Home, 3), Side::Home, 11);
  EXPECT_EQ(p.session.bench.SkipBenchScreenOnce, 0);
  // An empty box-grid row does nothing.
  const CardRequest none = ZQGAMESCREEN::GameGrid_Click(p, Side::Home, 4);
  EXPECT_FALSE(none.Open);
  EXPECT_FALSE(none.Beep);
  expectCard(ZQGAMESCREEN::TabLineupGrid_Click(p, Side::Home, 5), Side::Home, 10);
  // The lineup grid's header does nothing; an empty slot beeps.
  const CardRequest header = ZQGAMESCREEN::TabLineupGrid_Click(p, Side::Home, 0);
  EXPECT_FALSE(header.Open);
  EXPECT_FALSE(header.Beep);
  court(Side::Home, 5) = 0;
  const CardRequest empty = ZQGAMESCREEN::TabLineupGrid_Click(p, Side::Home, 5);
  EXPECT_FALSE(empty.Open);
  EXPECT_TRUE(empty.Beep);
}

TEST_F(CourtClicksTest, TheGameClockShowsTheBoxScoreOfTheGameSoFarOnce) {
  ZQGAMESCREEN::BoxScorePanelView view;
  ASSERT_TRUE(ZQGAMESCREEN::TIMELabel_MouseMove(p, 1000, 800, false, view));
  EXPECT_EQ(view.Width, 650);
  EXPECT_EQ(view.Height, 760);
  EXPECT_EQ(view.Left, 175);
  EXPECT_EQ(view.Top, 20);
  EXPECT_EQ(view.FontSize, 12);
  ASSERT_FALSE(view.Lines.empty());
  EXPECT_EQ(static_cast<int>(view.Lines.size()), p.reports.ReportLineCount);
  EXPECT_EQ(view.Lines[0], " " + p.reports.ReportLines[1]);
  const std::string visitor = teamOf(Side::Visitor).City.trimmed();
  bool named = false;
  for (const std::string& line : view.Lines) named = named || line.find(visitor) != std::string::npos;
  EXPECT_TRUE(named);
  // Shown already: the second move leaves it.
  ZQGAMESCREEN::BoxScorePanelView again;
  EXPECT_FALSE(ZQGAMESCREEN::TIMELabel_MouseMove(p, 1000, 800, true, again));
  EXPECT_TRUE(again.Lines.empty());
}

TEST_F(CourtClicksTest, TheCourtsRightButtonOpensTheOptionsMenu) {
  EXPECT_TRUE(ZQGAMESCREEN::CourtImage_MouseDown(true));
  EXPECT_FALSE(ZQGAMESCREEN::CourtImage_MouseDown(false));
}

TEST_F(CourtClicksTest, TheDefenceLabelOpensTheDefenceWindowForTheDecidingSide) {
  g.DecidingSide = Side::Home;
  ASSERT_TRUE(ZQGAMESCREEN::DefenseLabel_Click(p));
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);
  g.PlayResult = PlayResult::Made;
  EXPECT_FALSE(ZQGAMESCREEN::DefenseWindowClosed(p));
  EXPECT_EQ(p.session.possession.LastPlayResult, PlayResult::Made);
  EXPECT_EQ(g.PlayResult, PlayResult::None);
  // On an internet game the strategy goes to the peer.
  p.session.flow.NetHostTeam = Side::Home;
  EXPECT_TRUE(ZQGAMESCREEN::DefenseWindowClosed(p));
}

}  // namespace
