// The rebound's flight from the rim (ball at 1005, 2680) on the measured court: to the rebounder's
// marker, a spot in front of the basket, or over the end line.
#include <gtest/gtest.h>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "support/draws.h"

namespace {

using full_court_a::Event;
using full_court_a::RecordingScreen;
using testing_draws::Fraction;
using testing_draws::Roll;

void SetUpMiss(Program& p) {
  full_court_a::SetUpCourt(p);
  p.courtMarkers.ZqBall.Left = 1005;
  p.courtMarkers.ZqBall.Top = 2680;
  p.fullCourtAnimation.NextBallSlot = 6;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.ReboundSide = Side::Home;
  p.session.coach.RebounderSlot = 2;  // his shape stands at (3450, 1950)
}

std::pair<double, double> BallPlace(const Program& p) {
  return {p.courtMarkers.ZqBall.Left, p.courtMarkers.ZqBall.Top};
}

TEST(FullCourtReboundFlight, AnAirBallOnlyComesToTheFront) {
  Program p;
  SetUpMiss(p);
  p.session.narration.AirBall = 1;
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateRebound(p, screen);
  EXPECT_TRUE(screen.events.empty());
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(BallPlace(p), std::pair(1005.0, 2680.0));
  EXPECT_EQ(p.courtMarkers.ZqBall.Z, p.courtMarkers.ZCounter);
}

TEST(FullCourtReboundFlight, TheBallFliesToTheRebounderInPacedSteps) {
  Program p;
  SetUpMiss(p);
  p.settings.QXsetup.ChalkboardPauseAfterPlay = 2;
  p.session.booking.PlayDefenseSide = static_cast<Side>(0);  // taken from DefenseSide
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateRebound(p, screen);
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(p.session.booking.PlayDefenseSide, Side::Home);
  // Level with the marker's middle, at its edge facing the left basket; 2543 twips in 31 steps.
  EXPECT_EQ(BallPlace(p), std::pair(3450.0, 1950 + 150 - 120.0));
  EXPECT_EQ(p.fullCourtAnimation.MoveDistance, 2543);
  std::vector<int> sleeps(10, 2);  // 1.5 ms rounded to even
  sleeps.insert(sleeps.end(), 30, 2);
  sleeps.insert(sleeps.end(), 15, 2);
  EXPECT_EQ(screen.Sleeps(), sleeps);
  EXPECT_EQ(screen.Count(Event::Repaint), 31);
}

// A rebounder whose court slot is the fouler's takes no rebound, whichever side fouled: the ball drops in
// front of the basket.
TEST(FullCourtReboundFlight, TheFoulersSlotTakesNoReboundOnEitherSide) {
  for (Side foulerSide : {Side::Home, Side::Visitor}) {
    Program p;
    SetUpMiss(p);
    p.session.offenseSet.FoulerSlot = 2;
    p.session.game.FoulerSide = foulerSide;
    // In front of the basket: 2800 - 120 + 100 - 50, 1000 + 240 + 200 (+ 10).
    p.rng.script({Roll(100, 900), Roll(150, 900), Roll(200, 400), Roll(1, 3), Roll(10, 1000)});
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateRebound(p, screen);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(BallPlace(p), std::pair(1450.0, 2630.0));
  }
}

TEST(FullCourtReboundFlight, NearAnEndLineTheBallComesToTheMarkersEdgeFacingTheMiddle) {
  for (auto [top, ballTop] : {std::pair{1150.0, 1150 + 300 - 120.0}, {3000.0, 3000 - 120.0}}) {
    Program p;
    SetUpMiss(p);
    p.session.game.ReboundSide = Side::Visitor;
    p.session.coach.RebounderSlot = 3;
    p.courtMarkers.OlabShape[3].Left = 1000;
    p.courtMarkers.OlabShape[3].Top = top;
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateRebound(p, screen);
    EXPECT_EQ(BallPlace(p), std::pair(1000 + 200 - 120.0, ballTop)) << top;
  }
}

TEST(FullCourtReboundFlight, OutOfBoundsGoesOverTheEndLine) {
  Program p;
  SetUpMiss(p);
  p.session.booking.PlayOffenseSide = Side::Home;
  p.session.coach.RebounderSlot = 0;
  p.session.coach.TeamRebound = 1;
  p.session.coach.ReboundAnimationCode = 102;
  p.courtMarkers.ZqBall.Left = 9480;
  p.rng.script({Roll(1, 900), Roll(1, 900), Roll(1, 400), Roll(2, 3),  // the spot in front, replaced
                Fraction(0.5f), Roll(80, 980), Roll(2, 2)});
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateRebound(p, screen);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(BallPlace(p), std::pair(10600 - 240.0, 2800 + 400 + 80.0));
  // After an air ball (code 101) the ball stays where the shot left it.
  Program q;
  SetUpMiss(q);
  q.session.narration.AirBall = 1;
  q.session.coach.TeamRebound = 1;
  q.session.coach.ReboundAnimationCode = 101;
  ZqVideoFullCourt::AnimateRebound(q, screen);
  EXPECT_EQ(BallPlace(q), std::pair(1005.0, 2680.0));
}

TEST(FullCourtReboundFlight, AShortReboundDoesNotMoveButStillPauses) {
  Program p;
  SetUpMiss(p);
  p.courtMarkers.ZqBall.Left = 3440;  // 14 twips from the rebounder's spot: no step
  p.courtMarkers.ZqBall.Top = 1990;
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateRebound(p, screen);
  EXPECT_EQ(BallPlace(p), std::pair(3440.0, 1990.0));
  EXPECT_EQ(screen.Sleeps().size(), 25u);
  EXPECT_EQ(screen.Count(Event::Repaint), 0);
}

}  // namespace
