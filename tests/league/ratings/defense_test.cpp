#include "league/ratings/defense.h"

#include <gtest/gtest.h>

#include <string_view>

#include "rating_fixture.h"

namespace {

using namespace zqratings;

class DefenseTest : public RatingTest {
 protected:
  void Height(int inches) {
    player().HeightFeet = static_cast<std::uint8_t>(inches / 12);
    player().HeightInches = static_cast<std::uint8_t>(inches % 12);
  }
  // A team whose opponents shot and lost the ball at the era's rates and whose own steals and blocks
  // were the era's: 8 and 5 a game in 82 games.
  void EraTeam() {
    team().RealTotals[2].FieldGoalsAttempted = 8500, team().RealTotals[2].FieldGoalsMade = 4000;
    team().RealTotals[2].Turnovers = 1500;
    team().RealTotals[1].Steals = 656, team().RealTotals[1].BlockedShots = 410;
  }
  int Man() { return player().BaseManDefense; }
  int Force() { return player().ForceTurnoverRating; }
  int Inside() { return player().BaseInsideDefense; }
};

TEST_F(DefenseTest, OnACollegeOlympicOrWomensTeamEveryRatingStartsAtFive) {
  // No steals or blocks in 5 minutes a game: man 5 - 1 - 1, force 2, inside 2 less 2 without inside play.
  real().Games = 20, real().Minutes = 100;
  for (auto [type, sex] : {std::pair{"C", "M"}, {"O", "M"}, {"P", "W"}}) {
    team().TeamType.set(type);
    team().Sex.set(sex);
    for (auto [inside, expected] : {std::pair{0, 0}, {20, 1}, {30, 2}}) {
      player().RealInsidePct = static_cast<std::uint8_t>(inside);
      DefaultDefense(p, kSlot, kPlace);
      EXPECT_EQ(Man(), 3) << type << sex;
      EXPECT_EQ(Force(), 2);
      EXPECT_EQ(Inside(), expected) << inside;
    }
  }
}

TEST_F(DefenseTest, AProAtTheEraAndTeamRatesGetsFiveAndShortPlayersLoseInside) {
  EraTeam();
  player().PrimaryPosition = 3;
  real().Games = 79, real().Minutes = 2399, real().BlockedShots = 50, real().Steals = 80;
  for (auto [inches, inside] : {std::pair{80, 5}, {78, 3}, {75, 1}}) {
    Height(inches);
    DefaultDefense(p, kSlot, kPlace);
    EXPECT_EQ(Man(), 5);
    EXPECT_EQ(Force(), 5);
    EXPECT_EQ(Inside(), inside) << inches;
  }
  // The derived ratings follow the new base ratings.
  EXPECT_EQ(player().DefenseMarker, 99);
  EXPECT_GT(player().ManDefense, 0);
}

TEST_F(DefenseTest, ASeasonOfMoreThan136GamesIsComputedWide) {
  // 200 games of 240 player-minutes pass 32,767.
  pro().GamesPerTeam = 200;
  team().RealTotals[2].FieldGoalsAttempted = 17000, team().RealTotals[2].FieldGoalsMade = 8000;
  team().RealTotals[2].Turnovers = 3000;
  team().RealTotals[1].Steals = 1600, team().RealTotals[1].BlockedShots = 1000;
  Height(80);
  real().Games = 79, real().Minutes = 2399, real().BlockedShots = 50, real().Steals = 80;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 5);
  EXPECT_EQ(Force(), 5);
  EXPECT_EQ(Inside(), 5);
}

TEST_F(DefenseTest, AProWithFewMinutesKeepsTheTeamsValues) {
  // Opponents shooting 0.03 below the era: 60, so 6, whatever his own figures.
  EraTeam();
  team().RealTotals[2].FieldGoalsMade = 3745;
  Height(80);
  real().Games = 10, real().Minutes = 100, real().Steals = 40, real().BlockedShots = 40;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 6);
  EXPECT_EQ(Force(), 5);
  EXPECT_EQ(Inside(), 6);
}

TEST_F(DefenseTest, MissingDataOnlyKeepsEverythingButAFictionalPlayerIsRatedOnTheEra) {
  p.ratings.MissingDataCheck = true;
  player().ForceTurnoverRating = 4;
  player().ManDefense = 7;
  Height(80);
  real().Games = 10, real().Minutes = 100;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 0);
  EXPECT_EQ(Force(), 4);
  EXPECT_EQ(player().ManDefense, 7);
  // Team figures far from the era's do not count for a fictional player.
  team().RealTotals[2].FieldGoalsAttempted = 100, team().RealTotals[2].FieldGoalsMade = 10;
  p.ratings.FictionalPlayerMode = true;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 5);
  EXPECT_EQ(Force(), 5);
}

TEST_F(DefenseTest, AnEraWithoutShotsOrATeamWithoutBlocksLeavesTheRatings) {
  EraTeam();
  Height(80);
  real().Games = 79, real().Minutes = 2399, real().BlockedShots = 50, real().Steals = 80;
  player().BaseManDefense = 4, player().BaseInsideDefense = 4, player().ForceTurnoverRating = 4;
  pro().FGA = 0;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 4);
  FillEra(pro());
  pro().Blk = 0;
  team().RealTotals[1].BlockedShots = 0;
  DefaultDefense(p, kSlot, kPlace);
  EXPECT_EQ(Man(), 4);
  EXPECT_EQ(Inside(), 4);
  EXPECT_EQ(Force(), 5);
}

TEST_F(DefenseTest, ANamedStopperGetsTheBestDefenseAndTheBuiltInListIsEmpty) {
  EXPECT_TRUE(BuiltInDefenseStoppers().empty());
  const std::string_view stoppers[] = {"Bo Guard"};
  player().FirstName.set("Bo");
  player().LastName.set("Guard");
  EXPECT_TRUE(ApplyDefenseStopper(player(), stoppers));
  EXPECT_EQ(Man(), 10);
  EXPECT_EQ(Inside(), 10);
  EXPECT_EQ(Force(), 9);
  player().LastName.set("Guardo");
  EXPECT_FALSE(ApplyDefenseStopper(player(), stoppers));
}

}  // namespace
