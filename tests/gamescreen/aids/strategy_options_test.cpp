#include "gamescreen/aids/strategy_options.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/flow/play_box.h"
#include "gamescreen/bench/bench_game.h"
#include "gamescreen/bench/bench_screen.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;

class StrategyOptionsTest : public BenchGameTest {
 protected:
  StrategyOptionsTest() {
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.DecidingSide = Side::Visitor;
    g.Period = 1;
    g.GameClock = 5000;
    g.ShotClock = 240;
    p.league.LeagueRules.ShotClockSeconds = 24;
  }
  PossessionState& s = p.session.possession;
  FlowState& flow = p.session.flow;
};

TEST_F(StrategyOptionsTest, EachPanelWritesItsOwnSide) {
  g.DecidingSide = Side::Home;  // the defence's answer is pending: the offense panel still writes the offense
  EXPECT_TRUE(ZQGAMESCREEN::QuickShotCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::LastShotCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::TimeoutOffenseCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::StealFoulCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::NoFoulCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::TimeoutDefenseCheck_Click(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::QuickFoulList_Click(p, 2));
  EXPECT_TRUE(ZQGAMESCREEN::PaceList_Click(p, 3));
  EXPECT_EQ(s.QuickShot, (BySide<int>{1, 0}));
  EXPECT_EQ(s.LastShot, (BySide<int>{1, 0}));
  EXPECT_EQ(flow.TimeoutAfterScore, (BySide<int>{1, 0}));
  EXPECT_EQ(g.Pace[Side::Visitor], 3);
  EXPECT_EQ(s.StealFoul, (BySide<int>{0, 1}));
  EXPECT_EQ(s.NoFouls, (BySide<int>{0, 1}));
  EXPECT_TRUE(p.session.screen.NoFoulCheck) << "the box shows the click";
  EXPECT_EQ(flow.TimeoutAfterOppPossession, (BySide<int>{0, 1}));
  EXPECT_EQ(s.QuickFoul, (BySide<int>{0, 2}));
  // Unticking stores 0.
  EXPECT_TRUE(ZQGAMESCREEN::QuickShotCheck_Click(p, false));
  EXPECT_EQ(s.QuickShot[Side::Visitor], 0);
  // An entry the list does not hold stores nothing.
  EXPECT_FALSE(ZQGAMESCREEN::QuickFoulList_Click(p, 3));
  EXPECT_FALSE(ZQGAMESCREEN::PaceList_Click(p, 5));
  EXPECT_EQ(s.QuickFoul[Side::Home], 2);
  EXPECT_EQ(g.Pace[Side::Visitor], 3);
}

// The defence's call box lists the offense's poorest free-throw shooter as its fourth entry; choosing
// him stores entry 3.
TEST_F(StrategyOptionsTest, TheQuickFoulListsFourthEntryStoresItsNumber) {
  g.Situation = Situation::DefenseCall;
  g.DecidingSide = Side::Home;
  g.BallHandler = 1;
  ZQSETPLAYBOX::FillPlayBox(p);
  ASSERT_EQ(p.session.screen.QuickFoulList.size(), 4u);
  EXPECT_TRUE(ZQGAMESCREEN::QuickFoulList_Click(p, 3));
  EXPECT_EQ(s.QuickFoul[Side::Home], 3);
  EXPECT_FALSE(ZQGAMESCREEN::QuickFoulList_Click(p, 4));
  EXPECT_EQ(s.QuickFoul[Side::Home], 3);
}

TEST_F(StrategyOptionsTest, OnAnInternetGameOnlyTheLocalDecisionStores) {
  flow.NetHostTeam = Side::Visitor;
  g.DecidingSide = Side::Home;
  EXPECT_FALSE(ZQGAMESCREEN::QuickShotCheck_Click(p, true));
  EXPECT_FALSE(ZQGAMESCREEN::QuickFoulList_Click(p, 1));
  EXPECT_FALSE(ZQGAMESCREEN::PaceList_Click(p, 0));
  EXPECT_EQ(s.QuickShot[Side::Visitor], 0);
  EXPECT_EQ(s.QuickFoul[Side::Home], 0);
  EXPECT_EQ(g.Pace[Side::Visitor], 2);
  g.DecidingSide = Side::Visitor;
  EXPECT_TRUE(ZQGAMESCREEN::QuickShotCheck_Click(p, true));
  EXPECT_EQ(s.QuickShot[Side::Visitor], 1);
}

TEST_F(StrategyOptionsTest, TheLatePaceEntriesStoreThePaceTheyName) {
  // Late in the first period only "Last Shot" is added, as entry 5; it stores its entry number.
  g.GameClock = 200;
  ASSERT_TRUE(ZQGAMESCREEN::PaceList_Click(p, 5));
  EXPECT_EQ(g.Pace[Side::Visitor], 5);
  // In the last period both are offered: "Quick Shot" 5, "Last Shot" 6.
  g.Period = p.league.LeagueRules.PeriodsPerGame;
  ASSERT_TRUE(ZQGAMESCREEN::PaceList_Click(p, 5));
  EXPECT_EQ(g.Pace[Side::Visitor], 5);
  ASSERT_TRUE(ZQGAMESCREEN::PaceList_Click(p, 6));
  EXPECT_EQ(g.Pace[Side::Visitor], 6);
}

TEST_F(StrategyOptionsTest, TheBenchListsStoreForTheDecidingSideAsThePanelOffersThem) {
  deadBall(Side::Home);
  p.league.LeagueRules.ZoneLegal = 1;
  ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
  EXPECT_TRUE(ZQGAMESCREEN::TypeList_Click(p, 2));
  EXPECT_TRUE(ZQGAMESCREEN::PressureList_Click(p, 4));
  EXPECT_TRUE(ZQGAMESCREEN::HelpList_Click(p, 3));
  EXPECT_TRUE(ZQGAMESCREEN::InsideOffenseList_Click(p, 1));
  EXPECT_TRUE(ZQGAMESCREEN::CrashBoardsList_Click(p, 2));
  EXPECT_TRUE(ZQGAMESCREEN::OffPaceCombo_Click(p, 0));
  EXPECT_EQ(g.DefenseType[Side::Home], 2);
  EXPECT_EQ(g.DefensePressure[Side::Home], 4);
  EXPECT_EQ(g.DefenseHelp[Side::Home], 3);
  EXPECT_EQ(p.session.offenseSet.InsideOffense[Side::Home], 1);
  EXPECT_EQ(p.session.coach.CrashBoardsOffense[Side::Home], 2);
  EXPECT_EQ(g.Pace[Side::Home], 0);
  EXPECT_EQ(g.DefenseType[Side::Visitor], 0);
  // Without zones the type list holds "Man" only.
  p.league.LeagueRules.ZoneLegal = 0;
  ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
  EXPECT_FALSE(ZQGAMESCREEN::TypeList_Click(p, 1));
  EXPECT_EQ(g.DefenseType[Side::Home], 2);
}

TEST_F(StrategyOptionsTest, TheTimeoutFocusStoresItsEntryAndRebounding) {
  const struct {
    const char* entry;
    TimeoutFocusKind focus;
  } cases[] = {{"Offense", TimeoutFocusKind::Offense},
               {"Defense", TimeoutFocusKind::Defense},
               {" Fastbreak ", TimeoutFocusKind::Fastbreak},
               {"Pressure", TimeoutFocusKind::Pressure},
               {"Rebounding", TimeoutFocusKind::Rebound},
               {"None", TimeoutFocusKind::None},
               {"", TimeoutFocusKind::None}};
  for (const auto& c : cases) {
    s.TimeoutFocus[Side::Visitor] = TimeoutFocusKind::Offense;
    EXPECT_TRUE(ZQGAMESCREEN::TimeoutFocusList_Click(p, c.entry));
    EXPECT_EQ(s.TimeoutFocus[Side::Visitor], c.focus) << c.entry;
  }
  EXPECT_EQ(s.TimeoutFocus[Side::Home], TimeoutFocusKind::None);
}

TEST_F(StrategyOptionsTest, TheFreeThrowSubstituteIsThePlayerBehindTheEntry) {
  g.Situation = Situation::FreeThrowShoot;
  g.OffenseCall = OffenseCall::Shoot1;
  ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
  const int items = static_cast<int>(p.session.bench.BenchView.FreeThrowShooterSubItems.size());
  ASSERT_GT(items, 1);
  EXPECT_TRUE(ZQGAMESCREEN::FreeThrowShooterSubList_Click(p, 1));
  EXPECT_EQ(s.FreeThrowSub, p.session.bench.FreeThrowSubList[1]);
  EXPECT_GT(s.FreeThrowSub, 5);
  // No entry chosen, or one past the list: nothing changes.
  EXPECT_FALSE(ZQGAMESCREEN::FreeThrowShooterSubList_Click(p, -1));
  EXPECT_FALSE(ZQGAMESCREEN::FreeThrowShooterSubList_Click(p, items));
  EXPECT_GT(s.FreeThrowSub, 5);
  EXPECT_TRUE(ZQGAMESCREEN::FreeThrowShooterSubList_Click(p, 0));
  EXPECT_EQ(s.FreeThrowSub, 0);
}

}  // namespace
