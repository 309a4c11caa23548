#include "league/ratings/passing_personal.h"

#include <gtest/gtest.h>

#include "league/ratings/rating_basis.h"
#include "rating_fixture.h"

namespace {

using namespace zqratings;

class PassingTest : public RatingTest {
 protected:
  PassingTest() { real().Minutes = 999; }
};

TEST_F(PassingTest, AssistsPerMinuteAgainstTheEra) {
  struct Case {
    const char* teamType;
    std::int16_t assists, minutes;
    int expected;
  };
  // The era gives 0.1 assists a player-minute: that rate is 36, so 4. On a college team 0.09 is the
  // rate, with no limit: 0.2 gives 8 and 0.3 gives 12. Under 150 minutes no more than 7.
  for (const Case c :
       {Case{"P", 100, 999, 4}, Case{"C", 200, 999, 8}, Case{"C", 300, 999, 12}, Case{"P", 25, 99, 7}}) {
    team().TeamType.set(c.teamType);
    real().Assists = c.assists, real().Minutes = c.minutes;
    DefaultPassing(p, kSlot, kPlace);
    EXPECT_EQ(player().PassingRating, c.expected) << c.teamType << c.assists;
  }
}

TEST_F(PassingTest, TheEraRateIsWorkedInDoublePrecision) {
  // 22 assists a team game are 22 / 240 a player-minute; 231 assists in 959 minutes are 231 / 960 a
  // minute: 36 x 231 / 960 x 240 / 22 = 94.5, so 95 and 10. Worked in single precision, 22 / 5 gave 9.
  pro().Ast = 22;
  real().Assists = 231, real().Minutes = 959;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 10);
}

TEST_F(PassingTest, AFastTeamOfMoreThan1000AttemptsHasItsPaceAppliedTwice) {
  // The team's 170 attempts a game against the era's 85: 36 x 0.5 x 0.5 = 9, so 1.
  real().Assists = 100;
  team().RealTotals[1].FieldGoalsAttempted = 13940;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 1);
  // A fictional player gets the second step only: 18, so 2.
  p.ratings.FictionalPlayerMode = true;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 2);
}

TEST_F(PassingTest, AProWomanIsMeasuredPer40MinutesWithHerBonusAndNoPace) {
  // 0.1 x 1.1 against 24 / 5 / 40 = 0.12: 33, so 3.
  player().Sex.set("W");
  SetCallerFactors(p.ratings, player());
  real().Assists = 100;
  team().RealTotals[1].FieldGoalsAttempted = 13940;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 3);
}

TEST_F(PassingTest, MissingDataOnlyAndErasWithoutAssistsOrGames) {
  real().Assists = 100;
  player().PassingRating = 3;
  p.ratings.MissingDataCheck = true;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 3);
  p.ratings.MissingDataCheck = false;
  pro().Ast = 0;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 3);
  // An era without games still rates a player whose team has no attempts, and no pace applies.
  FillEra(pro());
  pro().GamesPerTeam = 0;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 4);
  team().RealTotals[1].FieldGoalsAttempted = 13940;
  player().PassingRating = 3;
  DefaultPassing(p, kSlot, kPlace);
  EXPECT_EQ(player().PassingRating, 3);
}

class PersonalTest : public RatingTest {};

TEST_F(PersonalTest, AvailabilityCoversTheSeasonUnlessAPeriodIsKept) {
  DefaultAllSeason(p, kSlot, kPlace);
  EXPECT_EQ(player().AvailableStartMonth, 1);
  EXPECT_EQ(player().AvailableStartDay, 1);
  EXPECT_EQ(player().AvailableEndMonth, 12);
  EXPECT_EQ(player().AvailableEndDay, 31);
  p.ratings.MissingDataCheck = true;
  player().AvailableStartMonth = 3;
  DefaultAllSeason(p, kSlot, kPlace);
  EXPECT_EQ(player().AvailableStartMonth, 3);
}

TEST_F(PersonalTest, DurabilityFromGamesInTheMonthsAvailable) {
  struct Case {
    std::uint8_t startMonth, endMonth;
    const char* sex;
    std::int16_t games;
    int expected;
  };
  // The whole season counts 150 days; months 5 to 7 count 59; a woman's is games / 31 x 10.
  for (const Case c : {Case{1, 12, "M", 82, 10}, Case{1, 12, "M", 41, 5}, Case{5, 7, "M", 20, 6},
                       Case{1, 12, "W", 25, 8}, Case{1, 12, "W", 40, 10}}) {
    player().AvailableStartMonth = c.startMonth, player().AvailableStartDay = 1;
    player().AvailableEndMonth = c.endMonth, player().AvailableEndDay = 31;
    player().Sex.set(c.sex);
    real().Games = c.games;
    DefaultDurability(p, kSlot, kPlace);
    EXPECT_EQ(player().DurabilityRating, c.expected) << c.games;
  }
}

TEST_F(PersonalTest, SportsmanshipFromFoulsAgainstTheEra) {
  // The era's 24 fouls a team game are 4.8 a player per 48 minutes. 200 fouls are twice that: 25, which
  // the double working values leave just under, so 2.
  real().Minutes = 999;
  for (auto [fouls, expected] : {std::pair{100, 5}, {200, 2}, {0, 5}, {5000, 1}}) {
    real().PersonalFouls = static_cast<std::int16_t>(fouls);
    DefaultSportsmanship(p, kSlot, kPlace);
    EXPECT_EQ(player().SportsmanshipRating, expected) << fouls;
  }
  // On a college team: 9 less his fouls per 40 minutes, at least 1.
  team().TeamType.set("C");
  real().Minutes = 120, real().PersonalFouls = 12;
  DefaultSportsmanship(p, kSlot, kPlace);
  EXPECT_EQ(player().SportsmanshipRating, 6);
}

}  // namespace
