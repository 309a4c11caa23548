#include "postgame/power_values.h"

#include <gtest/gtest.h>

#include <functional>

#include "postgame/game_finished.h"
#include "postgame/season_statistics.h"
#include "postgame_game.h"

namespace {

using ZQGAMEDONEMODULE::PowerChange;
using ZQGAMEDONEMODULE::PowerWeight;

TEST(PowerChange, StepsAboveAndBelowTheSpread) {
  struct Case {
    double a, s, change;
  };
  const Case cases[] = {
      {2, 0, 0.3},   {-2, 0, -0.3}, {16, 0, 0.9},  {-16, 0, -0.9}, {0, 0, -0.3},  // on the spread falls short
      {3, 0, 0.3},   {3.5, 0, 0.5}, {6, 0, 0.5},   {9, 0, 0.7},    {9.5, 0, 0.9},
      {-3, 0, -0.3}, {-6, 0, -0.5}, {-9, 0, -0.7}, {-8, -3, -0.5}, {8, 3, 0.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(PowerChange(c.a, c.s), c.change, 1e-12) << c.a << " vs " << c.s;
  EXPECT_EQ(PowerWeight(0), 1.0);
  EXPECT_EQ(PowerWeight(9), 1.0);
  EXPECT_EQ(PowerWeight(10), 0.9);
  EXPECT_EQ(PowerWeight(19), 0.9);
  EXPECT_EQ(PowerWeight(20), 0.8);
  EXPECT_EQ(PowerWeight(29), 0.8);
  EXPECT_EQ(PowerWeight(30), 0.7);
}

using PowerValueTest = postgame_test::FinishedGameTest;

TEST_F(PowerValueTest, AVisitorLosingByTenAgainstThreeLosesHalfAPointAndTheHomeSideGainsIt) {
  teamOf(Side::Visitor).PowerValue = 5.0;
  teamOf(Side::Home).PowerValue = 7.0;
  p.session.flow.PointSpread = -3;
  Scores(90, 100);
  ZQGAMEDONEMODULE::UpdatePowerValues(p);
  const double visitor = teamOf(Side::Visitor).PowerValue, home = teamOf(Side::Home).PowerValue;
  EXPECT_NEAR(visitor, 4.5, 1e-12);
  EXPECT_NEAR(home, 7.5, 1e-12);
  EXPECT_EQ(p.session.flow.PointSpread, 3) << "left from the home side's view";
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);
}

TEST_F(PowerValueTest, ABigWinIsDampedAndAClubWithThirtyGamesMovesLess) {
  teamOf(Side::Visitor).PowerValue = 0;
  teamOf(Side::Home).PowerValue = 0;
  teamOf(Side::Visitor).Wins = 20;
  teamOf(Side::Visitor).Losses = 10;
  p.session.flow.PointSpread = 0;
  Scores(130, 100);  // damped 15, A = 16
  ZQGAMEDONEMODULE::UpdatePowerValues(p);
  const double visitor = teamOf(Side::Visitor).PowerValue, home = teamOf(Side::Home).PowerValue;
  EXPECT_NEAR(visitor, 0.63, 1e-12);
  EXPECT_NEAR(home, -0.9, 1e-12);
}

// Each booking of the finished game leaves the home side's club current for the windows opened after it.
TEST_F(PowerValueTest, TheFinishedGamesBookingsLeaveTheHomeClubCurrent) {
  Scores(90, 100);
  const struct {
    const char* name;
    std::function<void(Program&)> run;
  } bookings[] = {
      {"power values", ZQGAMEDONEMODULE::UpdatePowerValues},
      {"season statistics", ZQGAMEDONEMODULE::BookSeasonStatistics},
      {"game-over view", [](Program& q) { ZQGAMEDONE::Activate(q); }},
  };
  for (const auto& b : bookings) {
    SCOPED_TRACE(b.name);
    p.teamSlots.CurrentTeam = 0;
    b.run(p);
    EXPECT_NE(p.teamSlots.SlotTeam[Side::Home], 0);
    EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);
  }
}

}  // namespace
