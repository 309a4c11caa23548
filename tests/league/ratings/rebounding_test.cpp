#include "league/ratings/rebounding.h"

#include <gtest/gtest.h>

#include "rating_fixture.h"

namespace {

using zqratings::DefaultRebounding;

class ReboundingTest : public RatingTest {
 protected:
  // A team that takes 0.7 of the rebounds at its defensive end: 2100 of 3000.
  void SetTeam() {
    team().RealTotals[1].Rebounds = 3000, team().RealTotals[1].OffensiveRebounds = 900;
    team().RealTotals[2].Rebounds = 3000, team().RealTotals[2].OffensiveRebounds = 900;
  }
};

TEST_F(ReboundingTest, ACollegePlayerIsMeasuredAgainstFixedRates) {
  // 160 / 1001 / 0.12 x 4.5 = 5.994 and 80 / 1001 / 0.06 x 2.25 = 2.997.
  player().PlayerType.set("C");
  real().Minutes = 1000, real().Rebounds = 240, real().OffensiveRebounds = 80;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, 6);
  EXPECT_EQ(player().OffReboundRating, 3);
}

TEST_F(ReboundingTest, AProAtHisTeamsRateGetsTheTeamsShareOfTheEraSplit) {
  // His defensive rebounds a minute equal the team's over 82 x 48.5 x 5 minutes: 67.5 x 0.7 = 47.25.
  SetTeam();
  real().Minutes = 19884, real().Rebounds = 2100;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, 5);
}

TEST_F(ReboundingTest, FewerThan150MinutesCapDefenseAt7AndOffenseAt4) {
  SetTeam();
  real().Rebounds = 200, real().OffensiveRebounds = 100;
  for (auto [minutes, capped] : {std::pair{149, true}, {150, false}}) {
    real().Minutes = static_cast<std::int16_t>(minutes);
    DefaultRebounding(p, kSlot, kPlace);
    EXPECT_EQ(player().DefReboundRating == 7, capped) << minutes;
    EXPECT_EQ(player().OffReboundRating == 4, capped) << minutes;
  }
}

TEST_F(ReboundingTest, ATeamWithoutTotalsOrAFictionalPlayerUsesTheEraSeason) {
  real().Minutes = 2000, real().Rebounds = 500, real().OffensiveRebounds = 150;
  DefaultRebounding(p, kSlot, kPlace);
  const int defense = player().DefReboundRating, offense = player().OffReboundRating;
  // The era's season totals as the team's.
  team().RealTotals[1].Rebounds = team().RealTotals[2].Rebounds = 43 * 82;
  team().RealTotals[1].OffensiveRebounds = team().RealTotals[2].OffensiveRebounds = 1009;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, defense);
  SetTeam();
  team().RealTotals[1].Rebounds = 9000;
  p.ratings.FictionalPlayerMode = true;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, defense);
  EXPECT_EQ(player().OffReboundRating, offense);
}

TEST_F(ReboundingTest, OpponentsLineWithoutReboundsTakesTheErasSeasonTotal) {
  // 250 offensive rebounds in 2000 minutes against a team's 900 in 82 x 48.5 x 5 minutes: 2.7605 times
  // the team's rate. The offensive chances are the opponents' defensive rebounds plus the team's 900:
  // with 3000 - 900 of them the factor is 900 / 3000 x 67.5 = 20.25 and the value 55.9 (6); opponents'
  // rebounds of 0 are the era's 82 x 43 = 3526, 900 / 3526 x 67.5 = 17.23, and the value 47.6 (5).
  SetTeam();
  real().Minutes = 2000, real().Rebounds = 600, real().OffensiveRebounds = 250;
  for (auto [opponentsRebounds, expected] : {std::pair{3000, 6}, {3526, 5}, {0, 5}}) {
    team().RealTotals[2].Rebounds = static_cast<std::int16_t>(opponentsRebounds);
    player().OffReboundRating = 0;
    DefaultRebounding(p, kSlot, kPlace);
    EXPECT_EQ(player().OffReboundRating, expected) << opponentsRebounds;
  }
}

TEST_F(ReboundingTest, MissingDataOnlyNeedsBothRatingsEmpty) {
  p.ratings.MissingDataCheck = true;
  player().OffReboundRating = 3;
  real().Minutes = 2000, real().Rebounds = 500;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, 0);
  EXPECT_EQ(player().OffReboundRating, 3);
}

TEST_F(ReboundingTest, ATeamWithoutDefensiveReboundsLeavesThatRating) {
  SetTeam();
  team().RealTotals[1].OffensiveRebounds = 3000;
  player().DefReboundRating = 6;
  real().Minutes = 2000, real().Rebounds = 500, real().OffensiveRebounds = 100;
  DefaultRebounding(p, kSlot, kPlace);
  EXPECT_EQ(player().DefReboundRating, 6);
  EXPECT_GT(player().OffReboundRating, 0);
}

}  // namespace
