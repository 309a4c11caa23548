#include "teams/late_record_upkeep.h"

#include <gtest/gtest.h>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

using LateRecordUpkeepTest = LoadedSlotTest;

TEST_F(LateRecordUpkeepTest, RealOffensiveRebounds) {
  struct Case {
    int minutes, rebounds, offensive, expected;
  };
  const Case cases[] = {{31, 36, 0, 12}, {30, 36, 0, 0}, {31, 35, 0, 0}, {31, 36, 5, 5}, {2000, 601, 0, 200}};
  for (int i = 0; i < 5; ++i) {
    StatLine& real = addPlayer(i + 1).Stats[1];
    real.Minutes = static_cast<std::int16_t>(cases[i].minutes);
    real.Rebounds = static_cast<std::int16_t>(cases[i].rebounds);
    real.OffensiveRebounds = static_cast<std::int16_t>(cases[i].offensive);
  }
  FillRealOffensiveRebounds(p, loaded());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(+at(i + 1).Stats[1].OffensiveRebounds, cases[i].expected) << i;
}

TEST_F(LateRecordUpkeepTest, RatingScale) {
  PlayerRecord& old = addPlayer(1);
  old.DefReboundRating = 26;
  old.InsideRating = 7;
  old.OutsideRating = 8;
  old.OffReboundRating = 55;
  old.ManDefense = 44;
  old.InsideDefense = 45;
  old.ForceTurnoverRating = 100;
  old.DriveRating = 4;
  old.FastbreakRating = 15;
  old.PassingRating = 94;
  old.ThreeRating = 95;
  old.DunkRating = 80;  // not one of the eleven
  PlayerRecord& current = addPlayer(2);
  current.DefReboundRating = 25;
  current.InsideRating = 10;
  current.OutsideRating = 10;
  current.PassingRating = 90;
  PlayerRecord& outsideOnly = addPlayer(3);
  outsideOnly.OutsideRating = 11;

  CorrectRatingScale(p, loaded());

  EXPECT_EQ(old.DefReboundRating, 3);
  EXPECT_EQ(old.InsideRating, 1);
  EXPECT_EQ(old.OutsideRating, 1);
  EXPECT_EQ(old.OffReboundRating, 6);
  EXPECT_EQ(old.ManDefense, 4);
  EXPECT_EQ(old.InsideDefense, 5);
  EXPECT_EQ(old.ForceTurnoverRating, 10);
  EXPECT_EQ(old.DriveRating, 0);
  EXPECT_EQ(old.FastbreakRating, 2);
  EXPECT_EQ(old.PassingRating, 9);
  EXPECT_EQ(old.ThreeRating, 10);
  EXPECT_EQ(old.DunkRating, 80);
  EXPECT_EQ(current.PassingRating, 90);
  EXPECT_EQ(current.DefReboundRating, 25);
  EXPECT_EQ(outsideOnly.OutsideRating, 1);
}

TEST_F(LateRecordUpkeepTest, BaseYearsSeasonYearAndThreeRating) {
  team(9).SeasonYear = 1977;
  PlayerRecord& early = addPlayer(1);
  early.BaseYear = 1900;
  early.ThreeRating = 12;
  addPlayer(2).BaseYear = 1946;
  team().SeasonYear = 2051;

  p.teamSlots.SlotTeam[Side::Visitor] = 0;
  CheckYearsAndRealTeamStatistics(p, loaded());
  EXPECT_EQ(early.BaseYear, 2011);
  EXPECT_EQ(+at(2).BaseYear, 1946);
  EXPECT_EQ(early.ThreeRating, 10);
  EXPECT_EQ(+team().SeasonYear, 2005);

  early.BaseYear = 1945;
  p.teamSlots.SlotTeam[Side::Visitor] = 9;
  CheckYearsAndRealTeamStatistics(p, loaded());
  EXPECT_EQ(early.BaseYear, 1977);
}

// A missing total of a pro team is the era season's value, rounded to the nearest whole number (however
// many games the season has).
TEST_F(LateRecordUpkeepTest, RealTeamStatisticsOfAProTeam) {
  EraYearRecord& era = p.era.EraPro.at(1986);
  era.GamesPerTeam = 82;
  era.TO = 14.5f;
  era.Blk = 5.0f;
  era.Stl = 8.25f;
  team().SeasonYear = 1986;
  team().TeamType = "P";
  RealTeamLine& own = team().RealTotals[1];
  own.Rebounds = 3600;
  RealTeamLine& opponents = team().RealTotals[2];
  opponents.Rebounds = 3500;
  opponents.OffensiveRebounds = 1100;
  opponents.Turnovers = 1300;
  opponents.BlockedShots = 400;
  opponents.Steals = 700;

  CheckYearsAndRealTeamStatistics(p, loaded());

  EXPECT_EQ(own.OffensiveRebounds, 1199);  // 3600 x 0.333 = 1198.8
  EXPECT_EQ(own.Turnovers, 14);  // 14.5 to the even neighbour
  EXPECT_EQ(own.BlockedShots, 5);
  EXPECT_EQ(own.Steals, 8);
  EXPECT_EQ(opponents.OffensiveRebounds, 1100);
  EXPECT_EQ(opponents.Turnovers, 1300);
  EXPECT_EQ(opponents.BlockedShots, 400);
  EXPECT_EQ(opponents.Steals, 700);

  team().TeamType = "C";
  RealTeamLine& college = team().RealTotals[1];
  college = RealTeamLine{};
  college.Rebounds = 1000;
  CheckYearsAndRealTeamStatistics(p, loaded());
  EXPECT_EQ(college.OffensiveRebounds, 0);
  EXPECT_EQ(college.Turnovers, 0);
}

// A pro team's season year before the era table's first season reads that season's figures.
TEST_F(LateRecordUpkeepTest, RealTeamStatisticsOfASeasonBeforeTheEraTable) {
  p.era.EraPro.at(1946).Stl = 9.0f;
  team().SeasonYear = 1900;
  team().TeamType = "P";
  CheckYearsAndRealTeamStatistics(p, loaded());
  EXPECT_EQ(team().RealTotals[1].Steals, 9);
  EXPECT_EQ(team().RealTotals[2].Steals, 9);
}

TEST_F(LateRecordUpkeepTest, TalliesScheduleStrengthAndPossessions) {
  PlayerRecord& r = addPlayer(30);
  r.SignedTallies(2, 1) = 32000;
  r.SignedTallies(2, 2) = -25000;
  r.SignedTallies(2, 3) = 15000;
  r.SignedTallies(2, 4) = -20000;
  r.SignedTallies(3, 1) = 32000;  // the current game is left alone
  team().Possessions[2] = 26000;
  team().OpponentPossessions[2] = -1;
  team().Possessions[3] = 30000;

  KeepTalliesAndOriginalTeam(p, loaded());

  EXPECT_EQ(r.SignedTallies(2, 1), 20000);
  EXPECT_EQ(r.SignedTallies(2, 2), -20000);
  EXPECT_EQ(r.SignedTallies(2, 3), 15000);
  EXPECT_EQ(r.SignedTallies(2, 4), -20000);
  EXPECT_EQ(r.SignedTallies(3, 1), 32000);
  EXPECT_EQ(team().ScheduleStrength, 1);
  EXPECT_EQ(team().Possessions[2], 0);
  EXPECT_EQ(team().OpponentPossessions[2], 0);
  EXPECT_EQ(team().Possessions[3], 30000);

  team().ScheduleStrength = 7;
  team().Possessions[2] = 25000;
  KeepTalliesAndOriginalTeam(p, loaded());
  EXPECT_EQ(team().ScheduleStrength, 7);
  EXPECT_EQ(team().Possessions[2], 25000);
}

TEST_F(LateRecordUpkeepTest, OriginalTeam) {
  team().Abbreviation = "BOS";
  team(9).Abbreviation = "DEN";
  p.teamSlots.SlotTeam[Side::Visitor] = 9;
  PlayerRecord& fresh = addPlayer(1);
  PlayerRecord& blank = addPlayer(2);
  blank.OriginalTeamMarker = 22;
  PlayerRecord& kept = addPlayer(3);
  kept.OriginalTeamMarker = 22;
  kept.OriginalTeam = "12";
  PlayerRecord& other = addPlayer(4);
  other.TeamNumber = 9;

  KeepTalliesAndOriginalTeam(p, loaded());

  EXPECT_EQ(fresh.OriginalTeamMarker, 22);
  EXPECT_EQ(fresh.OriginalTeam.trimmed(), "DEN");
  EXPECT_EQ(blank.OriginalTeam.trimmed(), "BOS");
  EXPECT_EQ(kept.OriginalTeam.trimmed(), "12");
  EXPECT_EQ(other.OriginalTeamMarker, 0);

  // A slot team outside the team table gives a blank, which the current team's abbreviation fills.
  p.teamSlots.SlotTeam[Side::Visitor] = 1200;
  fresh.OriginalTeamMarker = 0;
  KeepTalliesAndOriginalTeam(p, loaded());
  EXPECT_EQ(fresh.OriginalTeam.trimmed(), "BOS");
}

TEST_F(LateRecordUpkeepTest, OpeningInactiveMark) {
  PlayerRecord& r = addPlayer(1);
  r.Availability = 99;
  KeepTalliesAndOriginalTeam(p, loaded());
  EXPECT_EQ(r.SavedAvailability, 99);  // follows the mark before the first game

  team().Wins = 10;
  team().Losses = 4;
  r.Availability = 0;
  KeepTalliesAndOriginalTeam(p, loaded());
  EXPECT_EQ(r.SavedAvailability, 99);  // kept once games are played

  r.SavedAvailability = 5;
  KeepTalliesAndOriginalTeam(p, loaded());
  EXPECT_EQ(r.SavedAvailability, 0);  // not 0 or 99: the current mark
}

}  // namespace
