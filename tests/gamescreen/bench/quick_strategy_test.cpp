#include "gamescreen/bench/quick_strategy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench_game.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;

class QuickStrategyTest : public BenchGameTest {
 protected:
  QuickStrategyTest() {
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.ShotClockSeconds = 24;
  }
  void clocks(int period, int clock, int shotClock) {
    g.Period = static_cast<std::int16_t>(period);
    g.GameClock = clock;
    g.ShotClock = shotClock;
  }
};

TEST_F(QuickStrategyTest, TheLatePaceItemsFollowTheClocks) {
  struct Case {
    int period, clock, shotClock;
    std::vector<std::string> late;
  };
  const Case cases[] = {{4, 3000, 240, {}},
                        {4, 200, 240, {"Quick Shot", "Last Shot"}},
                        {4, 200, 220, {"Quick Shot", "Last Shot"}},
                        {3, 200, 240, {"Last Shot"}},
                        {3, 200, 220, {"Last Shot"}},
                        {4, 600, 240, {"Quick Shot"}}};
  for (const Case& c : cases) {
    clocks(c.period, c.clock, c.shotClock);
    std::vector<std::string> expected = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
    expected.insert(expected.end(), c.late.begin(), c.late.end());
    EXPECT_EQ(ZQQUICKSTRATEGY::Activate(p, Side::Visitor).PaceList.Items, expected)
        << c.period << " " << c.clock;
  }
  // Without a shot clock "Last Shot" comes only with the game clock at 0.
  p.league.LeagueRules.ShotClockSeconds = 0;
  clocks(2, 1, 240);
  EXPECT_EQ(ZQQUICKSTRATEGY::Activate(p, Side::Visitor).PaceList.Items.size(), 5u);
  clocks(2, 0, 240);
  EXPECT_EQ(ZQQUICKSTRATEGY::Activate(p, Side::Visitor).PaceList.Items.back(), "Last Shot");
}

// The item's row is stored: "Last Shot" as the sixth item is pace 5, and a pace names a row, whichever
// item stands there.
TEST_F(QuickStrategyTest, ChoosingALateItemStoresItsRow) {
  clocks(3, 200, 240);  // "Last Shot" is the sixth item
  ZQQUICKSTRATEGY::View v = ZQQUICKSTRATEGY::Activate(p, Side::Home);
  ASSERT_EQ(v.PaceList.Items[5], "Last Shot");
  ZQQUICKSTRATEGY::ListClick(p, Side::Home, bench::SideList::Pace, v.PaceList.Codes[5]);
  EXPECT_EQ(g.Pace[Side::Home], 5);
  clocks(4, 200, 240);
  v = ZQQUICKSTRATEGY::Activate(p, Side::Home);
  EXPECT_EQ(v.PaceList.Row, 5);
  ZQQUICKSTRATEGY::ListClick(p, Side::Home, bench::SideList::Pace, v.PaceList.Codes[6]);
  EXPECT_EQ(g.Pace[Side::Home], 6);
  // A pace the rebuilt list lacks shows no item and stays stored.
  clocks(3, 200, 240);
  EXPECT_EQ(ZQQUICKSTRATEGY::Activate(p, Side::Home).PaceList.Row, -1);
  EXPECT_EQ(g.Pace[Side::Home], 6);
}

TEST_F(QuickStrategyTest, ListsStoreAtOnceAndOptionsOnlyByOk) {
  p.league.LeagueRules.ZoneLegal = 0;
  EXPECT_EQ(ZQQUICKSTRATEGY::Activate(p, Side::Visitor).TypeList.Items, std::vector<std::string>{"Man"});
  p.league.LeagueRules.ZoneLegal = 1;
  ZQQUICKSTRATEGY::View v = ZQQUICKSTRATEGY::Activate(p, Side::Visitor);
  EXPECT_EQ(v.Label1, "Atlanta Strategy");
  const std::int32_t homeBack = teamOf(Side::Visitor).HomeBackColor;
  EXPECT_EQ(v.Label1BackColor, homeBack);
  ZQQUICKSTRATEGY::ListClick(p, Side::Visitor, bench::SideList::Type, 2);
  ZQQUICKSTRATEGY::ListClick(p, Side::Visitor, bench::SideList::Help, 4);
  ZQQUICKSTRATEGY::ListClick(p, Side::Visitor, bench::SideList::InsideOffense, 3);
  ZQQUICKSTRATEGY::ListClick(p, Side::Visitor, bench::SideList::CrashBoardsOffense, 1);
  EXPECT_EQ(g.DefenseType[Side::Visitor], 2);
  EXPECT_EQ(g.DefenseHelp[Side::Visitor], 4);
  EXPECT_EQ(p.session.offenseSet.InsideOffense[Side::Visitor], 3);
  EXPECT_EQ(p.session.coach.CrashBoardsOffense[Side::Visitor], 1);
  v = ZQQUICKSTRATEGY::Activate(p, Side::Visitor);
  EXPECT_EQ(v.TypeList.Items[static_cast<std::size_t>(v.TypeList.Row)], "2-3 Zone");
  EXPECT_EQ(v.InsideOffenseList.Items[static_cast<std::size_t>(v.InsideOffenseList.Row)], "1-2 Players");

  LineupState& l = p.session.lineups;
  l.AutoSubTired[Side::Visitor] = l.AutoSubFoulTrouble[Side::Visitor] = l.UseRotationGrid[Side::Visitor] = 0;
  ZQQUICKSTRATEGY::Ok(p, Side::Visitor, true, false, true);
  EXPECT_EQ(l.AutoSubTired[Side::Visitor], 1);
  EXPECT_EQ(l.AutoSubFoulTrouble[Side::Visitor], 0);
  EXPECT_EQ(l.UseRotationGrid[Side::Visitor], 1);
  v = ZQQUICKSTRATEGY::Activate(p, Side::Visitor);
  EXPECT_EQ(v.AutoSubWhenTiredCheck, 1);
  EXPECT_EQ(v.UseRotationGridCheck, 1);
}

}  // namespace
