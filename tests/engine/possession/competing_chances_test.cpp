#include "engine/possession/competing_chances.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "base/numtext.h"
#include "engine/possession/find_result.h"
#include "engine/possession/run_play.h"
#include "step_fixture.h"
#include "support/play_codes.h"

namespace {

using possession_test::StepTest;
using ZQPLAYBYPLAY::DrawOutcome;

TEST(RescaleWeights, BringsTheWeightsToAboutAThousand) {
  struct Case {
    std::int16_t foul, turnover, shot;
    std::int16_t expectedFoul, expectedTurnover, expectedShot;
  };
  const Case cases[] = {{1, 1, 1, 333, 333, 333},
                        {0, 0, 0, 0, 0, 0},
                        {0, 0, 1000, 0, 0, 1000},
                        {100, 150, 250, 200, 300, 500},
                        {32767, 32767, 32767, 333, 333, 333}};
  for (const Case& c : cases) {
    PossessionState s;
    s.FoulChance = c.foul;
    s.TurnoverChance = c.turnover;
    s.ShotChance = c.shot;
    ZQPLAYBYPLAY::RescaleWeights(s);
    EXPECT_EQ(s.FoulChance, c.expectedFoul);
    EXPECT_EQ(s.TurnoverChance, c.expectedTurnover);
    EXPECT_EQ(s.ShotChance, c.expectedShot);
  }
}

// The rescale of any three 16-bit weights, negative ones too, gives floor(w x scale + 0.5) held in 16
// bits, worked out in doubles.
TEST(RescaleWeights, RoundsAsTheFloorOfTheScaledWeightAndAHalf) {
  const std::int16_t values[] = {-32768, -32767, -20001, -999, -7,  -3,   -1,   0,    1,     2,     3,    5,
                                 7,      13,     100,    333,  999, 1000, 1001, 4999, 20000, 32766, 32767};
  for (std::int16_t f : values) {
    for (std::int16_t t : values) {
      for (std::int16_t sh : values) {
        PossessionState s;
        s.FoulChance = f;
        s.TurnoverChance = t;
        s.ShotChance = sh;
        ZQPLAYBYPLAY::RescaleWeights(s);
        int sum = f + t + sh;
        if (sum < 1) sum = 1;
        const double scale = 1000.0 / sum;
        ASSERT_EQ(s.FoulChance, numtext::ToInt16(std::floor(f * scale + 0.5))) << f << " " << t << " " << sh;
        ASSERT_EQ(s.TurnoverChance, numtext::ToInt16(std::floor(t * scale + 0.5)))
            << f << " " << t << " " << sh;
        ASSERT_EQ(s.ShotChance, numtext::ToInt16(std::floor(sh * scale + 0.5))) << f << " " << t << " " << sh;
      }
    }
  }
}

class WeighTest : public StepTest {
 protected:
  WeighTest() { setPlainLine(150, 300, 1200); }
  // Draws of one weighing with every fraction at one half: no gamble, no last-second shot.
  static constexpr int kDraws = 13;
};

TEST_F(WeighTest, AFiveInchInsideMismatchScalesTheWeightsBeforeTheRescale) {
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.possession.PlayerHeights[Side::Visitor][1] = 80;
  p.session.possession.PlayerHeights[Side::Home][1] = 75;
  // The three weights as they come from their procedures.
  scriptSame(0.5f, kDraws);
  ZQFINDRESULT::CalculateShotChance(p);
  p.session.possession.BallCoverage = 3;
  ZQFINDRESULT::CalculateTurnoverChance(p);
  ZQFINDRESULT::CalculateFoulChance(p);
  PossessionState expected = p.session.possession;
  expected.ShotChance = numtext::ToInt16(1.2 * expected.ShotChance);
  expected.FoulChance = numtext::ToInt16(1.15 * expected.FoulChance);
  expected.TurnoverChance = numtext::ToInt16(0.75 * expected.TurnoverChance);
  ZQPLAYBYPLAY::RescaleWeights(expected);
  p.rng = base::Rng(1);
  scriptSame(0.5f, kDraws);
  EXPECT_TRUE(ZQPLAYBYPLAY::WeighCompetingChances(p));
  EXPECT_EQ(p.session.possession.HeightMismatch, 5);
  EXPECT_EQ(p.session.possession.ShotChance, expected.ShotChance);
  EXPECT_EQ(p.session.possession.FoulChance, expected.FoulChance);
  EXPECT_EQ(p.session.possession.TurnoverChance, expected.TurnoverChance);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  // Against a zone there is no mismatch.
  p.session.game.DefenseType[Side::Home] = 1;
  ZQPLAYBYPLAY::WeighCompetingChances(p);
  EXPECT_EQ(p.session.possession.HeightMismatch, 0);
}

TEST_F(WeighTest, TheLastSecondsForceAThree) {
  p.session.game.GameClock = 15;
  scriptSame(0.5f, kDraws - 2);
  script({{1, 2}, {1, 20}});
  EXPECT_TRUE(ZQPLAYBYPLAY::WeighCompetingChances(p));
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.possession.LastSecondShot, 1);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Three);
  EXPECT_EQ(p.session.possession.ShotKind, ShotKinds::Three);
  EXPECT_EQ(p.session.possession.ShotChance, 1000);
  EXPECT_EQ(p.session.possession.TurnoverChance, 0);
  EXPECT_EQ(p.session.possession.FoulChance, 0);
  // Without a three-point line the forced shot is an outside two.
  p.league.LeagueRules.ThreePointShot = 0;
  p.session.game.OffenseCall = OffenseCall::Outside;
  scriptSame(0.5f, kDraws - 2);
  script({{1, 2}, {1, 20}});
  ZQPLAYBYPLAY::WeighCompetingChances(p);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Outside);
  EXPECT_EQ(p.session.possession.ShotKind, ShotKinds::Two);
}

// The play's event entry names the call and the ball handler the weighing ends with.
TEST_F(WeighTest, TheEventEntryTakesAForcedLastSecondThree) {
  p.session.game.GameClock = 15;
  p.session.coach.CutSurnames = {{"Abbott", "Abbottsford"}};
  script({{100, 100}, {10, 10}, {10, 10}});  // the ball stays with him
  ZQPLAYBYPLAY::StartPlay(p);
  const EventLogEntry& entry = p.session.log.CurrentEvent();
  ASSERT_EQ(entry.EventWord.trimmed(), "outside");
  scriptSame(0.5f, kDraws - 2);
  script({{1, 2}, {1, 20}});
  ZQPLAYBYPLAY::WeighCompetingChances(p);
  ASSERT_EQ(p.session.game.OffenseCall, OffenseCall::Three);
  EXPECT_EQ(entry.EventWord.trimmed(), "three");
  EXPECT_EQ(entry.TeamAbbrev.trimmed(), "Atl");
  // His surname cut by the last-name field is completed.
  EXPECT_EQ(p.session.narration.BallHandlerName, "Abbottsford");
  EXPECT_EQ(entry.PlayerName.trimmed(), "Abbottsford");
}

// A free-throw call goes to the line without the weighing: the play start completes the cut surname.
TEST_F(WeighTest, AFreeThrowCallNamesTheShooterByHisCompletedSurname) {
  p.session.coach.CutSurnames = {{"Abbott", "Abbottsford"}};
  p.session.game.OffenseCall = OffenseCall::Shoot2;
  p.session.game.Situation = Situation::FreeThrowWait;
  p.rng.seed(5);
  ASSERT_TRUE(ZQPLAYBYPLAY::StartPlay(p));
  ASSERT_EQ(player(Side::Visitor, p.session.game.BallHandler).LastName.trimmed(), "Abbott");
  EXPECT_EQ(p.session.narration.BallHandlerName, "Abbottsford");
  EXPECT_EQ(p.session.log.CurrentEvent().EventWord.trimmed(), "shoot2");
}

TEST_F(WeighTest, TheEventEntryTakesTheTeammateTheBallMovedTo) {
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.possession.ForceBallMove = 1;
  p.rng.seed(3);
  ZQPLAYBYPLAY::StartPlay(p);
  ASSERT_EQ(p.session.possession.PassBeforeShot, 1);
  const int shooter = p.session.game.BallHandler;
  ASSERT_NE(shooter, 1);
  ASSERT_NE(p.session.game.OffenseCall, OffenseCall::Drive);
  ZQPLAYBYPLAY::WeighCompetingChances(p);
  const EventLogEntry& entry = p.session.log.CurrentEvent();
  std::string call(OffenseCallCode(p.session.game.OffenseCall));
  for (char& c : call) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(entry.EventWord.trimmed(), call);
  EXPECT_EQ(entry.PlayerName.trimmed(), player(Side::Visitor, shooter).LastName.trimmed());
  EXPECT_EQ(p.session.narration.BallHandlerName, player(Side::Visitor, shooter).LastName.trimmed());
}

// A play start that leaves the call, the team and the ball handler's name to the weighing ends, after
// the weighing, with the event entry, the name and the draws of a play start that writes them itself:
// with the ball kept, moved to a teammate, a last-second three forced, and a surname cut by its field.
TEST_F(WeighTest, APlayStartThatLeavesTheNamesToTheWeighingEndsWithTheSameEntry) {
  p.session.coach.CutSurnames = {{"Abbott", "Abbottsford"}};
  struct Case {
    OffenseCall call;
    int forceMove;
    int clock;
    std::uint32_t seed;
  };
  const Case cases[] = {{OffenseCall::Outside, 0, 7200, 1},
                        {OffenseCall::Drive, 1, 7200, 3},
                        {OffenseCall::Inside, 1, 7200, 11},
                        {OffenseCall::Three, 0, 15, 4},
                        {OffenseCall::Outside, 0, 12, 8}};
  const GameSession start = p.session;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    struct Outcome {
      std::string entry, name;
      int handler;
      OffenseCall call;
      std::uint64_t draws;
      bool operator==(const Outcome&) const = default;
    };
    auto play = [&](bool namedByWeighing) {
      p.session = start;
      p.session.game.OffenseCall = c.call;
      p.session.game.GameClock = c.clock;
      p.session.possession.ForceBallMove = c.forceMove;
      p.rng.seed(c.seed);
      const std::uint64_t before = draws();
      ZQPLAYBYPLAY::StartPlay(p, namedByWeighing);
      ZQPLAYBYPLAY::WeighCompetingChances(p);
      const EventLogEntry& e = p.session.log.CurrentEvent();
      return Outcome{std::string(reinterpret_cast<const char*>(&e), sizeof e),
                     p.session.narration.BallHandlerName, p.session.game.BallHandler,
                     p.session.game.OffenseCall, draws() - before};
    };
    const Outcome written = play(false);
    EXPECT_EQ(written, play(true));
    EXPECT_FALSE(written.name.empty());
    if (c.forceMove == 1) {
      EXPECT_NE(written.handler, 1);  // the ball moved to a teammate
    }
  }
}

TEST_F(WeighTest, WhatIfModeStopsAfterTheRescaleAndStillDraws) {
  p.session.possession.WhatIfMode = 1;
  p.session.game.GameClock = 50;  // would take the foul weight away in a game
  const auto before = draws();
  EXPECT_FALSE(ZQPLAYBYPLAY::WeighCompetingChances(p));
  // Shot 2, steal gamble 1, turnover 1, foul 3, last-second shot 2.
  EXPECT_EQ(draws() - before, 9u);
  EXPECT_GT(p.session.possession.FoulChance, 0);
}

class DrawTest : public StepTest {
 protected:
  DrawTest() {
    p.session.possession.FoulChance = 300;
    p.session.possession.TurnoverChance = 200;
    p.session.possession.ShotChance = 500;
  }
  // The draws of a plain draw: two for the lopsided-game rule, the steal-foul roll, the last-tenths
  // roll, the double-foul margin roll, then the roll itself.
  DrawOutcome draw(int roll) {
    script({{5, 10}, {5, 10}, {9, 10}, {3, 3}, {10, 10}, {roll, 1000}});
    const DrawOutcome outcome = ZQPLAYBYPLAY::DrawCompetingResult(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    return outcome;
  }
};

TEST_F(DrawTest, RollsFallIntoTheBandsInOrder) {
  struct Case {
    Situation situation;
    int roll;
    DrawOutcome outcome;
    const char* result;
  };
  const Case cases[] = {{Situation::Offense, 1, DrawOutcome::DoubleFoul, "2XPF"},
                        {Situation::Offense, 2, DrawOutcome::DoubleFoul, "2XPF"},
                        {Situation::Offense, 3, DrawOutcome::Foul, ""},
                        {Situation::Offense, 300, DrawOutcome::Foul, ""},
                        {Situation::Offense, 301, DrawOutcome::Turnover, ""},
                        {Situation::Offense, 500, DrawOutcome::Turnover, ""},
                        {Situation::Offense, 501, DrawOutcome::Shot, ""},
                        {Situation::DeadBallOffense, 2, DrawOutcome::Delay, "DELAY"},
                        {Situation::DeadBallOffense, 4, DrawOutcome::DoubleFoul, "2XPF"},
                        {Situation::DeadBallOffense, 5, DrawOutcome::Foul, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    p.session.possession.FoulChance = 300;
    p.session.possession.TurnoverChance = 200;
    p.session.game.Situation = c.situation;
    p.session.game.PlayResult = PlayResult::Dead;  // a result the draw clears or replaces
    EXPECT_EQ(draw(c.roll), c.outcome);
    EXPECT_EQ(p.session.game.PlayResult, Result(c.result));
    EXPECT_EQ(p.session.possession.TurnoverChance, 500);
  }
  EXPECT_EQ(p.session.possession.ShooterSeasonYear, 2016);
}

TEST_F(DrawTest, AComputerDefenseFoulingLateInTheLastPeriodTakesEveryRoll) {
  p.session.possession.QuickFoul[Side::Home] = 1;
  p.session.game.Period = 4;
  p.session.game.GameClock = 1000;
  // Fouls on command, the steal-foul roll, the late roll, no gamble, the last-tenths roll, the margin
  // roll, then the roll.
  script({{10, 10}, {9, 10}, {5, 5}, {2, 50}, {2, 25}, {3, 3}, {10, 10}, {1000, 1000}});
  EXPECT_EQ(ZQPLAYBYPLAY::DrawCompetingResult(p), DrawOutcome::Foul);
  EXPECT_EQ(p.session.possession.FoulChance, 1000);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(DrawTest, AFoulCanTurnIntoAGambleForTheBall) {
  p.session.possession.QuickFoul[Side::Home] = 1;
  script({{10, 10}, {9, 10}, {5, 5}, {1, 50}, {2, 25}, {3, 3}, {10, 10}, {999, 1000}});
  EXPECT_EQ(ZQPLAYBYPLAY::DrawCompetingResult(p), DrawOutcome::Turnover);
  EXPECT_EQ(p.session.possession.FoulChance, 0);
  EXPECT_EQ(p.session.possession.TurnoverChance, 1000);
}

TEST_F(DrawTest, BurningTheClockLeavesTheShotOnlyWhatTheOtherBandsLeave) {
  p.session.game.OffenseCall = OffenseCall::Burn;
  p.session.possession.FoulChance = 0;
  EXPECT_EQ(draw(21), DrawOutcome::Shot);
  EXPECT_EQ(p.session.possession.ShotChance, 0);
  EXPECT_EQ(p.session.possession.TurnoverChance, 20);
}

TEST_F(DrawTest, OneDefenderLeftCannotFoul) {
  p.session.possession.AvailablePlayers[Side::Home] = 1;
  EXPECT_EQ(draw(3), DrawOutcome::Turnover);
  EXPECT_EQ(p.session.possession.FoulChance, 0);
}

class UsageCountTest : public StepTest {};

TEST_F(UsageCountTest, CountersAreHeldAt32000AndHelpStartsOver) {
  TeamRecord& offense = p.league.Teams[1];
  TeamRecord& defense = p.league.Teams[2];
  offense.OffensePlayCounts[2] = static_cast<std::int16_t>(32001);
  defense.DefensePressureCounts[0] = static_cast<std::int16_t>(32001);
  defense.DefenseHelpCounts[0] = static_cast<std::int16_t>(32001);
  ZQPLAYBYPLAY::CountStrategyUsage(p);
  const int call = offense.OffensePlayCounts[2], pressure = defense.DefensePressureCounts[0],
            help = defense.DefenseHelpCounts[0], type = defense.DefenseTypeCounts[0];
  EXPECT_EQ(call, 32001);
  EXPECT_EQ(pressure, 32001);
  EXPECT_EQ(help, 1);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(p.session.possession.PlayCallCounts[Side::Visitor][2], 1);
}

TEST_F(UsageCountTest, HoldBallCountsNoCallAndFastbreakNoCoverage) {
  p.session.game.ShotOption[Side::Visitor] = {0, 1, 2, 3, 2, 2};
  p.session.possession.CoverageInside[Side::Visitor][1] = 0;
  p.session.game.OffenseCall = OffenseCall::HoldBall;
  ZQPLAYBYPLAY::CountStrategyUsage(p);
  EXPECT_EQ(p.session.possession.PlayCallCounts[Side::Visitor], (std::array<std::int16_t, 6>{}));
  EXPECT_EQ(p.session.possession.PressureCounts[Side::Home][0], 1);
  // Player 1's empty inside coverage is counted as "Normal" and stays so.
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][1], 3);
  const int rating = player(Side::Visitor, 1).InsideRating;
  EXPECT_EQ(p.session.possession.CoverageCounts[Side::Home][1][static_cast<std::size_t>(rating)][3], 1);
  const int season = p.league.Teams[2].CoverageCounts(1, rating, 3);
  EXPECT_EQ(season, 1);

  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  ZQPLAYBYPLAY::CountStrategyUsage(p);
  EXPECT_EQ(p.session.possession.PlayCallCounts[Side::Visitor][4], 1);
  EXPECT_EQ(p.session.possession.PressureCounts[Side::Home][0], 2);
  EXPECT_EQ(p.session.possession.CoverageCounts[Side::Home][1][static_cast<std::size_t>(rating)][3], 1);
}

}  // namespace
