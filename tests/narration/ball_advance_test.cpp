#include <gtest/gtest.h>

#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Script;

TEST(PressDefense, ThePressAndTheTroubleItCauses) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.DefensePressure[Side::Home] = 3;
  ZQDESCRIPTIONS::NarratePressDefense(p);
  ZQDESCRIPTIONS::NarrateShotClockWindingDown(p);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.rng.draws(), 0u);

  p.settings.QXsetup.PbpStyle = 0;
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.game.BallHandler = 1;  // the point guard lost it: the trouble line is due
  Script(p, {kPhrase, {2, 20}, {2, 3}, {1, 3}, {5, 10}, kPhrase});
  ZQDESCRIPTIONS::NarratePressDefense(p);
  ZQDESCRIPTIONS::NarrateShotClockWindingDown(p);
  EXPECT_EQ(Lines(p), "Chicago in a fullcourt trap\nit's giving Adams problems\nshot clock winding down\n");
  EXPECT_EQ(pbp::BallSlot(p, 2), 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // A made basket against a half-court press: no trouble line unless the 1-in-20 draw.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::Made;
  q.session.game.DefensePressure[Side::Home] = 2;
  Script(q, {kPhrase, {2, 20}, {1, 3}});
  ZQDESCRIPTIONS::NarratePressDefense(q);
  EXPECT_EQ(Lines(q), "Chicago in a halfcourt press\n");
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(FastbreakStart, AVisitorsThreeOnOneByItsNicknameWithANamedOutlet) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.possession.FastbreakAttackers = 3;
  p.session.possession.FastbreakDefenders = 1;
  p.session.coach.OutletPasser = 5;
  p.session.coach.OutletPasserName = "Evans";
  const auto drawn = p.rng.draws();
  Script(p, {{1, 3},
             {1, 3},   // the side word is the nickname
             {5, 10},  // the outlet line is due by the passer's name
             {1, 5},
             {2, 5},
             {2, 5},
             {2, 30},
             {2, 5},  // the point guard trails
             {1, 10},
             {1, 2},
             {6, 10},  // "quick outlet pass" by Evans
             kPhrase,
             {4, 10},  // "the Celtics on the run"
             {2, 2},
             {1, 2},
             {3, 10},
             {1, 5},
             {5, 10}});  // a new line: "gold rush"
  ZQDESCRIPTIONS::NarrateFastbreakStart(p);
  EXPECT_EQ(Lines(p), "quick outlet pass by Evans\nthe Celtics on the run\n3 on 1 gold rush\n");
  EXPECT_EQ(p.session.narration.FastbreakTrailer, 1);
  ExpectAllDrawsUsed(p, drawn, 18);
}

TEST(FastbreakStart, TheHomeSidesTwoOnTwoWithTheDefenseBack) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.possession.FastbreakAttackers = 2;
  p.session.possession.FastbreakDefenders = 2;
  p.session.narration.DefenseGetsBack = 1;
  Script(p, {{1, 3}, {1, 3}, {2, 10}, kPhrase, {1, 2}, {3, 10}});
  ZQDESCRIPTIONS::NarrateFastbreakStart(p);
  EXPECT_EQ(Lines(p), "Chicago on the break\nBoston hustles back\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // The stealer's own break and the short style get nothing at all.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.possession.Breakaway = 1;
  ZQDESCRIPTIONS::NarrateFastbreakStart(q);
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  EXPECT_EQ(q.rng.draws(), 0u);
}

TEST(BringBallUp, LessThanThreeSecondsWritesNothing) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.GameClock = 29;
  ZQDESCRIPTIONS::NarrateBringBallUp(p);
  EXPECT_EQ(p.session.narration.BallBroughtUp, 1);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.rng.draws(), 0u);
}

TEST(BringBallUp, ThePointGuardHandsItToTheShootingGuard) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made;
  const auto drawn = p.rng.draws();
  Script(p, {{1, 5},   {2, 4},  {1, 10}, {2, 20}, {2, 100},          // the shooting guard carries
             {2, 20},                                                // no nickname
             {1, 10},  {2, 20}, {2, 5},                              // "brings it up", no screen
             {1, 2},   {4, 10},                                      // the point guard brings it instead
             {1, 100}, {2, 2},  {2, 4},  {2, 10}, {2, 20},  {1, 3},  // "to Baker"
             {2, 2},   {5, 10}, {5, 10}});                           // no passes
  ZQDESCRIPTIONS::NarrateBringBallUp(p);
  EXPECT_EQ(Lines(p), "Adams takes it into the frontcourt\nto Baker\n");
  const NarrationState& n = p.session.narration;
  EXPECT_EQ(n.BallBringerSlot, 2);
  EXPECT_EQ(n.BallBringer, 2);
  EXPECT_EQ(n.BringUpBallSlot, 2);
  EXPECT_EQ(n.NarratedBallHolder, 2);
  EXPECT_EQ(n.BringUpLine, 1);
  EXPECT_EQ(n.BringUpEndLine, 2);
  EXPECT_EQ(n.LastReceiverName, "Baker");
  EXPECT_EQ(pbp::BallSlot(p, 2), 2);
  ExpectAllDrawsUsed(p, drawn, 20);
}

TEST(BringBallUp, ACenterAgainstThePressAndThePressDroppedLateInADecidedGame) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MoveUp;
  p.session.game.DefensePressure[Side::Home] = 4;
  Script(p, {{2, 5}, {2, 4}, {1, 10}, {2, 20}, {1, 100}, {5, 5}, {2, 20}, {1, 10}, {2, 30}, {2, 3}});
  ZQDESCRIPTIONS::NarrateBringBallUp(p);
  EXPECT_EQ(Lines(p), "Evans trying to beat the press!\n");
  EXPECT_EQ(p.session.narration.BallBringer, 5);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::MoveUp;
  q.session.game.DefensePressure[Side::Home] = 4;
  q.session.game.Period = 4;
  q.session.game.Score = {90, 79};
  q.session.game.GameClock = 800;
  Script(q, {{2, 5}, {2, 4}, {1, 10}, {2, 20}, {2, 100}, {2, 20}, {2, 10}, {2, 20}, {2, 5}, {2, 2}});
  ZQDESCRIPTIONS::NarrateBringBallUp(q);
  EXPECT_EQ(Lines(q), "Adams brings the ball up\n");
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(BringBallUp, PassesEndBackWithTheCarrierThenToTheBackcourtBallHandler) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.flow.BackcourtPhase = 1;
  p.session.narration.PassReceiverSlot = 1;
  const auto drawn = p.rng.draws();
  Script(p, {{2, 5},    {2, 4},  {1, 10}, {2, 20}, {2, 100}, {2, 20},  // the point guard carries
             {1, 10},   {2, 20}, {2, 5},  {2, 2},                      // "brings it up"
             {1, 2},    {5, 10}, {5, 10},                              // passing on
             {2, 2},    {2, 3},  {2, 5},                               // to the shooting guard
             {36, 100}, {2, 2},  {2, 4},  {2, 10}, {2, 20},  {3, 3},   // "passes to Baker"
             {2, 7},    {2, 7},  {2, 7},  {2, 7},  {2, 7},   {2, 7},  {2, 7},
             {2, 7},    {2, 7},  {2, 7},  {8, 10},  // "back to Adams"
             {1, 2},    {3, 10}, {1, 3},  {3, 3},  kPhrase,  {2, 3},  {2, 10}});
  ZQDESCRIPTIONS::NarrateBringBallUp(p);
  EXPECT_EQ(Lines(p), "Adams brings it up\npasses to Baker\nback to Adams\ndishes the ball to Clark\n");
  EXPECT_EQ(pbp::BallSlot(p, 2), 2);
  EXPECT_EQ(pbp::BallSlot(p, 3), 1);
  EXPECT_EQ(pbp::BallSlot(p, 4), 3);
  EXPECT_EQ(pbp::Sound(p, 4), 5);
  EXPECT_EQ(p.session.narration.NarratedBallHolder, 3);
  EXPECT_EQ(p.session.narration.BringUpEndLine, 4);
  ExpectAllDrawsUsed(p, drawn, 40);
}

}  // namespace
