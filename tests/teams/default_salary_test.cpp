#include "teams/default_salary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "program/program.h"
#include "storage/records/player_record.h"

namespace {

using ZQLOAD::EraFigures;
using ZQLOAD::EraTable;
using zqratings::RatingSource;
using zqratings::ValuePlayer;

// An era whose season rows against the reference season give ratios of about 1 for attempts, 2 for
// makes and made threes and 0.5 for turnovers; pro seasons have 82 games, college seasons 30.
struct TestEra {
  EraFigures reference, season;
  std::int16_t proGames = 82, collegeGames = 30;
  std::vector<int> yearsAsked;

  TestEra() {
    reference.FGA = 100, reference.FGM = 50, reference.FTA = 30, reference.FTM = 20, reference.ThreePM = 8;
    reference.TO = 15;
    season.FGA = 99.99f, season.FGM = 24.99f, season.FTA = 29.99f, season.FTM = 9.99f, season.ThreePM = 3.99f;
    season.TO = 29.99f;
  }
  zqratings::EraRowLookup lookup() {
    return [this](EraTable table, int year) {
      yearsAsked.push_back(year);
      EraFigures row = year == 2000 ? reference : season;
      row.GamesPerTeam = table == EraTable::College ? collegeGames : proGames;
      return row;
    };
  }
};

// A pro point guard of the season 2010 with a full season's minutes.
PlayerRecord Guard() {
  PlayerRecord player{};
  player.BaseYear = 2010;
  player.PlayerType.set("P");
  player.PrimaryPosition = 1;
  StatLine& real = player.Stats[kRealSet];
  real.Minutes = 2000;
  real.FieldGoalsAttempted = 250, real.FieldGoalsMade = 125;
  real.ThreesAttempted = 25, real.ThreesMade = 10;
  real.FreeThrowsAttempted = 75, real.FreeThrowsMade = 60;
  real.Turnovers = 38;
  player.ManDefense = 6, player.InsideDefense = 4;
  player.ForceTurnoverRating = 5, player.PassingRating = 6, player.DefReboundRating = 7;
  player.OffReboundRating = 3;
  player.Salary = 1234;
  return player;
}

}  // namespace

// Statistics 564 after the era scaling, 13.535 per 48 minutes, defence 5.862 x 0.37 and ratings 6.59:
// value 22.294, overall 7.8225; x 0.7 = 15.606 gains 5 % eleven times (k = 15 .. 5) to 26.692, and
// 2000 of 82 x 48 minutes give the salary 13563.
TEST(DefaultSalary, ValueAndSalaryOfAFullSeason) {
  TestEra era;
  PlayerRecord player = Guard();
  auto valuation = ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0);
  EXPECT_NEAR(valuation.SalaryResult, 7.82255, 1e-4);
  EXPECT_EQ(valuation.RatingYear, 2010);
  EXPECT_EQ(+player.Salary, 13563);

  // The value alone leaves the salary as it was and gives the same value.
  PlayerRecord valueOnly = Guard();
  EXPECT_DOUBLE_EQ(ValuePlayer(valueOnly, RatingSource::Player, false, era.lookup(), 1.0).SalaryResult,
                   valuation.SalaryResult);
  EXPECT_EQ(+valueOnly.Salary, 1234);

  // A shortened season (the dashboard's factor 82/71) means fewer full-season minutes, so more salary.
  PlayerRecord shortened = Guard();
  ValuePlayer(shortened, RatingSource::Player, true, era.lookup(), 82.0 / 71.0);
  EXPECT_EQ(+shortened.Salary, 11743);  // 26.6915 x 1000 x 2000 / (3936 x 82 / 71)
}

TEST(DefaultSalary, NoMinutesGetsTheMinimumAndASmallValue) {
  TestEra era;
  PlayerRecord player{};
  player.BaseYear = 2010;
  player.PrimaryPosition = 5;
  player.ManDefense = 4, player.InsideDefense = 8;  // 6.956 at centre
  player.PassingRating = 2;
  const double expected = (6.956 * 0.37 + 0.45 * 2) * 0.1 / 2.85;
  EXPECT_NEAR(ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0).SalaryResult, expected,
              1e-9);
  EXPECT_EQ(+player.Salary, 300);
  // The league-wide table halves a value below 10 minutes once more.
  EXPECT_NEAR(ValuePlayer(player, RatingSource::Data, false, era.lookup(), 1.0).SalaryResult, expected * 0.5,
              1e-9);
}

TEST(DefaultSalary, OverallValueStaysWithinZeroToTen) {
  TestEra era;
  PlayerRecord star = Guard();
  star.Stats[kRealSet].FieldGoalsMade = 1000;
  EXPECT_EQ(ValuePlayer(star, RatingSource::Player, true, era.lookup(), 1.0).SalaryResult, 10);
  PlayerRecord misser = Guard();
  misser.Stats[kRealSet].FieldGoalsAttempted = 3000;
  misser.Stats[kRealSet].FieldGoalsMade = 0;
  EXPECT_EQ(ValuePlayer(misser, RatingSource::Player, true, era.lookup(), 1.0).SalaryResult, 0);
  EXPECT_EQ(+misser.Salary, 300);
}

TEST(DefaultSalary, PlayingTimeBands) {
  // Only made threes count (ratio 2 with this era): 20 per minute-share, then the band's factor.
  struct Case {
    int minutes;
    double factor;
  };
  for (Case c : {Case{19, 0.1}, Case{20, 0.3}, Case{49, 0.3}, Case{50, 0.5}, Case{149, 0.5}, Case{150, 0.7},
                 Case{249, 0.7}, Case{250, 1.0}}) {
    TestEra era;
    PlayerRecord player{};
    player.BaseYear = 2010;
    player.Stats[kRealSet].Minutes = static_cast<std::int16_t>(c.minutes);
    player.Stats[kRealSet].ThreesMade = 1;
    const double perMinute = 1 * 1.9999999952316285 / (c.minutes + 0.1) * 48;
    EXPECT_NEAR(ValuePlayer(player, RatingSource::Player, false, era.lookup(), 1.0).SalaryResult,
                perMinute * c.factor / 2.85, 1e-9)
        << c.minutes;
  }
}

TEST(DefaultSalary, HighValuesGainFivePercentForEachStepTheyPass) {
  // 12.5 passes 12 down to 5 (eight raises), 25 every step from 20 (sixteen), 5 none.
  for (auto [v, raises] : {std::pair{12.5, 8}, {25.0, 16}, {5.0, 0}, {20.0, 15}}) {
    EXPECT_NEAR(zqratings::SalaryRaise(v), v * std::pow(1.05, raises), 1e-9) << v;
  }
}

TEST(DefaultSalary, TheSalaryOfAValueFromRatingsAloneIsRaisedByItsSteps) {
  // No statistics and no position: the value is 0.45 x passing + 0.24 x force + 0.29 x defensive and
  // 0.22 x offensive rebounding, of which 0.7 is raised; a whole season's minutes (82 x 48) keep it.
  struct Case {
    std::uint8_t pass, force, defReb, offReb;
    std::int32_t salary;  // 0.7 x the value, raised, x 1000
  };
  for (const Case c : {Case{30, 10, 6, 1, 18471},    // 12.502 x 1.05^8
                       Case{20, 57, 26, 25, 54581},  // 25.004 x 1.05^16
                       Case{10, 11, 0, 0, 4998}}) {  // 4.998, no raise
    TestEra era;
    PlayerRecord player{};
    player.BaseYear = 2010;
    player.Stats[kRealSet].Minutes = 82 * 48;
    player.PassingRating = c.pass, player.ForceTurnoverRating = c.force;
    player.DefReboundRating = c.defReb, player.OffReboundRating = c.offReb;
    ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0);
    EXPECT_EQ(+player.Salary, c.salary) << +c.pass;
  }
}

TEST(DefaultSalary, EarlySeasonsAndMadeThrees) {
  // An early era without made threes: the ratio 4.8 / 0.01 is held at 4 for seasons up to 1985, and
  // applies to every made three unless the season is 1976 or earlier and he attempted threes.
  TestEra era;
  era.reference.ThreePM = 4.8f;
  era.season.ThreePM = 0;
  auto value = [&era](int baseYear, int threesAttempted) {
    PlayerRecord player{};
    player.BaseYear = static_cast<std::int16_t>(baseYear);
    player.Stats[kRealSet].Minutes = 1000;
    player.Stats[kRealSet].ThreesAttempted = static_cast<std::int16_t>(threesAttempted);
    player.Stats[kRealSet].ThreesMade = 10;
    return ValuePlayer(player, RatingSource::Player, false, era.lookup(), 1.0).SalaryResult;
  };
  const double perThree = 48 / 1000.1 / 2.85;
  EXPECT_NEAR(value(1985, 20), 10 * 4 * perThree, 1e-9);
  EXPECT_NEAR(value(1970, 0), 10 * 4 * perThree, 1e-9);
  // Up to 1976 made threes count unscaled once there were attempts.
  EXPECT_NEAR(value(1976, 20), 10 * perThree, 1e-9);
  // From 1986 on nothing holds the ratio.
  EXPECT_EQ(value(1986, 20), 10);
}

TEST(DefaultSalary, SeasonYearIsKeptInTheEraTables) {
  TestEra era;
  PlayerRecord early{}, late{};
  early.BaseYear = 1900;
  late.BaseYear = 2100;
  EXPECT_EQ(ValuePlayer(early, RatingSource::Player, true, era.lookup(), 1.0).RatingYear, 1946);
  EXPECT_EQ(ValuePlayer(late, RatingSource::Player, true, era.lookup(), 1.0).RatingYear, 2012);
  EXPECT_EQ(era.yearsAsked, (std::vector<int>{2000, 1946, 1946, 2000, 2012, 2012}));
}

TEST(DefaultSalary, CollegeAndOlympicPlayers) {
  // Per 40 minutes and by strength of schedule (7: x 1) against the college era; the full season of a
  // college player is 30 x 40 minutes, that of an Olympic player the pro season 82 x 48.
  TestEra era;
  auto valued = [&era](const char* type, int& salary) {
    PlayerRecord player = Guard();
    player.PlayerType.set(type);
    player.StrengthOfSchedule = 7;
    double value = ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0).SalaryResult;
    salary = player.Salary;
    return value;
  };
  int college = 0, olympic = 0, draft = 0;
  const double collegeValue = (564.0000051784517 / 2000.1 * 40 + 5.862 * 0.37 + 6.59) / 2.85;
  EXPECT_NEAR(valued("C", college), collegeValue, 1e-6);
  EXPECT_NEAR(valued("O", olympic), collegeValue, 1e-6);
  EXPECT_NEAR(valued("D", draft), 7.82255, 1e-4);  // valued as a pro
  // 20.0384 x 0.7 = 14.027 gains 5 % ten times (k = 14 .. 5) to 22.8483.
  EXPECT_EQ(college, 38080);  // 22.8483 x 1000 x 2000 / 1200
  EXPECT_EQ(olympic, 11610);  // 22.8483 x 1000 x 2000 / 3936
  EXPECT_EQ(draft, 13563);
}

TEST(DefaultSalary, PositionsOfTheDefenceTerm) {
  TestEra era;
  // Secondary shooting guard alone: his defence there is (0.956 x 6 + 0.044 x 4) x 0.98 = 5.794.
  auto value = [&era](int primary, RatingSource source, int& storedPrimary) {
    PlayerRecord player = Guard();
    player.PrimaryPosition = static_cast<std::uint8_t>(primary);
    player.SecondaryPosition = 2;
    double v = ValuePlayer(player, source, false, era.lookup(), 1.0).SalaryResult;
    storedPrimary = player.PrimaryPosition;
    return v;
  };
  const double rest = 564.0000051784517 / 2000.1 * 48 + 6.59;
  const double atSecondary = (0.956 * 6 + 0.044 * 4) * 0.98;
  int stored = -1;
  // A primary position that is not 1..5 is cleared in the record. The team-slot source still counts it
  // with its weight 70 and a defence of 0; the league table leaves it out.
  EXPECT_NEAR(value(7, RatingSource::Player, stored), (rest + 25 * atSecondary / 95 * 0.37) / 2.85, 1e-9);
  EXPECT_EQ(stored, 0);
  EXPECT_NEAR(value(7, RatingSource::Data, stored), (rest + atSecondary * 0.37) / 2.85, 1e-9);
  EXPECT_EQ(stored, 0);
  // No position at all: no defence term.
  PlayerRecord none = Guard();
  none.PrimaryPosition = 0;
  EXPECT_NEAR(ValuePlayer(none, RatingSource::Player, false, era.lookup(), 1.0).SalaryResult, rest / 2.85,
              1e-9);
}

TEST(DefaultSalary, SeasonWithoutGamesGivesTheMinimum) {
  TestEra era;
  era.proGames = 0;
  PlayerRecord player = Guard();
  ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0);
  EXPECT_EQ(+player.Salary, 300);
}

TEST(DefaultSalary, SlotPlayerThroughTheProgram) {
  Program p;
  PlayerRecord& player = p.teamSlots.Player(Side::Home, 4);
  player = Guard();
  const double value = zqratings::DefaultSALARY(p, Side::Home, RosterPlace{4}, false);
  EXPECT_GT(value, 0);
  EXPECT_EQ(+player.Salary, 1234);
  EXPECT_DOUBLE_EQ(zqratings::DefaultSALARY(p, Side::Home, RosterPlace{4}, true), value);
  EXPECT_GE(+player.Salary, 300);
  EXPECT_NE(+player.Salary, 1234);
  EXPECT_EQ(p.defense.OverallDefenseSource, "PLAYER");

  // The season valued against is the rating year the routines after it read.
  for (const auto& [baseYear, ratingYear] : {std::pair{1990, 1990}, {2100, 2012}, {1900, 1946}}) {
    player.BaseYear = static_cast<std::int16_t>(baseYear);
    zqratings::DefaultSALARY(p, Side::Home, RosterPlace{4}, true);
    EXPECT_EQ(p.ratings.RatingYear, ratingYear) << baseYear;
  }
}

namespace {

TEST(DefaultSalary, ASeasonOfMoreThan682GamesIsComputedWide) {
  // 700 games of 48 minutes pass 32,767: 26.6915 x 1000 x 2000 / 33600.
  TestEra era;
  era.proGames = 700;
  PlayerRecord player = Guard();
  ValuePlayer(player, RatingSource::Player, true, era.lookup(), 1.0);
  EXPECT_EQ(+player.Salary, 1589);
}

TEST(DefaultSalary, ACorrectedPlayerOf2018IsValuedAsAPointGuard) {
  EXPECT_TRUE(zqratings::BuiltInSalaryCorrections().empty());
  const std::string_view names[] = {"Swift"};
  PlayerRecord player = Guard();
  player.LastName.set("Swift");
  player.PrimaryPosition = 4, player.SecondaryPosition = 5;
  EXPECT_FALSE(zqratings::ApplySalaryCorrection(player, names));  // a season of 2010
  EXPECT_EQ(player.PrimaryPosition, 4);
  player.BaseYear = 2018;
  EXPECT_TRUE(zqratings::ApplySalaryCorrection(player, names));
  EXPECT_EQ(player.PrimaryPosition, 1);
  EXPECT_EQ(player.SecondaryPosition, 2);
  EXPECT_EQ(+player.Stats[kRealSet].Turnovers, 68);
  player.LastName.set("Swifts");
  player.PrimaryPosition = 4;
  EXPECT_FALSE(zqratings::ApplySalaryCorrection(player, names));
  EXPECT_EQ(player.PrimaryPosition, 4);
}

}  // namespace
