#include "league/ratings/real_inside.h"

#include <gtest/gtest.h>

#include "rating_fixture.h"

namespace {

using zqratings::DefaultRealInside;

class RealInsideTest : public RatingTest {
 protected:
  RealInsideTest() { real().Minutes = 999; }
  void Positions(int primary, int secondary) {
    player().PrimaryPosition = static_cast<std::uint8_t>(primary);
    player().SecondaryPosition = static_cast<std::uint8_t>(secondary);
  }
};

TEST_F(RealInsideTest, ACenterAtTheEraReboundRateLosesTenForFreeThrowsLikeTheEras) {
  // 30 offensive rebounds in 1000 minutes equal the era's 12.3 / 5 / 82: 70 + 35, then 90, then 80.
  Positions(5, 0);
  real().OffensiveRebounds = 30;
  real().FreeThrowsAttempted = 99, real().FreeThrowsMade = 72;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 80);
}

TEST_F(RealInsideTest, PositionLimits) {
  // A point guard never above 20; a power forward never below 50, even with many assists.
  Positions(1, 5);
  real().OffensiveRebounds = 200;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 20);
  Positions(4, 0);
  real().OffensiveRebounds = 0, real().Assists = 500;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 50);
}

TEST_F(RealInsideTest, OnACollegeTeamOnlyPositionsAndAssistsCount) {
  team().TeamType.set("C");
  struct Case {
    int primary, secondary;
    std::int16_t assists;
    int expected;
  };
  // The secondary bonus depends on the primary position; 0.09 assists a minute cost 20, with no
  // position floor.
  for (const Case c : {Case{2, 3, 0, 10}, Case{3, 3, 0, 30}, Case{5, 0, 90, 50}, Case{5, 0, 180, 30}}) {
    Positions(c.primary, c.secondary);
    real().Assists = c.assists;
    DefaultRealInside(p, kSlot, kPlace);
    EXPECT_EQ(player().RealInsidePct, c.expected) << c.primary << c.secondary << c.assists;
  }
}

TEST_F(RealInsideTest, MissingDataOnlyKeepsTheValueAndTheRatingYear) {
  p.ratings.MissingDataCheck = true;
  p.ratings.RatingYear = 1971;
  player().RealInsidePct = 30;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 30);
  EXPECT_EQ(p.ratings.RatingYear, 1971);
  player().RealInsidePct = 0;
  Positions(5, 0);
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 70);
  EXPECT_EQ(p.ratings.RatingYear, kYear);
}

TEST_F(RealInsideTest, AnEraWithoutGamesOrAssistsLeavesTheValue) {
  Positions(5, 0);
  player().RealInsidePct = 40;
  pro().GamesPerTeam = 0;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 40);
  pro().GamesPerTeam = 82, pro().Ast = 0;
  DefaultRealInside(p, kSlot, kPlace);
  EXPECT_EQ(player().RealInsidePct, 40);
}

}  // namespace
