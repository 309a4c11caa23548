#include <gtest/gtest.h>

#include <cmath>

#include "base/numtext.h"
#include "engine/possession/find_result.h"
#include "step_fixture.h"

namespace {

using possession_test::StepTest;

class TwoPointTest : public StepTest {
 protected:
  TwoPointTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
    StatLine line{};
    line.Games = 82;
    line.Minutes = 2800;
    line.FieldGoalsAttempted = 1200;
    line.FieldGoalsMade = 560;
    line.ThreesAttempted = 200;
    line.ThreesMade = 70;
    setReal(line);
  }
  // Gives the shooter exactly the two-point percentage of his era.
  void shootAtTheEra() {
    const EraYearRecord& era = p.era.EraPro(2016);
    const double e = (era.FGM - era.ThreePM) / (era.FGA - era.ThreePA);
    p.teamSlots.ShootingForm[Side::Visitor][1] = e - (560 - 70) / (1200 - 200 + 1.0);
  }
  int chance() {
    ZQFINDRESULT::CalculateTwoPointChance(p);
    return p.session.possession.TwoPointChance;
  }
  // The chance before the tactical adjustment of its last stage.
  int chanceBeforeAdjustment() { return chance() - p.session.possession.TwoPointAdjustment; }
};

TEST_F(TwoPointTest, WithoutCoverageTheRunEndsBeforeTheCoverageSteps) {
  shootAtTheEra();
  p.league.LeagueRules.GameEra = 1;
  p.session.possession.TwoPointAdjustment = 77;
  script({{2, 5}, {1, 50}, {1, 10}});
  // The shooter at the era's level under the average historical era: 455 - 7.
  EXPECT_EQ(chance(), 448);
  EXPECT_EQ(p.session.possession.TwoPointAdjustment, 77);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.calibration.ShotTypeAttempts, (std::array<std::int32_t, 10>{}));

  p.league.LeagueRules.GameEra = 3;
  const EraYearRecord& sixties = p.era.EraPro(1965);
  EXPECT_EQ(chance(), numtext::CLng(sixties.FGM / static_cast<double>(sixties.FGA) * 1000) - 7);
}

TEST_F(TwoPointTest, AFewAttemptsHoldTheChanceWithin200And500) {
  StatLine line{};
  line.FieldGoalsAttempted = 10;
  line.FieldGoalsMade = 9;
  setReal(line);
  EXPECT_EQ(chance(), 500);
  line.FieldGoalsMade = 0;
  setReal(line);
  EXPECT_EQ(chance(), 200);
}

TEST_F(TwoPointTest, DrawsAreMadeEvenWhenTheirBlocksDoNotApply) {
  p.session.possession.CoverageFactor = 20;
  p.session.possession.CoverageAverage = 23.1;
  p.session.possession.WhatIfMode = 1;
  p.session.game.Period = 4;
  auto before = draws();
  chance();
  EXPECT_EQ(draws() - before, 4u);  // the season roll, both real-against-replay rolls, the clutch roll
  p.session.possession.WhatIfMode = 0;
  p.session.game.Score[Side::Visitor] = 50;
  p.session.game.Score[Side::Home] = 40;
  // In the last period the score rolls follow: 10 > 15 + d2 fails, 10 < -15 - d3 fails, 10 >= 3 + d4.
  script({{5, 5}, {1, 10}, {1, 10}, {1, 6}, {50, 50}, {10, 10}, {3000, 3000}});
  chance();
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(TwoPointTest, QuickShotsAtFiveTenthsTakeTheFactorFiveTimes) {
  p.session.possession.CoverageFactor = 20;
  p.session.possession.CoverageAverage = 23.1;
  p.session.game.GameClock = 5;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  const int plain = chanceBeforeAdjustment();
  p.session.possession.QuickShot[Side::Visitor] = 1;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  int expected = plain;
  for (int i = 0; i < 5; ++i) expected = numtext::CLng(expected * 0.9);
  EXPECT_EQ(chanceBeforeAdjustment(), expected);
}

TEST_F(TwoPointTest, RealShootingAboveTheReplayIsWorthAtMost75) {
  p.session.possession.CoverageFactor = 20;
  p.session.possession.CoverageAverage = 23.1;
  StatLine replay{};
  replay.FieldGoalsAttempted = 300;
  replay.FieldGoalsMade = 100;  // 0.33 against 0.49 in reality
  handler().Stats[kReplaySet] = replay;
  p.session.possession.MixedSeasonGame = 1;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  const int mixed = chanceBeforeAdjustment();
  p.session.possession.MixedSeasonGame = 0;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  EXPECT_EQ(chanceBeforeAdjustment() - mixed, 75);
}

TEST_F(TwoPointTest, HomeCourtAndTheFinalFloor) {
  p.session.possession.CoverageFactor = 20;
  p.session.possession.CoverageAverage = 23.1;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  const int neutral = chanceBeforeAdjustment();
  p.session.possession.NeutralCourt = false;
  script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
  EXPECT_EQ(chanceBeforeAdjustment(), neutral - 9);
  // A tactical adjustment far below the chance leaves 0.
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.possession.DoubleTeamOutside[Side::Visitor][1] = 1;
  handler().OutsideRating = 0;
  handler().OffenseRating = 0;
  p.session.possession.BallCoverage = 5;
  p.session.game.DefenseHelp[Side::Home] = 4;
  p.session.possession.CourtRatingTotal[Side::Visitor] = 0;
  p.session.possession.CoverageFactor = 100;
  EXPECT_EQ(chance(), 0);
}

class ThreePointTest : public StepTest {
 protected:
  ThreePointTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
    p.session.game.OffenseCall = OffenseCall::Three;
    p.session.possession.ShotKind = ShotKinds::Three;
    p.session.possession.SlotOpenStatus[1] = 3;
    handler().ThreeRating = 5;
    StatLine line{};
    line.Games = 82;
    line.Minutes = 2800;
    line.FieldGoalsAttempted = 1200;
    line.FieldGoalsMade = 560;
    line.ThreesAttempted = 400;
    line.ThreesMade = 140;
    setReal(line);
    p.session.possession.CourtEraThreePct[Side::Visitor] = p.session.possession.CourtEraThreePct[Side::Home] =
        0.36;
  }
  void shootAtTheEra() {
    const EraYearRecord& era = p.era.EraPro(2016);
    p.teamSlots.ShootingForm[Side::Visitor][1] = era.ThreePM / (era.ThreePA + 0.1) - 140 / 400.1;
  }
  int chance() {
    ZQFINDRESULT::CalculateThreePointChance(p);
    return p.session.possession.ThreePointChance;
  }
};

TEST_F(ThreePointTest, TheEraShooterUnderTheAverageHistoricalEra) {
  shootAtTheEra();
  p.league.LeagueRules.GameEra = 1;
  // 351 + 10 = 361, x 0.97 = 350, + 5 (no heave), + 10 (open), + 5.
  const auto before = draws();
  EXPECT_EQ(chance(), 370);
  EXPECT_EQ(draws() - before, 3u);
  EXPECT_EQ(p.calibration.ShotTypeAttempts[5], 1);
}

TEST_F(ThreePointTest, AModernShooterWithFewAttemptsIsHalvedAndCapped) {
  StatLine line = real();
  line.ThreesAttempted = 5;
  line.ThreesMade = 5;
  setReal(line);
  // 1000 x 5 / 5.1 = 980, + 10 = 990; halved and held at 250; x 0.97 = 242.5 -> 242; + 5 + 10 + 5.
  EXPECT_EQ(chance(), 262);
  line.ThreesAttempted = 0;
  line.ThreesMade = 0;
  setReal(line);
  EXPECT_EQ(chance(), 20);
}

TEST_F(ThreePointTest, TheBlendedEraAddsHalfTheEraGapAndCapsAt200AboveTheShooter) {
  p.session.possession.CourtEraThreePct[Side::Home] = 0.40;  // the defense's era shot better
  // 1000 x 140 / 400.1 = 349.9 + 20 = 370 -> 370, + 10 = 380; x 0.97 = 368.6 -> 369; + 5 + 10 + 5.
  EXPECT_EQ(chance(), 389);
  p.session.possession.CourtEraThreePct[Side::Home] = 0.36 + 0.5;  // + 250 is held to + 200
  // min(349.9 + 250 + 10, 349.9 + 200) = 549.9 -> 550; x 0.97 = 533.5 -> 534 (even); + 20.
  EXPECT_EQ(chance(), 554);
}

TEST_F(ThreePointTest, AHeaveIsCutToThreeTenthsWithoutTheFive) {
  p.session.possession.LastSecondShot = 1;
  // 349.9 + 10 = 360 -> 360; x 0.97 = 349.2 -> 349; x 0.3 = 104.7 -> 105; + 10 + 5.
  EXPECT_EQ(chance(), 120);
}

TEST_F(ThreePointTest, ASeasonWithoutThreesTakesTheEraPercentageFromTheBaseYear) {
  p.session.possession.ShooterSeasonYear = 1960;
  handler().BaseYear = 1960;
  p.session.possession.CourtEraThreePct[Side::Visitor] = p.session.possession.CourtEraThreePct[Side::Home] =
      0;
  chance();
  EXPECT_DOUBLE_EQ(p.session.possession.CourtEraThreePct[Side::Visitor], 0.271);
  EXPECT_DOUBLE_EQ(p.session.possession.CourtEraThreePct[Side::Home], 0.271);
}

TEST_F(ThreePointTest, TheMakersSwitchLeavesOutTheCoverageParts) {
  p.session.possession.CoverageFactor = 20;
  p.session.possession.CoverageAverage = 23.1;  // the overall part adds 17.05 -> 17
  const int both = chance();
  p.session.possession.TestToolsFrameVisible = true;
  p.session.possession.DefenseRatingsCheck = 0;
  EXPECT_EQ(chance(), both - 17);
  p.session.possession.DefenseRatingsCheck = 1;
  EXPECT_EQ(chance(), both);
}

}  // namespace
