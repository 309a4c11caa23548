// The booking calls the possession-flow narrators where a step needs them; these tests run whole
// booking steps and check the lines together with the game state the step leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "engine/booking/book_play_result.h"
#include "engine/booking/booking_fixture.h"
#include "engine/booking/play_phases.h"
#include "narration/pbp_lines.h"

namespace {

using booking_test::GameProgram;
using booking_test::Lines;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FlowNarrationWiring, AStepThatUsesUpThePeriodEndsWithTheClocksLines) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Burn;
  p.session.game.OffenseCall = OffenseCall::Burn;
  p.session.game.Situation = Situation::Offense;
  p.session.game.Score = {20, 18};
  p.session.game.PlayTimeUsed = p.session.game.GameClock;
  p.session.possession.QuickFoul[Side::Home] = 1;
  ZQGAMETOOLS::BookPlayResult(p);
  const std::string text = Lines(p);
  EXPECT_TRUE(Has(text, "Boston is ")) << text;
  EXPECT_TRUE(Has(text, "end of the 1st quarter\n..\nBoston 20 Chicago 18\n")) << text;
  EXPECT_EQ(p.session.narration.PeriodEnded, 1);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::EndPeriod);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Home], 0);
}

TEST(FlowNarrationWiring, ATieUpRecordsTheJumpersOrClearsThemForAlternatingPossession) {
  for (int seed = 1; seed <= 20; ++seed) {
    for (int rule : {0, 1}) {
      auto pp = GameProgram();
      Program& p = *pp;
      p.rng.seed(static_cast<std::uint32_t>(seed));
      p.league.LeagueRules.JumpBallRule = static_cast<std::uint8_t>(rule);
      p.session.game.PlayResult = PlayResult::JumpBall;
      p.session.game.OffenseCall = OffenseCall::Inside;
      p.session.game.Situation = Situation::Offense;
      p.session.possession.BallDefender = 3;
      ZQGAMETOOLS::BookPlayResult(p);
      const std::string text = Lines(p);
      EXPECT_TRUE(Has(text, "tied") || Has(text, "both have the ball")) << text;
      if (rule == 0) {
        EXPECT_EQ(p.session.game.Situation, Situation::JumpBall1);
        EXPECT_GE(p.session.flow.JumpBallPlayer[Side::Visitor], 1);
        EXPECT_LE(p.session.flow.JumpBallPlayer[Side::Visitor], 5);
        EXPECT_GE(p.session.flow.JumpBallPlayer[Side::Home], 1);
        EXPECT_LE(p.session.flow.JumpBallPlayer[Side::Home], 5);
      } else {
        EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
        EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 0);
        EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], 0);
        EXPECT_FALSE(Has(text, "jump")) << text;
      }
    }
  }
}

TEST(FlowNarrationWiring, ADelayRestsThePlayersAndLeavesADeadBall) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Delay;
  p.session.game.OffenseCall = OffenseCall::None;
  p.session.game.Situation = Situation::Offense;
  p.session.flow.StintCourtTime[Side::Visitor][1] = 5000;
  p.session.flow.StintBenchTime[Side::Home][9] = 100;
  ZQGAMETOOLS::BookPlayResult(p);
  const std::string text = Lines(p);
  EXPECT_TRUE(Has(text, "ready")) << text;
  const int rest = 5000 - p.session.flow.StintCourtTime[Side::Visitor][1];
  EXPECT_GE(rest, 201);
  EXPECT_LE(rest, 600);
  EXPECT_EQ(p.session.flow.StintBenchTime[Side::Home][9], 100 + rest);
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
}

TEST(FlowNarrationWiring, TheStepAfterAKickOutTellsNoBringUp) {
  for (int kickedOut : {0, 1}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.game.Situation = Situation::Offense;
    p.session.game.DefenseHelp[Side::Home] =
        1;  // a helping defense: the bring-up is told unless the kick-out stops it
    p.session.narration.PossessionContinues = kickedOut;
    booking::LeadIn(p);
    EXPECT_EQ(p.session.narration.BallBroughtUp, 1 - kickedOut);
    EXPECT_EQ(p.session.narration.PossessionContinues, 0);
  }
}

// Whether the step told a long pass down court (the extra pass of a fast break).
bool TellsALongPass(const std::string& text) {
  static const std::regex kLongPass(
      "(^|\n)(down court to |fires down court to |deep to |deep down court to |long pass to |to [^\n]* down "
      "court\n)");
  return std::regex_search(text, kLongPass);
}

// On a fast break whose defense the booking has getting back, no long pass down court is told; on one
// where it does not get back, some are.
TEST(FlowNarrationWiring, AFastBreakWhoseDefenseGetsBackTellsNoLongPassDownCourt) {
  int backTold = 0, longPassesWithoutDefense = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    for (const PlayResult result : {PlayResult::Made3, PlayResult::Made}) {
      auto pp = GameProgram();
      Program& p = *pp;
      p.rng.seed(static_cast<std::uint32_t>(seed));
      p.session.game.OffenseCall = OffenseCall::Fastbreak;
      p.session.game.Situation = Situation::Offense;
      p.session.game.PlayResult = result;
      // Every shot of the era is assisted, so the pass to the shooter is told.
      p.teamSlots.Player(Side::Visitor, 3).BaseYear = 2016;
      p.era.EraPro.at(2016).Ast = 40;
      p.era.EraPro.at(2016).FGM = 40;
      ZQGAMETOOLS::BookPlayResult(p);
      const std::string text = Lines(p);
      const bool back = p.session.narration.DefenseGetsBack == 1;
      if (result == PlayResult::Made3) {
        ASSERT_TRUE(back);
        EXPECT_TRUE(p.session.game.ShotAssisted);
        backTold +=
            Has(text, "Chicago is back") || Has(text, "Chicago hustles back") || Has(text, "Chicago slows");
      }
      if (back) {
        EXPECT_FALSE(TellsALongPass(text)) << "seed " << seed << "\n" << text;
      } else {
        longPassesWithoutDefense += TellsALongPass(text);
      }
    }
  }
  EXPECT_GT(backTold, 0);
  EXPECT_GT(longPassesWithoutDefense, 0);
}

// Whether the step told the assist line (or one of the praises that rewrite it).
bool TellsAnAssist(const std::string& text) {
  static const std::regex kAssist(
      "gets the assist|assisted by|dazzling pass by|nice assist by|made that play happen");
  return std::regex_search(text, kAssist);
}

// An assisted made two gets the assist line only when the play call left the shooter holding the ball.
TEST(FlowNarrationWiring, TheAssistLineNeedsTheShooterHoldingTheBall) {
  for (const int shooterHasBall : {0, 1}) {
    int told = 0;
    for (int seed = 1; seed <= 30; ++seed) {
      auto pp = GameProgram();
      Program& p = *pp;
      p.rng.seed(static_cast<std::uint32_t>(seed));
      p.session.game.OffenseCall = OffenseCall::Inside;
      p.session.game.Situation = Situation::Offense;
      p.session.game.PlayResult = PlayResult::Made;
      // Every shot of the era is assisted.
      p.teamSlots.Player(Side::Visitor, 3).BaseYear = 2016;
      p.era.EraPro.at(2016).Ast = 40;
      p.era.EraPro.at(2016).FGM = 40;
      p.session.narration.ShooterHasBall = shooterHasBall;
      ZQGAMETOOLS::BookPlayResult(p);
      ASSERT_TRUE(p.session.game.ShotAssisted) << seed;
      told += TellsAnAssist(Lines(p));
    }
    if (shooterHasBall == 0) {
      EXPECT_EQ(told, 0);
    } else {
      EXPECT_GT(told, 0);
    }
  }
}

TEST(FlowNarrationWiring, ThrowInsKeepTheBookingsSpotRulesAfterTheNarrationConsumesTheSpot) {
  // A five-second violation from spot 1: the other side takes it out at spot 4 in its backcourt.
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::InFiveSeconds;
  p.session.game.Situation = Situation::Offense;
  p.session.possession.InboundSpot = 1;
  p.session.possession.InbounderSlot = 2;
  p.session.possession.InboundReceiverSlot = 1;
  ZQGAMETOOLS::BookPlayResult(p);
  const std::string text = Lines(p);
  EXPECT_TRUE(Has(text, "Baker inbounds it for Boston\n")) << text;
  EXPECT_TRUE(Has(text, "5 second violation!\n")) << text;
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.session.booking.BackcourtStart, 1);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Turnover);

  // A stolen throw-in from spot 3: the stealer is credited and the break starts in the frontcourt.
  auto qq = GameProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::InSteal;
  q.session.game.Situation = Situation::Offense;
  q.session.possession.InboundSpot = 3;
  q.session.possession.InbounderSlot = 2;
  q.session.possession.InboundReceiverSlot = 1;
  ZQGAMETOOLS::BookPlayResult(q);
  ASSERT_GE(q.session.game.Stealer, 1);
  const std::string stealer = q.teamSlots.Player(Side::Home, q.session.game.Stealer).LastName.trimmed();
  EXPECT_TRUE(Has(Lines(q), stealer + " stole the inbounds pass!")) << Lines(q);
  std::int16_t steals = q.teamSlots.Player(Side::Home, q.session.game.Stealer).Stats[kGameSet].Steals;
  EXPECT_EQ(steals, 1);
  EXPECT_EQ(q.session.booking.BackcourtStart, 0);
  EXPECT_EQ(q.session.possession.InboundSpot, 0);
}

}  // namespace
