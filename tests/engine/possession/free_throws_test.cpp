#include "engine/possession/free_throws.h"

#include <gtest/gtest.h>

#include "step_fixture.h"

namespace {

using possession_test::StepTest;

class FreeThrowTest : public StepTest {
 protected:
  FreeThrowTest() {
    const EraYearRecord& era = p.era.EraPro(2016);
    // The ten on court shoot their era's percentage: a shooter keeps his own.
    p.session.possession.CourtEraFtPct[Side::Visitor] = p.session.possession.CourtEraFtPct[Side::Home] =
        era.FTM / static_cast<double>(era.FTA);
    p.session.game.OffenseCall = OffenseCall::Shoot2;
  }
  void shooterLine(int attempts, int makes) {
    StatLine line{};
    line.FreeThrowsAttempted = static_cast<std::int16_t>(attempts);
    line.FreeThrowsMade = static_cast<std::int16_t>(makes);
    setReal(line);
  }
  PlayResult shoot(int roll) {
    script({{roll, 1000}});
    ZQPLAYBYPLAY::ShootFreeThrow(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    return p.session.game.PlayResult;
  }
};

TEST_F(FreeThrowTest, FewRealAttemptsHoldTheBaseChance) {
  struct Case {
    int attempts, makes, chance;
  };
  const Case cases[] = {{0, 0, 500},    {9, 9, 700},    {29, 29, 800},
                        {30, 30, 1000}, {100, 80, 800}, {20, 2, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attempts);
    shooterLine(c.attempts, c.makes);
    EXPECT_EQ(shoot(c.chance), PlayResult::FreeThrowMade);
    EXPECT_EQ(p.session.possession.FreeThrowChance, c.chance);
    if (c.chance < 1000) {
      EXPECT_EQ(shoot(c.chance + 1), PlayResult::FreeThrowMissed);
    }
  }
}

TEST_F(FreeThrowTest, TheAverageHistoricalEraPutsTheEraShooterAt751) {
  const EraYearRecord& era = p.era.EraPro(2016);
  shooterLine(era.TotalFTA, era.TotalFTM);
  p.league.LeagueRules.GameEra = 1;
  shoot(1);
  EXPECT_NEAR(p.session.possession.FreeThrowChance, 751, 1);
}

// A season whose era row holds no free throws gives no percentage to divide by: the shooter shoots
// at the target; a league era set to such a season gives a target of 0.
TEST_F(FreeThrowTest, AnEraWithoutFreeThrowsShootsAtTheTarget) {
  shooterLine(100, 80);
  p.session.possession.ShooterSeasonYear = 2016;
  EraYearRecord& era = p.era.EraPro(2016);
  era.FTA = 0;
  era.FTM = 0;
  p.session.possession.CourtEraFtPct[Side::Visitor] = p.session.possession.CourtEraFtPct[Side::Home] = 0.75;
  shoot(1);
  EXPECT_EQ(p.session.possession.FreeThrowChance, 750);
  p.league.LeagueRules.GameEra = 2;
  p.era.EraPro(1955).FTA = 0;
  p.era.EraPro(1955).FTM = 0;
  EXPECT_EQ(shoot(1), PlayResult::FreeThrowMissed);
  EXPECT_EQ(p.session.possession.FreeThrowChance, 0);
}

TEST_F(FreeThrowTest, WomenAlternateRealityAndAChosenMiss) {
  shooterLine(100, 80);
  p.league.Teams[1].Sex = "W";
  p.league.Teams[2].Sex = "W";
  shoot(1);
  // 800 x 1.03 = 824; x 0.9 = 741.6 -> 742; / 0.9 = 824.4 -> 824.
  EXPECT_EQ(p.session.possession.FreeThrowChance, 824);
  p.league.Teams[1].Sex = "M";
  p.league.Teams[2].Sex = "M";
  p.league.LeagueRules.AlternateReality = 1;
  handler().FormModifier1 = 14;
  shoot(1);
  EXPECT_EQ(p.session.possession.FreeThrowChance, 820);
  handler().FormModifier1 = 6;
  shoot(1);
  EXPECT_EQ(p.session.possession.FreeThrowChance, 780);
  p.session.possession.ForceFreeThrowMiss = true;
  EXPECT_EQ(shoot(1), PlayResult::FreeThrowMissed);
}

TEST_F(FreeThrowTest, TheStreakTurnsOnAChange) {
  shooterLine(100, 80);
  handler().FreeThrowStreak = -4;
  handler().LongFreeThrowStreak = 3;
  shoot(1);
  int streak = handler().FreeThrowStreak;
  EXPECT_EQ(streak, 1);
  handler().FreeThrowStreak = 6;
  shoot(1000);
  streak = handler().FreeThrowStreak;
  int best = handler().LongFreeThrowStreak;
  EXPECT_EQ(streak, -1);
  EXPECT_EQ(best, 3);
  handler().FreeThrowStreak = 3;
  shoot(1);
  best = handler().LongFreeThrowStreak;
  EXPECT_EQ(best, 4);
}

}  // namespace
