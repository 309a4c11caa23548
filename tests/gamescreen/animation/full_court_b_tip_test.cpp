// The jump ball's tip on the chalkboard: the jumpers settling beside the ball, the ball's legs to the
// player who touches the tip and to the receiver, the pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gamescreen/animation/full_court_b_screen.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"

namespace {

using court::Move;

// Markers set by hand around a ball at (5040, 2700): the first label 800 wide (the tip measures the
// marker width from it), the shapes 300 high, the ball's half width 120. Side 2's receiver in slot 3
// has his shape at (4000, 2270), so the ball's spot beside it is (4740, 2300), 500 twips away.
class TipTest : public ::testing::Test {
 protected:
  TipTest() {
    fcb::LayOutCourt(p, Situation::JumpBall1);
    c.Olab[1].Width = 800;
    for (int j = 1; j <= 5; ++j) c.OlabShape[j].Height = c.DlabShape[j].Height = 300;
    c.BallHalfWidth = 120;
    Move(c.ZqBall, 5040, 2700);
    Move(c.OlabShape[3], 4000, 2000);
    Move(c.DlabShape[3], 4000, 2270);
    p.session.flow.TipWinnerSide = Side::Home;
    p.session.flow.TipReceiverSlot = 3;
    p.session.flow.TipDeflectSide = std::nullopt;
    p.session.flow.TipDeflectSlot = 0;
    p.session.game.FirstPlayOfPeriod = 1;
  }
  // Puts both jumpers (slot 5 of each side) on their places beside the ball.
  void JumpersBesideTheBall() {
    ZqVideoFullCourt::AnimateTipOff(p, screen);
    Move(c.ZqBall, 5040, 2700);
    screen.Clear();
  }
  Program p;
  fcb::Screen screen;
  CourtMarkersState& c = p.courtMarkers;
};

TEST_F(TipTest, EachBallStepClosesItsShareOfTheGapStillOpen) {
  JumpersBesideTheBall();
  ZqVideoFullCourt::AnimateTipOff(p, screen);
  EXPECT_EQ(c.ZqBall.Left, 4740);
  EXPECT_EQ(c.ZqBall.Top, 2300);
  // Five steps of a 500-twip leg: 0.2, 0.32, 0.288, 0.1536 and 0.0384 of the way, the ball on its spot
  // at the last; then the closing repaint.
  ASSERT_EQ(screen.ball.size(), 1u + 5u + 1u);
  const double share[] = {0.2, 0.52, 0.808, 0.9616, 1.0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(screen.ball[static_cast<std::size_t>(k + 1)].x, 5040 - 300 * share[k], 1e-6) << k;
    EXPECT_NEAR(screen.ball[static_cast<std::size_t>(k + 1)].y, 2700 - 400 * share[k], 1e-6) << k;
  }
  EXPECT_EQ(p.fullCourtAnimation.BallLastX, 4752);  // 5040 - 300 x 0.9616, rounded
}

TEST_F(TipTest, BallStepsAndTheClosingPauseFollowTheSpeeds) {
  JumpersBesideTheBall();
  struct Case {
    int speed, pause, stepMs, closingMs;
  };
  for (const Case& k : {Case{0, 0, 3, 15}, Case{20, 2, 63, 45}, Case{10, 1, 33, 30}}) {
    p.settings.QXsetup.ChalkboardSpeed = static_cast<std::uint8_t>(k.speed);
    p.settings.QXsetup.ChalkboardPauseAfterPlay = static_cast<std::uint8_t>(k.pause);
    Move(c.ZqBall, 5040, 2700);
    screen.Clear();
    ZqVideoFullCourt::AnimateTipOff(p, screen);
    // Jumpers beside the ball do not hold the tip up: only the ball's steps and the closing pause.
    std::vector<int> expected(5, k.stepMs);
    expected.insert(expected.end(), 30, k.closingMs);
    EXPECT_EQ(screen.sleeps, expected) << k.speed;
    EXPECT_EQ(screen.yields, 30);
  }
}

TEST_F(TipTest, TheJumpersSettleBesideTheBallWhileTheWaitSleeps) {
  Move(c.Olab[5], 1000, 1000);
  Move(c.Dlab[5], 8000, 4000);
  const double shapeGap = c.OlabShape[5].Left - c.Olab[5].Left;
  ZqVideoFullCourt::AnimateTipOff(p, screen);
  // Side 2's jumper left of the ball, side 1's right of it, both at the ball's middle height.
  EXPECT_EQ(c.OffenseTargetX[5], std::nearbyint(5040 - 0.3 * 120 - c.Dlab[1].Width));
  EXPECT_EQ(c.DefenseTargetX[5], std::nearbyint(5040 + 1.3 * 120 + c.OlabShape[1].Width - 800));
  EXPECT_EQ(c.DefenseTargetY[5], std::nearbyint(2700 + 120 - c.Dlab[1].Height / 2));
  EXPECT_EQ(c.OffenseTargetY[5], c.DefenseTargetY[5]);
  EXPECT_EQ(c.Olab[5].Left, c.OffenseTargetX[5]);
  EXPECT_EQ(c.Dlab[5].Top, c.DefenseTargetY[5]);
  EXPECT_NEAR(c.OlabShape[5].Left - c.Olab[5].Left, shapeGap, 1e-6);
  // N steps of the longer way's whole 100 twips (side 2's jumper's here), 50 ms each, and five more
  // at the last.
  const double dx = c.OffenseTargetX[5] - 1000.0, dy = c.OffenseTargetY[5] - 1000.0;
  ASSERT_GT(std::hypot(dx, dy), std::hypot(c.DefenseTargetX[5] - 8000.0, c.DefenseTargetY[5] - 4000.0));
  const int n = static_cast<int>(std::nearbyint(std::hypot(dx, dy))) / 100;
  int waits = 0;
  for (int ms : screen.sleeps) waits += ms == 50 ? 1 : 0;
  EXPECT_EQ(waits, n);
  EXPECT_EQ(screen.Count("sleep 275"), 5);
}

// The tip fills in what the game left open: the jumpers (the slot-5 players) and, for a tip without a
// winner, the side on offense as its winner.
TEST_F(TipTest, ATouchedTipGoesToTheToucherFirstAndFillsInTheJumpersAndTheWinner) {
  JumpersBesideTheBall();
  p.session.flow.TipDeflectSide = Side::Visitor;
  p.session.flow.TipDeflectSlot = 2;
  Move(c.DlabShape[2], 7000, 1500);             // right of the half-court line: the ball at its left edge
  p.session.flow.TipWinnerSide = std::nullopt;  // the side on offense takes it
  p.session.flow.JumpBallPlayer = {};
  p.session.game.OffenseSide = Side::Visitor;
  Move(c.DlabShape[3], 4000, 2270);  // left of the line: the ball at its right edge
  ZqVideoFullCourt::AnimateTipOff(p, screen);
  bool touched = false;
  for (const auto& at : screen.ball) touched = touched || (at.x == 7000 - 60 && at.y == 1500 + 150 - 120);
  EXPECT_TRUE(touched);
  EXPECT_EQ(c.ZqBall.Left, 4000 + 800 - 60);
  EXPECT_EQ(c.ZqBall.Top, 2300);
  EXPECT_EQ(p.session.flow.TipWinnerSide, Side::Visitor);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], p.session.game.OnCourt[Side::Visitor][5]);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], p.session.game.OnCourt[Side::Home][5]);
  EXPECT_NE(p.session.game.OnCourt[Side::Home][5], 0);
}

}  // namespace
