#include "teams/real_player_corrections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace {

using namespace ZQLOADTEAM;

constexpr int kPlace = 2;

// A small table of the test's own, shaped like the product's.
RealPlayerCorrections SampleTables() {
  RealPlayerCorrections t;
  t.TradeWindowSeason = 1961;
  t.TradeWindows = {{"Boston", "Smith", SeasonDate{3, 5}, std::nullopt},
                    {"Boston", "Jones", std::nullopt, SeasonDate{4, 10}},
                    {"New York", "Smith", std::nullopt, SeasonDate{2, 28}}};
  PlayerCorrection doe;
  doe.FirstName = "John";
  doe.LastName = "Doe";
  doe.Season = 1990;
  doe.Assignments = {{CorrectionField::OffenseRating, 55}, {CorrectionField::Age, 27}};
  PlayerCorrection lee;
  lee.FullName = "Ann Lee";
  lee.Guard = CorrectionGuard{CorrectionField::RealFieldGoalsAttempted, GuardTest::Equals, 0};
  lee.Assignments = {{CorrectionField::RealFieldGoalsAttempted, 400},
                     {CorrectionField::RealThreesAttempted, 50}};
  PlayerCorrection ray;
  ray.FirstName = "Bo";
  ray.LastName = "Ray";
  ray.Season = 2009;
  ray.CityWindows = {{"Denver", SeasonDate{4, 2}, std::nullopt}, {"Utah", std::nullopt, SeasonDate{5, 30}}};
  PlayerCorrection ko;
  ko.FirstName = "Cy";
  ko.LastName = "Ko";
  ko.Guard = CorrectionGuard{CorrectionField::InsideDefense, GuardTest::LessThan, 5};
  ko.Assignments = {{CorrectionField::MoveSecondaryToSpot, 0}, {CorrectionField::InsideDefense, 6}};
  t.Players = {doe, lee, ray, ko};
  t.NameRepairs = {{"Nene", "Hilario", 2005, 4}};
  return t;
}

class RealPlayerCorrectionsTest : public ::testing::Test {
 protected:
  RealPlayerCorrectionsTest() {
    p.league.Teams[5].City = "Boston";
    p.league.LeagueRules.UseTransactionDates = 1;
    player().BaseYear = 1961;
    player().AvailableStartMonth = 1;
    player().AvailableStartDay = 1;
    player().AvailableEndMonth = 12;
    player().AvailableEndDay = 31;
  }
  PlayerRecord& player() { return p.teamSlots.Player(Side::Visitor, kPlace); }
  void apply() { ApplyRealPlayerCorrections(p, LoadedSlot{Side::Visitor, 5}, kPlace, tables); }

  Program p;
  RealPlayerCorrections tables = SampleTables();
};

TEST_F(RealPlayerCorrectionsTest, TradeWindowsOfTheTablesSeason) {
  struct Case {
    const char* what;
    const char* city;
    const char* last;
    int season, startMonth, transactionDates;
    int wantStart[2], wantEnd[2];
  };
  for (const Case& c :
       std::vector<Case>{{"joined Boston", "Boston", " Smith ", 1961, 1, 1, {3, 5}, {12, 31}},
                         {"left New York", "New York", "Smith", 1961, 1, 1, {1, 1}, {2, 28}},
                         {"no transaction dates", "Boston", "Smith", 1961, 1, 0, {1, 1}, {12, 31}},
                         {"window not full-season", "Boston", "Smith", 1961, 2, 1, {2, 1}, {12, 31}},
                         {"another season", "Boston", "Smith", 1962, 1, 1, {1, 1}, {12, 31}},
                         {"another city", "Chicago", "Smith", 1961, 1, 1, {1, 1}, {12, 31}}}) {
    PlayerRecord& r = player();
    p.league.Teams[5].City = c.city;
    r.LastName = c.last;
    r.BaseYear = static_cast<std::int16_t>(c.season);
    r.AvailableStartMonth = static_cast<std::uint8_t>(c.startMonth);
    r.AvailableStartDay = 1;
    r.AvailableEndMonth = 12;
    r.AvailableEndDay = 31;
    p.league.LeagueRules.UseTransactionDates = static_cast<std::uint8_t>(c.transactionDates);
    apply();
    EXPECT_EQ(r.AvailableStartMonth, c.wantStart[0]) << c.what;
    EXPECT_EQ(r.AvailableStartDay, c.wantStart[1]) << c.what;
    EXPECT_EQ(r.AvailableEndMonth, c.wantEnd[0]) << c.what;
    EXPECT_EQ(r.AvailableEndDay, c.wantEnd[1]) << c.what;
    EXPECT_EQ(r.LastName.rtrimmed(), numtext::RTrim(c.last)) << "the stored name is kept: " << c.what;
  }
}

TEST_F(RealPlayerCorrectionsTest, PlayerRowsMatchTrimmedNamesAndSeason) {
  PlayerRecord& r = player();
  r.FirstName = "  John";
  r.LastName = "Doe";
  r.BaseYear = 1991;
  apply();
  EXPECT_EQ(r.OffenseRating, 0) << "the row asks for season 1990";

  r.BaseYear = 1990;
  apply();
  EXPECT_EQ(r.OffenseRating, 55);
  EXPECT_EQ(r.Age, 27);
  EXPECT_EQ(r.FirstName.rtrimmed(), "  John") << "the stored name keeps its blanks";
}

TEST_F(RealPlayerCorrectionsTest, GuardedRowsAndFullNameKeys) {
  PlayerRecord& r = player();
  r.FirstName = "Ann";
  r.LastName = "Lee";
  r.Stats[kRealSet].FieldGoalsAttempted = 10;
  apply();
  EXPECT_EQ(r.Stats[kRealSet].FieldGoalsAttempted, 10) << "the guard asks for 0";
  EXPECT_EQ(r.Stats[kRealSet].ThreesAttempted, 0);

  r.Stats[kRealSet].FieldGoalsAttempted = 0;
  apply();
  EXPECT_EQ(r.Stats[kRealSet].FieldGoalsAttempted, 400);
  EXPECT_EQ(r.Stats[kRealSet].ThreesAttempted, 50);

  r.FirstName = "Cy";
  r.LastName = "Ko";
  r.SecondaryPosition = 3;
  r.SpotPosition = 0;
  r.InsideDefense = 4;
  apply();
  EXPECT_EQ(r.SecondaryPosition, 0);
  EXPECT_EQ(r.SpotPosition, 3);
  EXPECT_EQ(r.InsideDefense, 6);
  apply();  // the guard no longer holds
  EXPECT_EQ(r.SpotPosition, 3);
}

TEST_F(RealPlayerCorrectionsTest, CityRowsSetTheWindowByTeam) {
  PlayerRecord& r = player();
  r.FirstName = "Bo";
  r.LastName = "Ray";
  r.BaseYear = 2009;
  apply();  // Boston is none of the row's cities
  EXPECT_EQ(r.AvailableStartMonth, 1);
  EXPECT_EQ(r.AvailableEndMonth, 12);

  p.league.Teams[5].City = " Denver ";
  apply();
  EXPECT_EQ(r.AvailableStartMonth, 4);
  EXPECT_EQ(r.AvailableStartDay, 2);
  EXPECT_EQ(r.AvailableEndMonth, 12);

  p.league.Teams[5].City = "Utah";
  apply();
  EXPECT_EQ(r.AvailableEndMonth, 5);
  EXPECT_EQ(r.AvailableEndDay, 30);
}

TEST_F(RealPlayerCorrectionsTest, NameRepairOnce) {
  PlayerRecord& r = player();
  r.FirstName.clear();
  r.LastName = "Nene";
  r.ShortName = "Nene";
  r.BaseYear = 2005;
  apply();
  EXPECT_EQ(r.FirstName.trimmed(), "Nene");
  EXPECT_EQ(r.ShortName.trimmed(), "Nene");
  EXPECT_EQ(r.LastName.trimmed(), "Hilario");
  EXPECT_EQ(r.SecondaryPosition, 4);

  r.SecondaryPosition = 5;
  apply();
  EXPECT_EQ(r.LastName.trimmed(), "Hilario");
  EXPECT_EQ(r.SecondaryPosition, 5);
}

TEST_F(RealPlayerCorrectionsTest, TheProductsTablesAreEmpty) {
  player().FirstName = "John";
  player().LastName = "Smith";
  const PlayerRecord before = player();
  ApplyRealPlayerCorrections(p, LoadedSlot{Side::Visitor, 5}, kPlace);
  EXPECT_EQ(std::memcmp(&before, &player(), sizeof before), 0);
  EXPECT_TRUE(BuiltInRealPlayerCorrections().TradeWindows.empty());
  EXPECT_TRUE(BuiltInRealPlayerCorrections().Players.empty());
  EXPECT_TRUE(BuiltInRealPlayerCorrections().NameRepairs.empty());
}

}  // namespace
