#include <gtest/gtest.h>

#include "engine/booking/result_narration.h"
#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Script;

TEST(ShooterWithBall, ShortStyleAndOffensiveReboundWriteNoShooterLine) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.narration.BallBroughtUp = 1;
  p.session.game.OffenseCall = OffenseCall::Outside;
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShooterWithBall(p).defender);
  EXPECT_EQ(Lines(p), "..\n");
  EXPECT_EQ(pbp::BallSlot(p, 2), 3);  // the next line shows the ball with the handler
  EXPECT_EQ(p.rng.draws(), 0u);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Situation = Situation::OffensiveRebound;
  q.session.game.OffenseCall = OffenseCall::Inside;
  EXPECT_TRUE(ZQDESCRIPTIONS::NarrateShooterWithBall(q).putback);  // the booking makes the call a putback
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  EXPECT_EQ(q.session.game.OffenseCall, OffenseCall::Inside);
  EXPECT_EQ(q.rng.draws(), 0u);

  // Fouling one named player away from the ball: nothing at all.
  auto rr = FlowProgram();
  Program& r = *rr;
  r.session.possession.QuickFoul[Side::Home] = 3;
  r.session.game.FoulAwayFromBall = 1;
  r.session.narration.BallBroughtUp = 1;
  booking::ApplyBallDefender(r, ZQDESCRIPTIONS::NarrateShooterWithBall(r).defender);
  EXPECT_EQ(r.session.narration.PbpLineCount, 0);
}

TEST(ShooterWithBall, TheStealersBreakawayAndAnOutletPasserOnAMissedBreak) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.possession.Breakaway = 1;
  Script(p, {kPhrase});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShooterWithBall(p).defender);
  EXPECT_EQ(Lines(p), "Clark will take it all the way\n");

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Fastbreak;
  q.session.game.PlayResult = PlayResult::Missed;
  const auto drawn = q.rng.draws();
  Script(q, {kPhrase, {2, 3}, {2, 5}, {2, 3}, {1, 10}, {5, 10}, {1, 10}});
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateShooterWithBall(q).defender);
  EXPECT_EQ(Lines(q), "Adams with the ball\nahead to Clark\n");
  EXPECT_EQ(q.session.narration.OutletPasserSlot, 1);
  EXPECT_EQ(pbp::BallSlot(q, 1), 1);
  EXPECT_EQ(pbp::BallSlot(q, 2), 3);
  ExpectAllDrawsUsed(q, drawn, 7);

  // A made break names no outlet passer.
  auto rr = FlowProgram();
  Program& r = *rr;
  r.session.game.OffenseCall = OffenseCall::Fastbreak;
  r.session.game.PlayResult = PlayResult::Made;
  Script(r, {kPhrase});
  booking::ApplyBallDefender(r, ZQDESCRIPTIONS::NarrateShooterWithBall(r).defender);
  EXPECT_EQ(Lines(r), "Clark with the ball\n");
  EXPECT_EQ(r.session.narration.OutletPasserSlot, 3);
  EXPECT_EQ(r.rng.scriptedLeft(), 0u);
}

TEST(ShooterWithBall, TheClutchRemarkLateInACloseGame) {
  struct Case {
    int visitor, home;
    bool clutch;
  } cases[] = {{80, 81, true}, {80, 83, false}};
  for (const Case& c : cases) {
    auto pp = FlowProgram();
    Program& p = *pp;
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.game.PlayResult = PlayResult::Made;
    p.session.game.Period = 4;
    p.session.game.GameClock = 250;
    p.session.game.Score = {static_cast<std::int16_t>(c.visitor), static_cast<std::int16_t>(c.home)};
    p.teamSlots.Player(Side::Visitor, 3).ClutchRating = 10;
    p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "in the paint";
    Script(p, {{2, 10}, {1, 3000}, {2, 2}});
    if (c.clutch) Script(p, {kPhrase});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShooterWithBall(p).defender);
    EXPECT_EQ(Lines(p), std::string("Clark in the paint\n") + (c.clutch ? "tough in the clutch\n" : ""));
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(ShooterWithBall, AHeaveWithNoShotAndALongLocationOnItsOwnLine) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::NoShot;
  p.session.possession.LastSecondShot = 1;
  p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "beyond the arc";
  Script(p, {{2, 10}, kPhrase, {2, 3}, kPhrase, {5, 3000}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShooterWithBall(p).defender);
  EXPECT_EQ(Lines(p), "Baker at halfcourt\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Outside;
  const std::string longPlace = "way out on the far wing by the home bench";  // 41 characters
  q.session.narration.ShotLocationPhrase[Side::Visitor][3] = longPlace;
  Script(q, {{1, 10}, kPhrase, {5, 3000}});
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateShooterWithBall(q).defender);
  EXPECT_EQ(Lines(q), "Clark with the ball\n" + longPlace + "\n");
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(PassToReceiver, BackToTheFormerHolderAtHisSpotThenACutOffDrive) {
  auto pp = FlowProgram();
  Program& p = *pp;
  NarrationState& n = p.session.narration;
  n.CourtSlotNames = {"Adams", "Baker", "Clark", "Davis", "Evans"};
  pbp::NewLine(p, "Adams brings it up");
  pbp::SetBallSlot(p, 1, 2);
  pbp::NewLine(p, "to Clark");
  pbp::SetBallSlot(p, 2, 3);
  pbp::NewLine(p, "");
  pbp::SetBallSlot(p, 3, 2);
  n.PassReceiverSlot = 2;
  p.session.game.CourtSpot[Side::Visitor][2] = 203;
  p.teamSlots.Player(Side::Visitor, 2).DriveRating = 6;
  const auto drawn = p.rng.draws();
  Script(p, {{84, 100},
             {2, 2},
             {1, 4},  // "over to", then "back to"
             {1, 10},
             {1, 2},
             {2, 2},
             kPhrase,
             {2, 4},
             {2, 5},
             {1, 3},  // "on the wing"
             {1, 20},
             {2, 3},  // a dribble line
             {9, 10},
             {2, 3},
             {1, 3},
             {5, 10},
             kPhrase,
             {1, 2},
             {6, 10}});  // cut off
  ZQDESCRIPTIONS::NarratePassToReceiver(p);
  EXPECT_EQ(Lines(p),
            "Adams brings it up\nto Clark\nback to Baker on the wing\ndrives to the basket\n"
            "cut off by Quinn\n");
  // The dribble lines copy the ball slot of the line before them: the ball stays where it was.
  EXPECT_EQ(pbp::BallSlot(p, 5), pbp::BallSlot(p, 4));
  EXPECT_EQ(n.LastReceiverName, "Baker");
  ExpectAllDrawsUsed(p, drawn, 19);
}

TEST(PassToReceiver, ABigManNeverDribblesAndATravelGoesUncalled) {
  auto pp = FlowProgram();
  Program& p = *pp;
  NarrationState& n = p.session.narration;
  n.CourtSlotNames = {"Adams", "Baker", "Clark", "Davis", "Evans"};
  n.PassReceiverSlot = 4;
  pbp::NewLine(p, "");
  Script(p, {{1, 100}, {2, 2}, {2, 4}, {2, 10}, {1, 20}, {3, 3}});
  ZQDESCRIPTIONS::NarratePassToReceiver(p);
  EXPECT_EQ(Lines(p), "to Davis\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  n.PassReceiverSlot = 1;
  pbp::NewLine(p, "");
  Script(p, {{1, 10}, {2, 3}, {2, 3}, {1, 10}, {1, 50}, kPhrase, {1, 4}, kPhrase});
  ZQDESCRIPTIONS::NarrateDribble(p);
  EXPECT_EQ(Lines(p), "to Davis\ndouble dribbled\nno call!\n");
  EXPECT_EQ(pbp::Sound(p, 2), 3);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace
