#include "league/ratings/estimates_clutch_dunk.h"

#include <gtest/gtest.h>

#include "rating_fixture.h"

namespace {

using namespace zqratings;

class EstimatesTest : public RatingTest {};

TEST_F(EstimatesTest, TurnoversOfSeasonsBefore1973FromAttemptsAndAssists) {
  for (auto [year, expected] : {std::pair{1971, 227}, {1967, 240}, {1962, 253}, {1955, 269}, {1973, 55}}) {
    player().BaseYear = static_cast<std::int16_t>(year);
    real().FieldGoalsAttempted = 1000, real().Assists = 300, real().Turnovers = 55;
    DefaultTurnovers(p, kSlot, kPlace);
    EXPECT_EQ(+real().Turnovers, expected) << year;
  }
}

TEST_F(EstimatesTest, RecordedTotalsStayWithMissingDataOnlyAndCollegeTeamsGetNone) {
  player().BaseYear = 1965;
  real().FieldGoalsAttempted = 1000, real().Assists = 300, real().Turnovers = 12;
  real().Minutes = 2500, real().Steals = 0;
  p.ratings.MissingDataCheck = true;
  DefaultTurnovers(p, kSlot, kPlace);
  EXPECT_EQ(+real().Turnovers, 12);
  p.ratings.MissingDataCheck = false;
  team().TeamType.set("C");
  DefaultTurnovers(p, kSlot, kPlace);
  DefaultSteals(p, kSlot, kPlace);
  DefaultBlockedShots(p, kSlot, kPlace);
  EXPECT_EQ(+real().Turnovers, 12);
  EXPECT_EQ(+real().Steals, 0);
  EXPECT_EQ(+real().BlockedShots, 0);
}

TEST_F(EstimatesTest, StealsFromTheTeamsRateMovedByPosition) {
  // 700 team steals in 82 games: 0.0352 a player-minute; a point guard adds 0.03. A center's rate falls
  // to the floor of 0.01.
  team().RealTotals[1].Steals = 700;
  real().Minutes = 2500;
  for (auto [position, expected] : {std::pair{1, 163}, {5, 25}}) {
    player().PrimaryPosition = static_cast<std::uint8_t>(position);
    DefaultSteals(p, kSlot, kPlace);
    EXPECT_EQ(+real().Steals, expected) << position;
  }
}

TEST_F(EstimatesTest, BlocksOfACenterGrowWithHisHeight) {
  // The era's 5 blocks a game: 5 / 48 / 5 a player-minute, times 2.2, 2.8 or 3.5 by height.
  player().PrimaryPosition = 5;
  real().Minutes = 4800;
  for (auto [inches, expected] : {std::pair{79, 220}, {82, 280}, {85, 350}}) {
    player().HeightFeet = static_cast<std::uint8_t>(inches / 12);
    player().HeightInches = static_cast<std::uint8_t>(inches % 12);
    DefaultBlockedShots(p, kSlot, kPlace);
    EXPECT_EQ(+real().BlockedShots, expected) << inches;
  }
}

TEST_F(EstimatesTest, ABoostedCenterOnHisTeamBlocksHalfAsManyAgain) {
  // An 82-inch center: 5 / 48 / 5 x 2.8 a player-minute, 280 in 4800 minutes; x 1.5 gives 420. The
  // boost needs his full name, his team's name and the center's position.
  const BlockedShotsBoost boosts[] = {{"Ann Tall", "Riverton"}};
  player().FirstName.set("Ann");
  player().LastName.set("Tall");
  player().HeightFeet = 6, player().HeightInches = 10;
  real().Minutes = 4800;
  struct Case {
    const char* city;
    int position;
    int expected;
  };
  for (const Case c : {Case{"Riverton", 5, 420}, Case{"Lakeside", 5, 280}, Case{"Riverton", 4, 120}}) {
    team().City.set(c.city);
    player().PrimaryPosition = static_cast<std::uint8_t>(c.position);
    real().BlockedShots = 0;
    DefaultBlockedShots(p, kSlot, kPlace, boosts);
    EXPECT_EQ(+real().BlockedShots, c.expected) << c.city << " " << c.position;
  }
  // The built-in list boosts no one.
  team().City.set("Riverton");
  player().PrimaryPosition = 5;
  DefaultBlockedShots(p, kSlot, kPlace);
  EXPECT_EQ(+real().BlockedShots, 280);
}

TEST_F(EstimatesTest, AnEraWithoutGamesLeavesTheTeamBasedEstimate) {
  team().RealTotals[1].Steals = 700;
  pro().GamesPerTeam = 0;
  real().Minutes = 2500, real().Steals = 17;
  DefaultSteals(p, kSlot, kPlace);
  EXPECT_EQ(+real().Steals, 17);
}

TEST(BlockedShotsBoost, TheBuiltInListIsEmptyAndAListMatchesFullNameAndTeam) {
  EXPECT_TRUE(BuiltInBlockedShotsBoosts().empty());
  const BlockedShotsBoost boosts[] = {{"Ann Tall", "Riverton"}};
  PlayerRecord player{};
  player.FirstName.set("Ann");
  player.LastName.set("Tall");
  EXPECT_TRUE(HasBlockedShotsBoost(player, "Riverton", boosts));
  EXPECT_FALSE(HasBlockedShotsBoost(player, "Lakeside", boosts));
  player.LastName.set("Tallis");
  EXPECT_FALSE(HasBlockedShotsBoost(player, "Riverton", boosts));
}

class ClutchDunkTest : public RatingTest {};

TEST_F(ClutchDunkTest, ClutchScalesTheOffenseByMinutesAndAge) {
  player().OffenseRating = 75;
  real().Games = 79, real().Minutes = 2800;  // 35 a game
  for (auto [age, expected] : {std::pair{31, 9}, {18, 8}, {19, 7}, {40, 10}}) {
    player().Age = static_cast<std::uint8_t>(age);
    DefaultClutch(p, kSlot, kPlace);
    EXPECT_EQ(player().ClutchRating, expected) << age;
  }
}

TEST_F(ClutchDunkTest, DunkFromHeightAgeThreesAndBlocks) {
  struct Case {
    int inches, age;
    std::int16_t attempts, threes, blocks;
    int expected;
  };
  for (const Case c : {Case{78, 28, 0, 0, 0, 3}, Case{84, 24, 0, 0, 0, 10}, Case{75, 20, 0, 0, 0, 0},
                       Case{78, 14, 0, 0, 0, 3}, Case{80, 28, 100, 50, 0, 2}, Case{78, 28, 0, 0, 200, 5}}) {
    player().HeightFeet = static_cast<std::uint8_t>(c.inches / 12);
    player().HeightInches = static_cast<std::uint8_t>(c.inches % 12);
    player().Age = static_cast<std::uint8_t>(c.age);
    real().Minutes = 2000, real().FieldGoalsAttempted = c.attempts, real().ThreesAttempted = c.threes;
    real().BlockedShots = c.blocks;
    DefaultDunk(p, kSlot, kPlace);
    EXPECT_EQ(player().DunkRating, c.expected) << c.inches << " " << c.age;
  }
}

}  // namespace
