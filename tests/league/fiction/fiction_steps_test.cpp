#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "league/fiction/fictional_player.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/records/player_record.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;
using namespace ZqFictionTools;

// Each position's mean height and weight drop by 0.5 inch and 3 pounds for every year mark the season
// does not pass by more than a draw of 10.
TEST(FictionBodyTables, EarlySeasonsLowerTheMeans) {
  struct Case {
    int year, lowered;
  };
  for (const Case c : {Case{1995, 1}, Case{2019, 0}, Case{1950, 5}, Case{1900, 5}}) {
    Program p;
    for (int i = 0; i < 25; ++i) p.rng.script(Roll(10, 10));
    const BodyTables b = DrawBodyTables(p, c.year);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_DOUBLE_EQ(b.MeanHeight[5], 83.11 - 0.5 * c.lowered) << c.year;
    EXPECT_DOUBLE_EQ(b.MeanWeight[1], 192.6 - 3 * c.lowered) << c.year;
    EXPECT_DOUBLE_EQ(b.MeanAge[4], 26.5);
  }
}

TEST(FictionPositions, DrawsByPrimaryPosition) {
  struct Case {
    int primary;
    std::vector<std::pair<int, int>> rolls;
    int secondary, spot;
  };
  const std::vector<Case> cases{
      {1, {{2, 3}}, 0, 0},
      {1, {{1, 3}, {1, 5}}, 2, 3},
      {2, {{1, 3}, {1, 2}, {2, 5}}, 1, 0},  // a neighbouring position, never his own
      {2, {{1, 3}, {2, 2}, {2, 5}}, 3, 0},
      {2, {{1, 3}, {2, 2}, {1, 5}, {1, 2}}, 3, 1},
      {3, {{1, 3}, {2, 2}, {2, 5}}, 2, 0},
      {3, {{1, 3}, {1, 2}, {1, 5}, {1, 2}}, 4, 2},
      {4, {{1, 3}, {1, 2}, {1, 5}, {2, 2}}, 3, 5},
      {5, {{1, 3}, {1, 5}}, 4, 3},
  };
  for (const Case& c : cases) {
    Program p;
    for (auto [k, n] : c.rolls) p.rng.script(Roll(k, n));
    PlayerRecord player{};
    DrawSecondaryPositions(p, player, c.primary);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.primary;
    EXPECT_EQ(player.SecondaryPosition, c.secondary) << c.primary;
    EXPECT_EQ(player.SpotPosition, c.spot) << c.primary;
  }
}

TEST(FictionUniformNumber, StoredWithoutLeadingBlank) {
  Program p;
  PlayerRecord player{};
  player.PrimaryPosition = 5;
  testing_draws::Script(p, {{6, 16}, {2, 3}, {1, 3}, {2, 2}});
  DrawUniformNumber(p, player);
  EXPECT_EQ(player.UniformNumber.trimmed(), "5");
  EXPECT_EQ(player.UniformNumber.bytes[0], '5');
  // A big man: 10 x (2 + 3) + 6 - 1.
  testing_draws::Script(p, {{6, 16}, {1, 3}, {5, 5}, {6, 6}, {1, 3}, {1, 2}, {3, 3}, {6, 6}});
  DrawUniformNumber(p, player);
  EXPECT_EQ(player.UniformNumber.trimmed(), "55");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// A centre of a modern season drawn 2 inches above the mean: his weight follows the height ratio.
TEST(FictionBody, WeightFollowsTheHeightRatio) {
  Program p;
  for (int i = 0; i < 25; ++i) p.rng.script(Roll(1, 10));
  const BodyTables body = DrawBodyTables(p, 2019);
  PlayerRecord player{};
  p.rng.script({Fraction(0.5f), Fraction(0.1f), Roll(2, 10), Fraction(0.5f), Fraction(0.5f), Roll(2, 5),
                Roll(2, 10), Roll(1, 2)});
  const int height = DrawHeightAndWeight(p, player, body, 5);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  const double h = 83.11 + 5 * (double{0.5f} - double{0.1f});
  EXPECT_EQ(height, 85);
  EXPECT_EQ(player.HeightFeet, 7);
  EXPECT_EQ(player.HeightInches, 1);
  EXPECT_EQ(+player.Weight, static_cast<int>(std::floor(h / 83.11 * 247.1 + 0.5)));
}

TEST(FictionAge, KeptWithinTheLeaguesAges) {
  Program p;
  p.rng.seed(1);
  const BodyTables body{
      {0, 26.3, 26.2, 26, 26.5, 26.5}, {0, 75, 77, 79, 81, 83}, {0, 190, 200, 210, 230, 250}};
  for (int quality = 0; quality <= 3; ++quality) {
    for (int i = 0; i < 500; ++i) {
      PlayerRecord player{};
      DrawAge(p, player, quality, body, 1 + i % 5);
      EXPECT_GE(player.Age, 18);
      EXPECT_LE(player.Age, 42);
      if (quality == 1) {
        EXPECT_LE(player.Age, 23);
      }
    }
  }
}

TEST(FictionPlayingTime, SeasonMinutesRoundHalvesToEven) {
  struct Case {
    int games;
    double perGame;
    int minutes;
  };
  for (const Case c : {Case{3, 12.5, 38}, Case{5, 12.5, 62}, Case{20, 25.5, 510}}) {
    EXPECT_EQ(SeasonMinutes(c.games, c.perGame), c.minutes) << c.games << " x " << c.perGame;
  }
}

// A replacement player: talent 3 +- 2, a games share of 0.9 + a hundredth of the talent, few minutes
// raised to 8..12, and a share past the season cut to the season, or a few games short of it but never
// below none.
TEST(FictionPlayingTime, ReplacementPlayerDrawsInOrder) {
  struct Case {
    int seasonGames;
    std::vector<std::pair<int, int>> seasonRolls;
    int games, minutes;
  };
  const std::vector<Case> cases{
      {82, {}, 81, 850},            // 81 x 10.5 = 850.5, halves to even
      {3, {{9, 10}}, 3, 32},        // 31.5
      {3, {{1, 10}, {5, 5}}, 0, 0}  // 3 - 5 games: none
  };
  for (const Case& c : cases) {
    Program p;
    PlayerRecord player{};
    player.Age = 26;
    p.rng.script({Fraction(0.75f), Fraction(0.25f),            // talent 4
                  Fraction(0.5f), Fraction(0.5f),              // 23.38 minutes
                  Roll(1, 3), Roll(1, 5),                      // neither young nor ageing
                  Fraction(0.5f),                              // not 32.5 minutes or more
                  Fraction(0.0f), Roll(1, 3), Fraction(0.0f),  // cut to 0.4 of his minutes
                  Fraction(0.625f),                            // below 10: 10.5
                  Fraction(0.75f), Fraction(0.25f)});          // share 0.99
    for (auto [k, n] : c.seasonRolls) p.rng.script(Roll(k, n));
    const PlayingTime t = DrawTalentAndPlayingTime(p, player, 0, 4, c.seasonGames);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_DOUBLE_EQ(t.Talent, 4.0);
    EXPECT_NEAR(t.MinutesPerGame, 10.5, 1e-6);
    const StatLine real = player.Stats.get(kRealSet);
    EXPECT_EQ(+real.Games, c.games) << c.seasonGames;
    EXPECT_EQ(+real.Minutes, c.minutes) << c.seasonGames;
  }
}

TEST(FictionPlayingTime, ShareAboveTheSeasonIsMostOftenAFewGamesShort) {
  Program p;
  PlayerRecord player{};
  player.Age = 26;
  p.rng.script({Fraction(0.75f), Fraction(0.25f), Fraction(0.5f), Fraction(0.5f), Roll(1, 3), Roll(1, 5),
                Fraction(0.5f), Fraction(0.99f), Roll(2, 3), Fraction(0.99f), Fraction(0.0f), Roll(8, 10),
                Roll(3, 5)});
  DrawTalentAndPlayingTime(p, player, 0, 4, 82);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(+player.Stats.get(kRealSet).Games, 79);
}

TEST(FictionPlayingTime, TalentLimitsByQuality) {
  Program p;
  p.rng.seed(7);
  for (int quality = -1; quality <= 4; ++quality) {
    for (int i = 0; i < 400; ++i) {
      PlayerRecord player{};
      player.Age = static_cast<std::uint8_t>(19 + i % 18);
      const PlayingTime t = DrawTalentAndPlayingTime(p, player, quality, 1 + i % 5, 82);
      EXPECT_GE(t.Talent, 0);
      if (quality == 0) {
        EXPECT_TRUE(t.Talent > 1 && t.Talent < 5) << t.Talent;
      }
      if (quality == 1) {
        EXPECT_LE(t.Talent, 9);
      }
      if (quality == 2) {
        EXPECT_GE(t.Talent, 1);
      }
      if (quality < 0 || quality > 3) {
        EXPECT_EQ(t.Talent, 4.5);
      }
      EXPECT_GE(t.MinutesPerGame, 8);
      EXPECT_LE(t.MinutesPerGame, 41);
      const StatLine real = player.Stats.get(kRealSet);
      EXPECT_GE(+real.Games, 0);
      EXPECT_LE(+real.Games, 82);
    }
  }
}

// One season line drawn step by step: an average talent, no chance, a point guard of 28 of the position's
// mean body in an era whose averages give whole shares. Only the free-throw cap and the wiping of a few
// made threes turn on the last draws.
TEST(FictionStatistics, DrawsInOrderAndCapsFreeThrowsAndThrees) {
  ZQLOAD::EraFigures era;
  era.GamesPerTeam = 82;
  era.FGA = 80, era.FGM = 36, era.ThreePA = 20, era.ThreePM = 7, era.FTA = 60, era.FTM = 57;
  era.Reb = 40, era.Ast = 20, era.Stl = 8, era.Blk = 5, era.TO = 14, era.PF = 20;
  BodyTables body;
  body.MeanHeight = {0, 75, 77, 79, 81, 83};
  body.MeanWeight = {0, 190, 200, 210, 230, 250};
  struct Case {
    int capRoll, wipeRoll, wipeThird;
    int freeThrowsMade, threesMade;
  };
  for (const Case c : {Case{8, 4, 1, 27, 0}, Case{9, 3, 1, 28, 4}, Case{9, 10, 2, 28, 4}}) {
    Program p;
    PlayerRecord player{};
    player.PrimaryPosition = 1;
    player.Age = 28;
    player.Weight = 190;
    StatLine line{};
    line.Games = 10;
    line.Minutes = 97;  // two full games of 48.5 minutes
    player.Stats.set(kRealSet, line);

    const auto half = Fraction(0.5f);
    for (int i = 0; i < 7; ++i) p.rng.script(Roll(1, 3));  // drawn positions: no secondary
    p.rng.script({half, half, Roll(1, 3), Roll(3, 10), Fraction(0.0f), half, half});  // three-point touch 5
    p.rng.script({half, half, Roll(2, 2)});                                           // shooting talent
    for (int i = 0; i < 4; ++i) p.rng.script({half, Roll(2, 2)});                     // minutes tests
    for (int i = 0; i < 6; ++i) p.rng.script({half, half, Roll(2, 2)});               // other talents
    p.rng.script({Roll(3, 5), Roll(3, 5), Roll(2, 3)});       // experience 28, body position
    for (int i = 0; i < 12; ++i) p.rng.script({half, half});  // no chance
    p.rng.script({Fraction(0.25f), Roll(c.capRoll, 10), Roll(c.wipeRoll, 10), Roll(c.wipeThird, 3)});

    DrawSeasonStatistics(p, player, PlayingTime{4.5, 20}, 75, body, era);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    const StatLine s = player.Stats.get(kRealSet);
    EXPECT_EQ(+s.FieldGoalsAttempted, 34);
    EXPECT_EQ(+s.ThreesAttempted, 10);
    EXPECT_EQ(+s.FreeThrowsAttempted, 28);
    EXPECT_EQ(+s.Rebounds, 11);
    EXPECT_EQ(+s.OffensiveRebounds, 3);
    EXPECT_EQ(+s.Assists, 15);
    EXPECT_EQ(+s.Turnovers, 7);
    EXPECT_EQ(+s.Steals, 4);
    EXPECT_EQ(+s.BlockedShots, 1);
    EXPECT_EQ(+s.PersonalFouls, 7);
    EXPECT_EQ(+s.FreeThrowsMade, c.freeThrowsMade) << c.capRoll;
    EXPECT_EQ(+s.ThreesMade, c.threesMade) << c.wipeRoll;
    EXPECT_EQ(+s.FieldGoalsMade, 12 + c.threesMade);
    EXPECT_EQ(+s.Games, 10);
    EXPECT_EQ(+s.Minutes, 97);
  }
}

class FictionStatisticsTest : public fixture_league::FixtureLeagueTest {
 protected:
  // A player of the season's statistics line, built through the generator's steps.
  PlayerRecord Make(int quality, int position, const ZQLOAD::EraFigures& era) {
    PlayerRecord player{};
    player.PrimaryPosition = static_cast<std::uint8_t>(position);
    DrawSecondaryPositions(p, player, position);
    const BodyTables body = DrawBodyTables(p, 2016);
    const int j = DrawBodyPosition(p, player);
    DrawAge(p, player, quality, body, j);
    const int height = DrawHeightAndWeight(p, player, body, j);
    const PlayingTime t = DrawTalentAndPlayingTime(p, player, quality, j, era.GamesPerTeam);
    DrawSeasonStatistics(p, player, t, height, body, era);
    return player;
  }
};

TEST_F(FictionStatisticsTest, LinesStayWithinTheirLimits) {
  const ZQLOAD::EraFigures era = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, 2016);
  ASSERT_GT(era.ThreePA, 0);
  long long threes = 0;
  for (int i = 0; i < 1500; ++i) {
    const StatLine s = Make(i % 4, 1 + i % 5, era).Stats.get(kRealSet);
    for (int v : {+s.FieldGoalsAttempted, +s.ThreesAttempted, +s.FreeThrowsAttempted, +s.Rebounds,
                  +s.OffensiveRebounds, +s.Assists, +s.Steals, +s.BlockedShots, +s.Turnovers,
                  +s.PersonalFouls, +s.FieldGoalsMade, +s.ThreesMade, +s.FreeThrowsMade})
      EXPECT_GE(v, 0);
    EXPECT_LE(+s.ThreesAttempted, std::nearbyint(0.85 * s.FieldGoalsAttempted));
    EXPECT_LE(+s.FieldGoalsMade, +s.FieldGoalsAttempted);
    EXPECT_LE(+s.ThreesMade, +s.ThreesAttempted);
    EXPECT_LE(+s.ThreesMade, +s.FieldGoalsMade);
    EXPECT_LE(+s.FreeThrowsMade, s.FreeThrowsAttempted);
    EXPECT_LE(s.OffensiveRebounds, s.Rebounds);
    EXPECT_EQ(+s.GamesStarted, 0);
    EXPECT_EQ(+s.Disqualifications, 0);
    threes += s.ThreesAttempted;
  }
  EXPECT_GT(threes, 0);
}

// A season without the three-point shot gives no threes, and an era row of nothing gives no NaN.
TEST_F(FictionStatisticsTest, SeasonsWithoutThreesOrAverages) {
  ZQLOAD::EraFigures era = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, 1960);
  era.ThreePA = era.ThreePM = 0;
  for (int i = 0; i < 300; ++i) {
    const StatLine s = Make(3, 1 + i % 5, era).Stats.get(kRealSet);
    EXPECT_EQ(+s.ThreesAttempted, 0);
    EXPECT_EQ(+s.ThreesMade, 0);
    EXPECT_GT(s.FieldGoalsAttempted + s.Rebounds, 0);
  }
  ZQLOAD::EraFigures empty;
  empty.GamesPerTeam = 82;
  const StatLine s = Make(2, 3, empty).Stats.get(kRealSet);
  EXPECT_EQ(+s.FieldGoalsAttempted, 0);
  EXPECT_EQ(+s.FieldGoalsMade, 0);
  EXPECT_EQ(+s.FreeThrowsMade, 0);
}

}  // namespace
