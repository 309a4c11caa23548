#include <gtest/gtest.h>

#include <string>

#include "cards/playercard/player_card.h"
#include "program/program.h"
#include "teams/man_inside_defense.h"

namespace {

using namespace ZQPLAYERCARD;

class CardGridsTest : public ::testing::Test {
 protected:
  CardGridsTest() {
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    p.teamSlots.SlotIndex = Side::Visitor;
    r().LastName.set("Smith");
    r().PrimaryPosition = 3;
  }
  PlayerRecord& r() { return p.teamSlots.Player(Side::Visitor, 2); }
  void SetLine(int set, StatLine line) { r().Stats[set] = line; }

  Program p;
};

TEST_F(CardGridsTest, OffenseIsTheScoringRatingInTensAndTenPlusAboveTen) {
  for (const auto& [rating, shown] : {std::pair{94, "9"}, {95, "10"}, {104, "10"}, {105, "10+"}}) {
    r().OffenseRating = static_cast<std::uint8_t>(rating);
    EXPECT_EQ(RatingsGrid(p, Side::Visitor, 2).At(0, 1), shown) << rating;
  }
  r().PassingRating = 11;
  EXPECT_EQ(RatingsGrid(p, Side::Visitor, 2).At(6, 1), "10+");
  p.league.LeagueRules.UniversalDurability = 5;
  r().DurabilityRating = 8;
  EXPECT_EQ(RatingsGrid(p, Side::Visitor, 2).At(11, 1), "5(8)");
}

// Rows 14 and 15 are written before the derivation: the first display shows the values stored before
// it there, while the position rows already use the derived ones; the next display shows them in both.
TEST_F(CardGridsTest, TheDerivedDefenceReachesItsRowsFromTheSecondDisplay) {
  r().BaseManDefense = 8;
  r().BaseInsideDefense = 4;
  r().DefenseMarker = 0;
  r().ManDefense = 3;
  r().InsideDefense = 2;
  PlayerRecord derived = r();
  ZQLOADTEAM::DeriveManInsideDefense(derived);
  ASSERT_NE(derived.ManDefense, 3);
  ASSERT_NE(derived.InsideDefense, 2);
  const GridView first = RatingsGrid(p, Side::Visitor, 2);
  EXPECT_EQ(first.At(14, 1), "3");
  EXPECT_EQ(first.At(15, 1), "2");
  EXPECT_EQ(r().DefenseMarker, 99);
  EXPECT_EQ(r().ManDefense, derived.ManDefense);
  EXPECT_EQ(first.At(16, 0), "Small Forward");
  EXPECT_EQ(first.At(17, 0), "");
  const GridView second = RatingsGrid(p, Side::Visitor, 2);
  EXPECT_EQ(second.At(14, 1), std::to_string(derived.ManDefense));
  EXPECT_EQ(second.At(15, 1), std::to_string(derived.InsideDefense));
  EXPECT_EQ(second.At(16, 1), first.At(16, 1));
}

TEST_F(CardGridsTest, RoadFoulsAreTheSeasonsLessTheHomeOnes) {
  StatLine season{};
  season.Games = 20;
  season.PersonalFouls = 60;
  SetLine(kReplaySet, season);
  StatLine home{};
  home.Games = 10;
  home.PersonalFouls = 25;
  r().HomeStats[kReplaySet] = home;
  StatLine road{};
  road.Games = 10;
  road.PersonalFouls = 99;
  r().RoadStats[kReplaySet] = road;
  const GridView game = GameGrid(p, r(), 10860, 17100);
  const GridView g = HomeRoadGrid(r(), game);
  EXPECT_EQ(g.At(1, 17), "3.5");
  EXPECT_EQ(g.At(2, 17), "2.5");
  EXPECT_EQ(r().RoadStats[kReplaySet].PersonalFouls, 35);
  EXPECT_EQ(g.Widths, game.Widths);
}

TEST_F(CardGridsTest, ShotSharesOfAPlayerWithoutFieldGoalAttemptsCountOnABaseOfOne) {
  r().InsideAttempts[kReplaySet] = 3;
  r().InsideMade[kReplaySet] = 1;
  const GridView g = ShotGrid(r(), 3570);
  EXPECT_EQ(g.At(3, 0), "Inside");
  EXPECT_EQ(g.At(3, 1), "1");
  EXPECT_EQ(g.At(3, 2), "3");
  EXPECT_EQ(g.At(3, 3), ".333");
  EXPECT_EQ(g.At(3, 4), "300.0");
  EXPECT_EQ(g.At(4, 1), "");
}

TEST_F(CardGridsTest, EfficiencyRatiosOfAShootingLine) {
  StatLine s{};
  s.FieldGoalsAttempted = 100;
  s.FieldGoalsMade = 45;
  s.ThreesMade = 10;
  s.FreeThrowsAttempted = 20;
  s.FreeThrowsMade = 15;
  s.Minutes = 900;
  SetLine(kRealSet, s);
  const GridView g = SpecialGrid(p, Side::Visitor, RosterPlace{2}, 6675);
  EXPECT_EQ(g.At(1, 2), ".500");
  EXPECT_EQ(g.At(1, 3), "1.150");
  EXPECT_EQ(g.At(1, 5), "20.0");
  EXPECT_EQ(g.At(1, 6), "4.6");
  p.league.LeagueRules.HideRealStats = 1;
  EXPECT_EQ(SpecialGrid(p, Side::Visitor, RosterPlace{2}, 6675).At(1, 2), "");
}

TEST_F(CardGridsTest, PreferredMinutesAboveTheRealAverageByMoreThanOneAreRed) {
  StatLine s{};
  s.Games = 70;
  s.Minutes = 2100;
  SetLine(kRealSet, s);
  r().UsageMinutes = 31;
  EXPECT_FALSE(DisplayUsage(p, Side::Visitor, 2).MinutesRed);
  r().UsageMinutes = 32;
  const UsageView u = DisplayUsage(p, Side::Visitor, 2);
  EXPECT_TRUE(u.MinutesRed);
  EXPECT_EQ(u.MinutesToolTip, " Smith may play tired with this setting. ");
}

TEST_F(CardGridsTest, UsageRepairsItsBytesAndHidesItsFramesForASinglePlayer) {
  r().DontPlayCrunchTime = 2;
  r().PreferredPositions[2] = 9;
  r().SecondaryPosition = 2;
  EXPECT_TRUE(DisplayUsage(p, Side::Visitor, 2).FramesVisible);
  EXPECT_EQ(r().DontPlayWhenTired, 1);
  EXPECT_EQ(r().DontPlayCrunchTime, 0);
  EXPECT_EQ(r().PreferredPositions[2], 1);
  EXPECT_EQ(r().PreferredPositions[3], 1);
  EXPECT_EQ(r().PreferredPositions[1], 0);
  p.card.CardFromDashboard = 1;
  EXPECT_FALSE(DisplayUsage(p, Side::Visitor, 2).FramesVisible);
}

TEST_F(CardGridsTest, GameMinutesAreTheGamesPlayingTimeRounded) {
  p.session.flags.GameInProgress = true;
  for (const auto& [tenths, minutes] : {std::pair{3000, "5"}, {2999, "5"}, {2699, "4"}}) {
    p.session.game.PlayingTime[Side::Visitor][2] = tenths;
    EXPECT_EQ(TotalsGrid(p, Side::Visitor, 2).At(3, 3), minutes) << tenths;
  }
  p.session.flags.GameInProgress = false;
  EXPECT_EQ(TotalsGrid(p, Side::Visitor, 2).At(3, 3), "");
  EXPECT_EQ(TotalsGrid(p, Side::Visitor, 2).At(3, 0), "Game");
}

TEST_F(CardGridsTest, SpecialStatisticsOfAResetPlayerAndTheirNotAvailableRule) {
  r().Reserved1454 = 99;
  GridView g = TripleDoubleGrid(p, r());
  for (int row = 0; row <= 12; ++row) EXPECT_EQ(g.At(row, 1), "") << row;
  for (int row = 13; row <= 17; ++row) EXPECT_EQ(g.At(row, 1), "0.0") << row;
  EXPECT_EQ(g.At(20, 1), ".000");
  EXPECT_EQ(g.At(22, 0), "Plus/Minus/0");
  r().FlagrantPoints[kReplaySet] = 10;
  StatLine s{};
  s.Flagrant2Fouls = 4;
  SetLine(kReplaySet, s);
  r().Reserved1454 = 0;
  g = TripleDoubleGrid(p, r());
  EXPECT_EQ(g.At(8, 1), "6");
  EXPECT_EQ(g.At(9, 1), "4");
  for (int row = 13; row <= 16; ++row) EXPECT_EQ(g.At(row, 1), "   n/a") << row;
  EXPECT_EQ(g.At(17, 1), "0.0");
}

TEST_F(CardGridsTest, PlayoffSeriesAveragesAndHighs) {
  PlayoffTotals& s = r().PlayoffTotals;
  s.Games = 3;
  s.FieldGoalsMade = 21;
  s.ThreesMade = 4;
  s.FreeThrowsMade = 9;
  const GridView g = PlayoffSeriesGrid(r(), 6675);
  EXPECT_EQ(g.At(1, 10), "18.3");
  EXPECT_EQ(g.At(1, 2), ".000");
  EXPECT_EQ(g.Widths, std::vector<int>(11, 597));  // 0.0895 of the grid's width each
  r().PointsHigh[2] = 24;
  EXPECT_EQ(HiGrid(r(), 17100).At(1, 13), "24");
  EXPECT_EQ(HiGrid(r(), 17100).At(1, 0), "0");
}

// Each grid shares its width among its columns in fixed proportions, rounded to whole twips.
TEST_F(CardGridsTest, ColumnsTakeTheirSharesOfTheGridsWidth) {
  EXPECT_EQ(ShotGrid(r(), 3570).Widths, (std::vector<int>{1107, 607, 607, 607, 607}));  // 0.31, 4 x 0.17
  EXPECT_EQ(QuarterPointsGrid(r(), 2040).Widths, (std::vector<int>{653, 653, 673}));    // 0.32, 0.32, 0.33
  // 0.11, then 0.885 / 7 for each of the seven ratings.
  EXPECT_EQ(SpecialGrid(p, Side::Visitor, RosterPlace{2}, 6675).Widths,
            (std::vector<int>{734, 844, 844, 844, 844, 844, 844, 844}));
}

}  // namespace
