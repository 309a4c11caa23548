#include "league/ratings/offense_shooting.h"

#include <gtest/gtest.h>

#include "league/ratings/rating_basis.h"
#include "rating_fixture.h"

namespace {

using zqratings::DefaultScoring;
using zqratings::DefaultShooting;

class OffenseTest : public RatingTest {
 protected:
  // An era whose usage is only shots and trips to the line: 80 attempts and 20 fouls a game, one trip
  // per foul, so an average player uses 20 a game.
  void PlainUsageEra(int year) {
    EraYearRecord& e = pro(year);
    e.FGA = 80, e.PF = 20, e.FTA = 20;
    e.Reb = 0, e.TO = 0, e.OffReb = 0, e.FGM = 0;
  }
  // Ten games' minutes, 150 shots and 50 free throws: 20 a game.
  void AveragePlayer(int year) {
    player().BaseYear = static_cast<std::int16_t>(year);
    real().Minutes = 480, real().FieldGoalsAttempted = 150, real().FreeThrowsAttempted = 50;
  }
};

TEST_F(OffenseTest, AnEraAveragePlayerRatesFiftyAndMoreBefore1952) {
  for (auto [year, expected] : {std::pair{1990, 50}, {1950, 65}}) {
    PlainUsageEra(year);
    AveragePlayer(year);
    DefaultScoring(p, kSlot, kPlace);
    EXPECT_EQ(player().OffenseRating, expected) << year;
    EXPECT_EQ(p.ratings.RatingYear, year);
  }
}

TEST_F(OffenseTest, AWomanIsMeasuredWithHerFactorsPer40Minutes) {
  // The era's rebounds, turnovers and made shots do not count for women; attempts count 0.79, fouls 0.92:
  // (100 x 0.79 + 25 x 0.92) / 5 = 20.4 a game.
  EraYearRecord& e = pro();
  e.FGA = 100, e.PF = 25, e.FTA = 25, e.Reb = 40, e.TO = 15, e.OffReb = 12, e.FGM = 45;
  player().Sex.set("W");
  zqratings::SetCallerFactors(p.ratings, player());
  EXPECT_DOUBLE_EQ(p.ratings.TwoPointPctFactor, 0.95);
  EXPECT_DOUBLE_EQ(p.ratings.ThreePointPctFactor, 0.94);
  // 204 used in 400 minutes: 20.4 in a game of 40.
  real().Minutes = 400, real().FieldGoalsAttempted = 150, real().FreeThrowsAttempted = 54;
  DefaultScoring(p, kSlot, kPlace);
  EXPECT_EQ(player().OffenseRating, 50);
}

TEST_F(OffenseTest, OnACollegeTeamPointsPer40MinutesCountWithNoUpperLimit) {
  team().TeamType.set("C");
  for (auto [made, expected] : {std::pair{15, 60}, {30, 120}}) {
    real().Minutes = 40, real().FieldGoalsMade = static_cast<std::int16_t>(made);
    DefaultScoring(p, kSlot, kPlace);
    EXPECT_EQ(player().OffenseRating, expected);
  }
}

TEST_F(OffenseTest, ASeasonOutsideTheEraOrAnEraWithoutFreeThrowsLeavesTheRating) {
  AveragePlayer(kYear);
  player().OffenseRating = 42;
  pro().FTA = 0;
  DefaultScoring(p, kSlot, kPlace);
  EXPECT_EQ(player().OffenseRating, 42);
  player().BaseYear = 2060;
  DefaultScoring(p, kSlot, kPlace);
  EXPECT_EQ(player().OffenseRating, 42);
}

class ShootingTest : public RatingTest {
 protected:
  ShootingTest() {
    real().Minutes = 2000, real().FieldGoalsAttempted = 800, real().FieldGoalsMade = 380;
    real().FreeThrowsAttempted = 200, real().FreeThrowsMade = 150, real().Assists = 200;
    player().OffenseRating = 60;
    player().RealInsidePct = 30;
  }
};

TEST_F(ShootingTest, ThreePointSelection) {
  struct Case {
    float eraAttempts;
    std::int16_t attempts, made;
    int expected;
  };
  // An era of at most 5 attempts a game gives 0; a single make in 3 attempts still 1; fewer than 10
  // attempts at most 3, however good.
  for (const Case c : {Case{5, 100, 40, 0}, Case{10, 3, 1, 1}, Case{10, 9, 6, 3}}) {
    pro().ThreePA = c.eraAttempts;
    real().ThreesAttempted = c.attempts, real().ThreesMade = c.made;
    DefaultShooting(p, kSlot, kPlace);
    EXPECT_EQ(player().ThreeRating, c.expected) << c.attempts;
  }
}

TEST_F(ShootingTest, OutsideSelectionOfAPlayerWhoPlaysAlmostOnlyInside) {
  // A poor free-throw shooter computes 0: all inside (100) stays 0, 95 becomes 10, so 1.
  real().FreeThrowsAttempted = 100, real().FreeThrowsMade = 10;
  for (auto [inside, expected] : {std::pair{100, 0}, {95, 1}}) {
    player().RealInsidePct = static_cast<std::uint8_t>(inside);
    DefaultShooting(p, kSlot, kPlace);
    EXPECT_EQ(player().OutsideRating, expected) << inside;
  }
}

TEST_F(ShootingTest, NoOffenseGivesNoDrivesOrFastBreaks) {
  player().OffenseRating = 0;
  DefaultShooting(p, kSlot, kPlace);
  EXPECT_EQ(player().DriveRating, 0);
  EXPECT_EQ(player().FastbreakRating, 0);
}

TEST_F(ShootingTest, FewMinutesCapEverySelectionAtFive) {
  // A fine shooter with a big part in the offense, once with a full season and once with 150 minutes.
  player().OffenseRating = 100;
  player().RealInsidePct = 0;
  real().ThreesAttempted = 300, real().ThreesMade = 140, real().Assists = 600;
  DefaultShooting(p, kSlot, kPlace);
  EXPECT_GT(player().ThreeRating, 5);
  EXPECT_GT(player().DriveRating, 5);
  real().Minutes = 150;
  DefaultShooting(p, kSlot, kPlace);
  for (int rating : {player().ThreeRating, player().OutsideRating, player().InsideRating,
                     player().FastbreakRating, player().DriveRating}) {
    EXPECT_LE(rating, 5);
  }
}

TEST_F(ShootingTest, MissingDataOnlyKeepsEveryShootingRatingOfAPlayerWithOne) {
  p.ratings.MissingDataCheck = true;
  player().FastbreakRating = 2;
  player().ExtraShootingRating = 0;
  DefaultShooting(p, kSlot, kPlace);
  EXPECT_EQ(player().FastbreakRating, 2);
  EXPECT_EQ(player().ExtraShootingRating, 0);
  EXPECT_EQ(player().InsideRating, 0);
  player().FastbreakRating = 0;
  DefaultShooting(p, kSlot, kPlace);
  EXPECT_GT(player().ExtraShootingRating, 0);
}

TEST_F(ShootingTest, FreeThrowsAtTheEraRateRateFive) {
  // 150 of 199 against the era's 21 of 29: the same rate.
  pro().FTM = 21, pro().FTA = 28;
  real().FreeThrowsAttempted = 199, real().FreeThrowsMade = 150;
  DefaultShooting(p, kSlot, kPlace);
  EXPECT_EQ(player().ExtraShootingRating, 5);
}

}  // namespace
