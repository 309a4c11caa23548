#include <gtest/gtest.h>

#include <cmath>

#include "engine/possession/find_result.h"
#include "step_fixture.h"

namespace {

using possession_test::StepTest;

// Defender d (places 1..5 of side 2) has man defence d and inside defence 10 - d and guards offensive
// slot d. Offensive slot 1 is the ball handler; slot 2 shoots outside against "Off" coverage, slot 3
// threes against "Tight", slot 4 inside against "Deny", slot 5 has no shot option.
class CoverageTest : public StepTest {
 protected:
  CoverageTest() {
    for (int d = 1; d <= 5; ++d) {
      player(Side::Home, d).ManDefense = static_cast<std::uint8_t>(d);
      player(Side::Home, d).InsideDefense = static_cast<std::uint8_t>(10 - d);
      player(Side::Visitor, d).RealInsidePct = 0;
      player(Side::Visitor, d).BaseYear = 1939;  // no year of the man-share formula: 2013 is used
    }
    GameState& g = p.session.game;
    g.OffenseCall = OffenseCall::Inside;
    g.ShotOption[Side::Visitor] = {0, 1, 2, 3, 1, 0};
    p.session.possession.CoverageOutside[Side::Visitor][2] = 1;
    p.session.possession.CoverageThree[Side::Visitor][3] = 4;
    p.session.possession.CoverageInside[Side::Visitor][4] = 5;
  }
};

TEST_F(CoverageTest, TermsWeightsAndNormsOfAnInsideCallFromSlotOne) {
  ZQFINDRESULT::CalculateDefenseFactors(p);
  const PossessionState& s = p.session.possession;
  // Own defender 1 and 9; help from outside: 2 x 1.2 -> 2, + 3 x 0.8 -> 4 and 8 x 1.2 -> 10, + 7 x 0.8
  // -> 16; from inside: 4 x 0.6 -> 2 and 6 x 0.6 -> 4.
  EXPECT_EQ(s.CoverageTermSum, (std::array<std::int32_t, 7>{0, 1, 9, 4, 16, 2, 4}));
  EXPECT_EQ(s.CoverageTermWeight, (std::array<std::int32_t, 7>{0, 1, 11, 1, 1, 1, 6}));
  const std::array<double, 7> norms{0, 5.3, 2.7, 15.2, 8.8, 4.9, 5.5};
  for (std::size_t k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(s.CoverageTermNorm[k], norms[k]) << k;
  // The man share at 2013 and no inside game is 0.777: 15 m + 35 (1 - m).
  const double m = 0.001238602 * 2013 - 1.716306;
  EXPECT_NEAR(s.CoverageFactor, 15 * m + 35 * (1 - m), 1e-9);
  EXPECT_NEAR(m, 0.777, 0.001);
  EXPECT_DOUBLE_EQ(s.CoverageAverage, 23.1);
  EXPECT_EQ(p.calibration.CoverageFactorCount, 1);
  EXPECT_EQ(p.calibration.CoverageFactorTotal, 19);
}

TEST_F(CoverageTest, TheAdjustmentMovesAChanceTermByTermRoundedEachTime) {
  ZQFINDRESULT::CalculateDefenseFactors(p);
  // 500 + 4.3 -> 504, - 69.3 -> 435, + 11.2 -> 446, - 7.2 -> 439, + 2.9 -> 442, + 9 -> 451.
  EXPECT_EQ(ZQFINDRESULT::ApplyCoverageAdjustment(p, 500, 1.0), 451);
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  EXPECT_EQ(ZQFINDRESULT::ApplyCoverageAdjustment(p, 500, 1.0), 500);
}

TEST_F(CoverageTest, FastbreakAndZoneUseTheWholeFive) {
  p.session.possession.CourtDefenseTotal[Side::Home] = 30;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  EXPECT_DOUBLE_EQ(p.session.possession.CoverageFactor, 28.5);
  p.session.game.DefenseType[Side::Home] = 2;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  EXPECT_DOUBLE_EQ(p.session.possession.CoverageFactor, (60 + 28.5) / 3);
}

TEST_F(CoverageTest, WithoutABallDefenderEveryDefenderHelps) {
  p.session.possession.BallDefender = 0;
  p.session.game.ShotOption[Side::Visitor][1] = 2;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  EXPECT_EQ(p.session.possession.CoverageTermSum[1], 0);
  EXPECT_EQ(p.session.possession.CoverageTermSum[2], 0);
  // Defender 1 (1 and 9 at "Normal") now helps from outside.
  EXPECT_EQ(p.session.possession.CoverageTermSum[3], 5);
  EXPECT_EQ(p.session.possession.CoverageTermSum[4], 25);
}

TEST_F(CoverageTest, OffTheInsideGridEveryManCountsAlike) {
  for (int d = 1; d <= 5; ++d) player(Side::Visitor, d).RealInsidePct = 25;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  const double m = 0.001238602 * 2013 + (0.019325 - 0.000012571 * 2013) * 25 - 1.716306;
  EXPECT_NEAR(p.session.possession.CoverageFactor, 15 * m + 35 * (1 - m), 1e-9);
  EXPECT_TRUE(std::isfinite(p.session.possession.CoverageFactor));
}

// The inside-share weight of the man at slot 1 by his inside value, the other four at 0 (weight 0.92):
// the ranges 50..60, 70..80 and 90..100 weigh alike throughout; values between the ranges weigh 0.
TEST_F(CoverageTest, InsideShareWeightsFollowTheRangesOfTheTable) {
  struct Case {
    int realInside;
    double weight;
  };
  for (const Case c : {Case{15, 0.92}, Case{30, 0.97}, Case{55, 1.1}, Case{75, 1.14}, Case{95, 1.15},
                       Case{65, 0}, Case{101, 0}}) {
    player(Side::Visitor, 1).RealInsidePct = static_cast<std::uint8_t>(c.realInside);
    ZQFINDRESULT::CalculateDefenseFactors(p);
    const double sum = c.weight + 4 * 0.92;
    double want = 0;
    for (int d = 1; d <= 5; ++d) {
      const double r = d == 1 ? c.realInside : 0;
      const double w = d == 1 ? c.weight : 0.92;
      const double m = 0.001238602 * 2013 + (0.019325 - 0.000012571 * 2013) * r - 1.716306;
      want += (m * d + (1 - m) * (10 - d)) * (5 * w / sum);
    }
    EXPECT_NEAR(p.session.possession.CoverageFactor, want, 1e-9) << c.realInside;
  }
}

TEST_F(CoverageTest, NormsStayWhenTheBallHandlerHasNoSlot) {
  ZQFINDRESULT::CalculateDefenseFactors(p);
  p.session.possession.BallHandlerSlot = 0;
  p.session.game.OffenseCall = OffenseCall::Outside;
  ZQFINDRESULT::CalculateDefenseFactors(p);
  EXPECT_DOUBLE_EQ(p.session.possession.CoverageTermNorm[1], 5.3);
}

}  // namespace
