#include <gtest/gtest.h>

#include "engine/booking/result_narration.h"
#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Script;

TEST(CourtSound, AddsASqueakPassOrDribbleOnlyToASilentLine) {
  struct Case {
    int before, chance, pick, after;
  } cases[] = {{0, 1, 1, 3}, {0, 1, 2, 3}, {0, 1, 3, 5}, {0, 1, 4, 6}, {0, 2, 0, 0}, {2, 1, 0, 2}};
  for (const Case& c : cases) {
    auto pp = FlowProgram();
    Program& p = *pp;
    pbp::NewLine(p, "to Baker");
    pbp::SetSound(p, c.before);
    const auto drawn = p.rng.draws();
    Script(p, {{c.chance, 2}});
    if (c.pick != 0) Script(p, {{c.pick, 4}});
    ZQDESCRIPTIONS::AddCourtSoundEvent(p);
    EXPECT_EQ(pbp::Sound(p, 1), c.after) << c.before << " " << c.chance << " " << c.pick;
    ExpectAllDrawsUsed(p, drawn, c.pick != 0 ? 2 : 1);
  }
}

TEST(LooseBall, OneLineNarratorsWriteTheOpenedLine) {
  auto pp = FlowProgram();
  Program& p = *pp;
  pbp::NewLine(p, "");
  Script(p, {{5, 10}});
  ZQDESCRIPTIONS::NarrateLooseBall(p);
  EXPECT_EQ(pbp::CurrentLine(p), "the ball is on the floor");
  Script(p, {{8, 10}});
  ZQDESCRIPTIONS::NarrateBallRecovered(p);
  EXPECT_EQ(pbp::CurrentLine(p), "Clark got it back");
  Script(p, {{4, 10}});
  ZQDESCRIPTIONS::NarrateBallRecovered(p);
  EXPECT_EQ(pbp::CurrentLine(p), "but Clark recovered it");
  Script(p, {{6, 10}, kPhrase});
  ZQDESCRIPTIONS::NarrateFloorScramble(p);
  EXPECT_EQ(pbp::CurrentLine(p), "there's a scramble on the floor");
  EXPECT_EQ(p.session.narration.PbpLineCount, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  const std::string before = Lines(p);
  const auto drawn = p.rng.draws();
  ZQDESCRIPTIONS::TurnoverNarrationHook(p);
  EXPECT_EQ(Lines(p), before);
  EXPECT_EQ(p.rng.draws(), drawn);
}

TEST(LooseBall, DiveOnAStealAndOnABallOutOfBounds) {
  // A home defender's steal into the seats: the save line stays silent.
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Steal;
  pbp::NewLine(p, "");
  Script(p, {{2, 10}, {5, 10}, {1, 40}, {1, 2}});
  ZQDESCRIPTIONS::NarrateDiveForLooseBall(p);
  EXPECT_EQ(Lines(p), "dives into the seats\nand saves it!\n");
  EXPECT_EQ(pbp::Sound(p, 2), 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // Not a steal: one line, whatever the 1-in-40 draw; the line may get a court sound.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::OutOfBounds;
  pbp::NewLine(q, "");
  Script(q, {{1, 10}, {2, 10}, {1, 40}, {1, 2}, {4, 4}});
  ZQDESCRIPTIONS::NarrateDiveForLooseBall(q);
  EXPECT_EQ(Lines(q), "dives for it\n");
  EXPECT_EQ(pbp::Sound(q, 1), 6);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);

  // A steal that stays on the floor.
  auto rr = FlowProgram();
  Program& r = *rr;
  r.session.game.PlayResult = PlayResult::Steal;
  pbp::NewLine(r, "");
  Script(r, {{3, 10}, {1, 10}, {2, 40}, {2, 2}});
  ZQDESCRIPTIONS::NarrateDiveForLooseBall(r);
  EXPECT_EQ(Lines(r), "dives\nand steals it!\n");
}

TEST(LooseBall, ABallKnockedOutThatTheOffenseKeepsMayBeDoveFor) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.possession.BallDefender = 5;
  p.session.game.PlayResult = PlayResult::OutOfBounds;
  Script(p, {{2, 4},
             {1, 5},  // Reed guards the ball; the offense's name
             {1, 2},
             {8, 10},  // the offense keeps it
             {1, 10},
             kPhrase,
             {2, 10},
             {2, 10},  // "Reed knocked it away"
             {1, 3},
             {2, 10},
             {2, 10},
             {2, 40},
             {2, 2},  // "dives"
             kPhrase,
             kPhrase});  // "can't come up with it", "out of bounds"
  booking::ApplyOutOfBounds(p, ZQDESCRIPTIONS::NarrateOutOfBounds(p));
  EXPECT_EQ(Lines(p).substr(0, 63), "Reed knocked it away\ndives\ncan't come up with it\nout of bounds\n");
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
}

TEST(KickOutPass, TheReboundersPassBackOutContinuesThePossession) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Rebounder = 1;  // the point guard: the ball goes to the shooting guard
  p.session.game.ReboundSide = Side::Visitor;
  p.session.possession.ReboundState = 2;
  PlayerRecord& rebounder = p.teamSlots.Player(Side::Visitor, 1);
  rebounder.RealInsidePct = 50;
  rebounder.InsideRating = 5;  // put-back chance 300 + 250 + 250 = 800
  p.session.booking.BackcourtStart = 1;
  const auto drawn = p.rng.draws();
  Script(p, {{10, 30}, {801, 1000}, {5, 10}, kPhrase, {3, 10}});
  ASSERT_TRUE(ZQDESCRIPTIONS::NarrateKickOutPass(p));
  EXPECT_EQ(p.session.booking.OffensiveRebound, 0);  // the narration leaves the booking to the booking
  booking::ApplyKickOutPass(p);
  EXPECT_EQ(Lines(p), "he flips it to Baker\n..\n");
  EXPECT_EQ(p.session.narration.ReboundKickedOut, 1);
  EXPECT_EQ(p.session.narration.PossessionContinues, 1);
  EXPECT_EQ(p.session.booking.BackcourtStart, 0);
  EXPECT_EQ(p.session.booking.OffensiveRebound, 1);
  ExpectAllDrawsUsed(p, drawn, 5);

  // He goes back up himself on a roll within his chance; with 3 seconds left he always does.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Rebounder = 4;
  q.session.game.ReboundSide = Side::Visitor;
  q.teamSlots.Player(Side::Visitor, 4).InsideRating = 10;
  q.teamSlots.Player(Side::Visitor, 4).RealInsidePct = 100;  // 1300, held to 990
  Script(q, {{1, 30}, {990, 1000}});
  EXPECT_FALSE(ZQDESCRIPTIONS::NarrateKickOutPass(q));
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  Script(q, {{1, 30}, {991, 1000}, {1, 10}});
  EXPECT_TRUE(ZQDESCRIPTIONS::NarrateKickOutPass(q));
  EXPECT_EQ(Lines(q), "and he passes it back out to Adams\n..\n");
  q.session.game.GameClock = 30;
  q.session.narration.PbpLineCount = 0;
  Script(q, {{1, 30}});
  EXPECT_FALSE(ZQDESCRIPTIONS::NarrateKickOutPass(q));
  EXPECT_EQ(q.session.narration.ReboundKickedOut, 0);
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(TieUp, APassIntoTheTieUpMakesTheReceiverTheBallHandlerAndJumper) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.possession.BallDefender = 3;
  p.session.narration.GameFlowLine = 0;  // nothing since the commentary: the handler with the ball first
  p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "on the wing";
  const auto drawn = p.rng.draws();
  Script(p, {{6, 10},  // the pass course
             {3, 4},   // J = 3 is the handler's slot: 5
             kPhrase,
             {2, 3},
             {2, 3},
             {2, 10},    // "passes to", no replacement wording
             {2, 4},     // the defender's jumper stays at slot 5
             {5, 10},    // "he's tied up by"
             {1, 10}});  // "will jump"
  const ZQDESCRIPTIONS::TieUpFacts facts = ZQDESCRIPTIONS::NarrateTieUp(p);
  EXPECT_EQ(p.session.game.BallHandler, 3);  // the booking hands the ball to the receiver
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 0);
  booking::ApplyTieUp(p, facts);
  EXPECT_EQ(Lines(p),
            "Clark with the ball on the wing\n"
            "passes to Evans\n"
            "he's tied up by Reed\n"
            "Evans and Reed will jump\n");
  EXPECT_EQ(p.session.game.BallHandler, 5);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 5);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Evans");
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 5);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], 5);
  EXPECT_EQ(pbp::Sound(p, 3), 2);
  ExpectAllDrawsUsed(p, drawn, 9);
}

TEST(TieUp, ALooseBallAndAlternatingPossessionKeepNoJumpers) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.league.LeagueRules.JumpBallRule = 1;
  p.session.possession.BallDefender = 3;
  pbp::NewLine(p, "Boston running the offense");
  p.session.narration.GameFlowLine = 0;  // a line since: no "with the ball" line
  Script(p, {{1, 10},                    // the ball squirts loose
             {2, 10},                    // "he lost the ball"
             {1, 3},
             {9, 10},  // a scramble line
             {2, 5},
             {2, 3},   // jumpers at slot 2 of both sides
             {1, 10},  // "both have the ball"
             {1, 2},
             {2, 2}});  // a time-out try by the home player
  booking::ApplyTieUp(p, ZQDESCRIPTIONS::NarrateTieUp(p));
  EXPECT_EQ(Lines(p),
            "Boston running the offense\n"
            "he lost the ball\n"
            "there's a scramble on the floor\n"
            "Baker and Owens both have the ball\n"
            "Owens is trying to call a time out\n"
            "but he won't get one\n");
  EXPECT_EQ(pbp::Sound(p, 6), 2);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 0);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], 0);
  EXPECT_EQ(p.session.game.BallHandler, 3);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(TieUp, TheDefenderTiesHimUpOnTheLineAlreadyOpened) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.possession.BallDefender = 3;
  pbp::NewLine(p, "Clark drives");
  Script(p, {{9, 10}, {1, 4}, {2, 2}, {1, 2}, {2, 10}, {3, 10}, {4, 10}});
  booking::ApplyTieUp(p, ZQDESCRIPTIONS::NarrateTieUp(p));
  // K = 3 + 2 - 1 = 4: the jumper moves to the power forward.
  EXPECT_EQ(Lines(p), "Clark drives\nQuinn tied him up\nthey'll jump\n");
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 3);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], 4);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace
