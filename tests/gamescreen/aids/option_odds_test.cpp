#include "gamescreen/aids/option_odds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/control/analysis_calls.h"
#include "engine/flow/game_loop.h"
#include "gamescreen/bench/bench_game.h"
#include "program/program.h"

namespace {

using bench_test::Ix;

TEST(OddsLineTest, TheFourRatesStandInTheirFields) {
  struct Case {
    int shot, make, turnover, foul;
    double factor;
    const char* line;
  } cases[] = {
      // 45 per 1000 at the full factor is 4.5, shown rounded up; 8 per 1000 is below 1: ".8".
      {600, 456, 45, 8, 1.0, "  60  .456   5  .8"},
      // No shot: the make rate is 0 whatever the make chance.
      {0, 456, 300, 700, 1.0, "   0  .000  30  70"},
      // Outside a game with the row marked "0" a tenth of the shot, turnover and foul rates; the make
      // rate is never scaled.
      {600, 456, 100, 200, 0.1, "   6  .456   1   2"},
      // A rate of 0 is below 1 too.
      {500, 1000, 5, 0, 0.6, "  30 1.000  .3  .0"},
  };
  for (const Case& c : cases) {
    const std::string line = ZqSetHelpList::OddsLine(c.shot, c.make, c.turnover, c.foul, c.factor);
    EXPECT_EQ(line, c.line) << c.shot << " " << c.factor;
    EXPECT_EQ(line.size(), 18u);
  }
}

// A user-coached game stopped at the visitors' offensive call by the main loop.
class OptionOddsTest : public bench_test::BenchGameTest {
 protected:
  OptionOddsTest() {
    for (int period = 1; period <= 5; ++period) {
      for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
    }
    p.session.flow.RunPlayStep = [this](Program&) { ++steps; };
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 1;
    g.GameClock = 5000;
    g.ShotClock = 240;
    g.Situation = Situation::Offense;
    ZQSETPLAYBOX::RunGameLoop(p);
  }
  int steps = 0;
};

TEST_F(OptionOddsTest, ARunPutsTheCallBackAndLeavesTheEvaluatedPlayersDefender) {
  ASSERT_EQ(steps, 0);
  ASSERT_EQ(g.DecidingSide, Side::Visitor);
  ASSERT_GT(g.BallHandler, 0);
  PossessionState& s = p.session.possession;
  const int handler = g.BallHandler;
  const int handlerSlot = s.BallHandlerSlot;
  const OffenseCall call = g.OffenseCall;
  const auto clock = g.GameClock;
  const auto score = g.Score;
  const PlayResult result = g.PlayResult;
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = g.OnCourt[Side::Visitor][Ix(slot)];
    const std::string line = ZqSetHelpList::BuildOptionOddsText(p, player);
    EXPECT_EQ(line.size(), 18u);
    // Only the evaluated player's slot holds a line.
    for (int k = 0; k <= 5; ++k)
      EXPECT_EQ(p.session.playCall.OptionOddsLines[Ix(k)], k == slot ? line : "") << slot << " " << k;
    EXPECT_EQ(p.playAids.OddsSlot, slot);
    // His defender is the one the matchups put on his slot.
    const int guard = p.session.coach.ActiveMatchups[Side::Home][Ix(slot)];
    EXPECT_EQ(s.BallDefender, g.OnCourt[Side::Home][Ix(guard)]);
    // The line follows from the chances the run leaves and the open status of his slot.
    const int open = s.SlotOpenStatus[Ix(slot)];
    const double f = open == 0 ? 0.1 : player == handler ? 1.0 : 0.3 * open;
    EXPECT_DOUBLE_EQ(p.playAids.OddsOpenFactor, f);
    const int option = g.ShotOption[Side::Visitor][Ix(player)];
    const int make = option == 3 ? s.ThreePointChance : s.TwoPointChance;
    EXPECT_EQ(line, ZqSetHelpList::OddsLine(s.ShotChance, make, s.TurnoverChance, s.FoulChance, f));
    // What the run borrowed is back; nothing of a play happened.
    EXPECT_EQ(g.BallHandler, handler);
    EXPECT_EQ(s.BallHandlerSlot, handlerSlot);
    EXPECT_EQ(g.OffenseCall, call);
    EXPECT_EQ(s.WhatIfMode, 0);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
    EXPECT_EQ(g.GameClock, clock);
    EXPECT_EQ(g.Score, score);
    EXPECT_EQ(g.PlayResult, result);
  }
  EXPECT_EQ(steps, 0);
}

// The run makes the player the ball handler and leaves the possession's ball-handler slot as it stands:
// the chance procedures judge a wing's shot by that slot's coverage norms, the same as for the player
// who stands in it.
TEST_F(OptionOddsTest, TheChancesAreJudgedAgainstThePossessionsBallHandlerSlot) {
  PossessionState& s = p.session.possession;
  const int wing = g.OnCourt[Side::Visitor][3];
  for (const int slot : {1, 5}) {
    const int own = g.OnCourt[Side::Visitor][Ix(slot)];
    for (const int player : {wing, own}) g.ShotOption[Side::Visitor][Ix(player)] = 2;
    s.BallHandlerSlot = slot;
    ZqSetHelpList::BuildOptionOddsText(p, own);
    const auto norms = s.CoverageTermNorm;
    ZqSetHelpList::BuildOptionOddsText(p, wing);
    EXPECT_EQ(s.CoverageTermNorm, norms) << slot;
    EXPECT_EQ(s.BallHandlerSlot, slot);
  }
}

TEST_F(OptionOddsTest, ACoverageByTheShotKindAndTheRescaledChances) {
  PossessionState& s = p.session.possession;
  const int player = g.OnCourt[Side::Visitor][2];
  s.CoverageInside[Side::Visitor][Ix(player)] = 2;
  s.CoverageOutside[Side::Visitor][Ix(player)] = 4;
  s.CoverageThree[Side::Visitor][Ix(player)] = 5;
  const int expected[] = {3, 2, 4, 5};  // by shot option 0 (the call kept) .. 3
  for (int option = 0; option <= 3; ++option) {
    g.ShotOption[Side::Visitor][Ix(player)] = option;
    g.OffenseCall = OffenseCall::Fastbreak;
    ZqSetHelpList::BuildOptionOddsText(p, player);
    EXPECT_EQ(s.BallCoverage, expected[option]) << option;
    EXPECT_GE(s.ShotChance, 0);
    EXPECT_GE(s.TurnoverChance, 0);
    EXPECT_GE(s.FoulChance, 0);
    EXPECT_NEAR(s.ShotChance + s.TurnoverChance + s.FoulChance, 1000, 2) << option;
    EXPECT_EQ(g.OffenseCall, OffenseCall::Fastbreak);
  }
}

// The three chances are raised to 0 and rescaled to about 1000: chance x 1000 / sum, rounded half up,
// so that 19 of 304 is 62.5 and rounds to 63.
TEST_F(OptionOddsTest, TheChancesAreRescaledAsChanceTimesAThousandOverTheirSum) {
  struct Case {
    int foul, turnover, shot, foulAfter, turnoverAfter, shotAfter;
  } cases[] = {
      {19, 0, 285, 63, 0, 938},
      {1, 1, 1, 333, 333, 333},
      {0, 0, 0, 0, 0, 0},
      {-5, 10, 10, 0, 500, 500},
  };
  PossessionState& s = p.session.possession;
  for (const Case& c : cases) {
    s.FoulChance = static_cast<std::int16_t>(c.foul);
    s.TurnoverChance = static_cast<std::int16_t>(c.turnover);
    s.ShotChance = static_cast<std::int16_t>(c.shot);
    ZQGAMECALLS::SettleChances(p);
    EXPECT_EQ(s.FoulChance, c.foulAfter) << c.foul << " " << c.turnover << " " << c.shot;
    EXPECT_EQ(s.TurnoverChance, c.turnoverAfter) << c.foul << " " << c.turnover << " " << c.shot;
    EXPECT_EQ(s.ShotChance, c.shotAfter) << c.foul << " " << c.turnover << " " << c.shot;
  }
}

TEST_F(OptionOddsTest, AnEmptySlotGivesATenthAndTheBallHandlerTheFullRate) {
  PossessionState& s = p.session.possession;
  const int handler = g.BallHandler;
  int handlerSlot = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (g.OnCourt[Side::Visitor][Ix(slot)] == handler) handlerSlot = slot;
  }
  ASSERT_GT(handlerSlot, 0);
  s.SlotOpenStatus[Ix(handlerSlot)] = 1;
  ZqSetHelpList::BuildOptionOddsText(p, handler);
  EXPECT_DOUBLE_EQ(p.playAids.OddsOpenFactor, 1.0);
  s.SlotOpenStatus[Ix(handlerSlot)] = 0;
  ZqSetHelpList::BuildOptionOddsText(p, handler);
  EXPECT_DOUBLE_EQ(p.playAids.OddsOpenFactor, 0.1);
}

TEST_F(OptionOddsTest, ThePlayAnalysisGivesTheOpenStatusAndTheDriveTab) {
  PossessionState& s = p.session.possession;
  p.session.flags.GameInProgress = false;
  const int player = g.OnCourt[Side::Visitor][3];
  g.ShotOption[Side::Visitor][Ix(player)] = 1;
  s.CoverageInside[Side::Visitor][Ix(player)] = 2;
  s.CoverageOutside[Side::Visitor][Ix(player)] = 4;
  const double factors[] = {0.1, 0.3, 0.6, 0.9, 1.0};
  for (int open = 0; open <= 4; ++open) {
    ZqSetHelpList::BuildOptionOddsText(p, player, {false, open});
    EXPECT_DOUBLE_EQ(p.playAids.OddsOpenFactor, factors[open]) << open;
    EXPECT_EQ(s.BallCoverage, 2);
  }
  // The drive tab makes the call a drive, covered as an outside shot.
  ZqSetHelpList::BuildOptionOddsText(p, player, {true, 4});
  EXPECT_EQ(s.BallCoverage, 4);
}

TEST_F(OptionOddsTest, EraAveragesOfASideWithNobodyOnCourtAreZero) {
  for (int slot = 1; slot <= 5; ++slot) g.OnCourt[Side::Home][Ix(slot)] = 0;
  ZqSetHelpList::BuildOptionOddsText(p, g.OnCourt[Side::Visitor][1]);
  const PossessionState& s = p.session.possession;
  EXPECT_EQ(s.CourtEraFga[Side::Home], 0);
  EXPECT_EQ(s.CourtEraTurnovers[Side::Home], 0);
  EXPECT_GT(s.CourtEraFga[Side::Visitor], 0);
  EXPECT_EQ(s.BallDefender, 0);
}

}  // namespace
