#include "engine/booking/book_play_result.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/booking/booking_fixture.h"
#include "engine/booking/game_statistics.h"
#include "engine/possession/shot_resolution.h"
#include "narration/pbp_lines.h"
#include "support/play_codes.h"

namespace {

using booking_test::GameProgram;
using booking_test::Lines;
using testing_draws::Script;

TEST(BookPlayResult, ABurnThatUsesThePeriodEndsWithoutTheClosingPhase) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Burn;
  p.session.game.OffenseCall = OffenseCall::Burn;
  p.session.game.Situation = Situation::OffensiveRebound;
  p.session.booking.LastSituation = Situation::Defense;
  p.session.game.PlayTimeUsed = p.session.game.GameClock;
  p.session.possession.InjuredInGame[Side::Visitor][7] = 9;
  ZQGAMETOOLS::BookPlayResult(p);
  EXPECT_NE(Lines(p).find("Boston is "), std::string::npos);
  EXPECT_EQ(p.session.booking.LastSituation, Situation::Defense);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][7],
            7);                                             // counted down by the period end, not returned
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);  // the new set-up is in place
  EXPECT_EQ(p.session.booking.NoShotYet, 1);
  EXPECT_EQ(p.session.game.BallHandler, 0);
}

TEST(BookPlayResult, AFinishedGameBooksNothing) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.GameOver = true;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.OffenseCall = OffenseCall::Inside;
  ZQGAMETOOLS::BookPlayResult(p);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
  std::int16_t made = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].FieldGoalsMade;
  EXPECT_EQ(made, 0);
}

TEST(BookPlayResult, AHeldBallReachesTheClosingPhaseEvenWithTheClockOut) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::HoldBall;
  p.session.game.OffenseCall = OffenseCall::HoldBall;
  p.session.game.Situation = Situation::Offense;
  p.session.game.Period = 4;
  p.session.game.Score = {80, 80};
  p.session.game.PlayTimeUsed = p.session.game.GameClock = 240;
  ZQGAMETOOLS::BookPlayResult(p);
  EXPECT_EQ(p.session.booking.LastSituation, Situation::Offense);
  EXPECT_NE(Lines(p).find("..\nOvertime\n"), std::string::npos);
  EXPECT_EQ(p.session.game.FinalHorn, 1);
  EXPECT_EQ(p.session.narration.LateHoldBall, 1);
}

TEST(BookPlayResult, APlayerBackFromAKnockReturnsOnAnOffensiveReboundSituation) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Delay;
  p.session.game.OffenseCall = OffenseCall::None;
  p.session.game.Situation = Situation::OffensiveRebound;
  p.session.possession.InjuredInGame[Side::Home][8] = 1;
  p.session.possession.InjuredInGame[Side::Visitor][9] = 1;
  ZQGAMETOOLS::BookPlayResult(p);
  // DELAY turns the situation into a dead ball, so nobody returns yet.
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][8], 1);
  p.session.game.PlayResult = PlayResult::NoShot;
  p.session.game.Situation = Situation::Fastbreak;
  p.session.game.OffenseCall =
      OffenseCall::None;  // a new call (the step before was told as an offensive rebound: "OFFREB")
  ZQGAMETOOLS::BookPlayResult(p);
  const std::string text = Lines(p);
  const auto visitor = text.find("Pat Irwin is ");
  const auto home = text.find("Pat Usher is ");
  ASSERT_NE(visitor, std::string::npos);
  ASSERT_NE(home, std::string::npos);
  EXPECT_LT(visitor, home);
}

// Many steps of random results through the whole booking: nothing is written out of bounds, and each
// side's score is the sum of its players' points.
TEST(BookPlayResult, RandomStepsKeepTheScoreEqualToThePlayersPoints) {
  static const char* kResults[] = {"G",          "G3",
                                   "GF",         "G3F",
                                   "M",          "M3",
                                   "MF",         "M3F",
                                   "F0",         "F1",
                                   "F2",         "F1-1",
                                   "F3-2",       "FTG",
                                   "FTM",        "ST",
                                   "TO",         "OF",
                                   "OB",         "NOSHOT",
                                   "SHOTCLOCK",  "HOLD BALL",
                                   "DELAY",      "2XPF",
                                   "JUMPBALL",   "FORCED-TIMEOUT",
                                   "PASS",       "BURN",
                                   "MOVE-UP",    "MOVE-UP-ST",
                                   "MOVE-UP-OB", "IN-EASY",
                                   "IN-5",       "IN-OB",
                                   "IN-ST"};
  static constexpr OffenseCall kCalls[] = {
      OffenseCall::Inside,    OffenseCall::Outside,          OffenseCall::Three,     OffenseCall::Drive,
      OffenseCall::Fastbreak, OffenseCall::OffensiveRebound, OffenseCall::HoldBall,  OffenseCall::None,
      OffenseCall::Shoot1,    OffenseCall::Shoot2,           OffenseCall::Shoot1And1};
  auto pp = GameProgram();
  Program& p = *pp;
  p.rng.seed(20163);
  p.league.LeagueRules.FlagrantFouls = 1;
  p.league.LeagueRules.ReplayReviews = 1;
  p.league.LeagueRules.JumpBallRule = 1;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.settings.QXsetup.PbpStartingLineups = 2;
  booking::ClearGameBooking(p);
  GameState& g = p.session.game;
  g.TimeoutsLeft = {7, 7};
  for (int step = 0; step < 3000; ++step) {
    g.PlayResult = Result(kResults[static_cast<std::size_t>(p.rng.next() * std::size(kResults))]);
    g.OffenseCall = kCalls[static_cast<std::size_t>(p.rng.next() * std::size(kCalls))];
    g.Situation = p.rng.next() < 0.7f ? Situation::Offense : Situation::OffensiveRebound;
    if (g.OffenseSide == g.DefenseSide) g.DefenseSide = Opposite(g.OffenseSide);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) {
        if (g.OnCourt[side][slot] == 0) g.OnCourt[side][slot] = slot + 5;  // a substitute comes in
      }
    }
    g.Rebounder = 1 + static_cast<int>(p.rng.next() * 5);
    g.ReboundSide = p.rng.next() < 0.5f ? Side::Visitor : Side::Home;
    p.session.coach.TeamRebound = p.rng.next() < 0.1f ? 1 : 0;
    p.session.possession.ReboundState = 1;
    g.Fouler = g.OnCourt[g.DefenseSide][1 + static_cast<int>(p.rng.next() * 5)];
    g.FoulerSide = g.DefenseSide;
    g.Assister = g.OnCourt[g.OffenseSide][1];
    g.Stealer = g.OnCourt[g.DefenseSide][2];
    p.session.narration.HardFoul = p.rng.next() < 0.3f ? 1 : 0;
    g.GameClock = 10 + static_cast<int>(p.rng.next() * 7200);
    g.PlayTimeUsed = static_cast<int>(p.rng.next() * 300);
    g.Period = static_cast<std::int16_t>(1 + static_cast<int>(p.rng.next() * 6));
    g.FirstPlayOfPeriod = p.rng.next() < 0.05f ? 1 : 0;
    g.ShotClock = 240;
    ZQPLAYBYPLAY::OpenScoringPlay(p);  // as the possession step does for a basket before the booking
    ZQGAMETOOLS::BookPlayResult(p);
    ASSERT_LE(pbp::ShownLineCount(p), 50);
    for (Side side : kSides) {
      int points = 0;
      for (int player = 0; player < 32; ++player) points += booking::GamePoints(p, side, player);
      ASSERT_EQ(points, g.Score[side]) << "step " << step << " result " << PlayResultCode(g.PlayResult);
    }
  }
  EXPECT_GT(g.Score[Side::Visitor] + g.Score[Side::Home], 0);
  EXPECT_GT(p.session.log.ScoringPlayCount, 0);
}

}  // namespace
