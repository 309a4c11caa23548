// The defence closing out on the ball handler: the fouling defender beside him, the help defender's
// spot, the others' shift, the steps and their pauses.
#include <gtest/gtest.h>

#include <cmath>

#include "gamescreen/animation/full_court_b_screen.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"
#include "support/draws.h"

namespace {

using court::Move;
using testing_draws::Fraction;
using testing_draws::Roll;

// Slot 1 has the ball; the defenders of the other slots are marked by the module's drive and shot
// steps unless a test clears the mark, so that they stay out of the shift.
class DefenderTest : public ::testing::Test {
 protected:
  DefenderTest() {
    fcb::LayOutCourt(p);
    p.session.possession.BallHandlerSlot = 1;
    p.session.booking.PlayBallHandlerSlot = 1;
    p.session.offenseSet.FoulerSlot = 0;
    p.session.booking.HelpDefenderSlot = 0;
    p.session.coach.StealerSlot = 0;
    p.session.coach.ShotBlockerSlot = 0;
    for (int j = 1; j <= 5; ++j) p.fullCourtAnimation.DefenseMoves[j] = 1;
    p.fullCourtAnimation.DefenseStartX[3] = -1;
  }
  void FoulBy(Side side, int slot) {
    p.session.game.Fouler = slot;  // players 1..5 stand in slots 1..5
    p.session.game.FoulerSide = side;
    p.session.offenseSet.FoulerSlot = slot;
  }
  Program p;
  fcb::Screen screen;
  CourtMarkersState& c = p.courtMarkers;
  const CourtControl& ballHandler = c.OlabShape[1];
};

TEST_F(DefenderTest, WithoutABallHandlerOnCourtNothingMoves) {
  FoulBy(Side::Home, 3);
  for (int slot : {0, 6}) {
    p.session.possession.BallHandlerSlot = slot;
    const double x = c.Dlab[3].Left;
    ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
    EXPECT_TRUE(screen.log.empty()) << slot;
    EXPECT_EQ(c.Dlab[3].Left, x);
    EXPECT_EQ(p.fullCourtAnimation.DefenseStartX[3], -1);
  }
  // A play whose own ball-handler slot is off the court names no marker to close out on.
  p.session.possession.BallHandlerSlot = 1;
  for (int slot : {0, 6}) {
    p.session.booking.PlayBallHandlerSlot = slot;
    const double x = c.Dlab[3].Left;
    ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
    EXPECT_TRUE(screen.log.empty()) << slot;
    EXPECT_EQ(c.Dlab[3].Left, x);
    EXPECT_EQ(p.fullCourtAnimation.DefenseStartX[3], -1);
  }
}

TEST_F(DefenderTest, TheFoulingDefenderStepsBesideTheBallHandlerInSteps) {
  FoulBy(Side::Home, 3);
  Move(c.Dlab[3], ballHandler.Left + 700, ballHandler.Top);  // level with him, to his right
  Move(c.DlabShape[3], ballHandler.Left + 690, ballHandler.Top - 10);
  // The offset (0.1 of the marker's width, not halved), the side (level: his left, side 1 on
  // offense), the height beside him (r1 = r2).
  p.rng.script({Fraction(0.5f), Roll(2, 3), Fraction(0.0f), Fraction(0.0f), Roll(2, 5), Fraction(0.5f),
                Fraction(0.5f)});
  const double startX = c.Dlab[3].Left, startY = c.Dlab[3].Top;
  ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.FoulerApproachSide, 'L');
  const double x = std::nearbyint(ballHandler.Left - c.DlabShape[1].Width),
               y = std::nearbyint(ballHandler.Top);
  EXPECT_EQ(c.DefenseTargetX[3], x);
  EXPECT_EQ(c.DefenseTargetY[3], y);
  EXPECT_EQ(c.Dlab[3].Left, x);
  EXPECT_EQ(c.Dlab[3].Top, y);
  EXPECT_NEAR(c.DlabShape[3].Left, x + c.Dlab[3].Width / 2 - c.MarkerWidth * 0.5, 1e-6);
  // One step a whole 100 twips, a pause of 10 x 6 ms between steps, none after the last.
  const int n = static_cast<int>(std::nearbyint(std::hypot(x - startX, y - startY))) / 100;
  EXPECT_EQ(screen.Count("repaint"), n);
  EXPECT_EQ(screen.Count("sleep 60"), n - 1);
  EXPECT_EQ(screen.sleeps.size(), static_cast<std::size_t>(n - 1));
  EXPECT_EQ(p.fullCourtAnimation.DefenseStartX[3], x);  // the places recorded
}

TEST_F(DefenderTest, AFoulByTheOffenseSendsNobodyAndAStepWithNothingToMoveRecordsOnlyWithoutAFouler) {
  FoulBy(Side::Visitor, 3);
  p.fullCourtAnimation.DefenseMoves[3] = 0;  // the fouler's slot is not shifted either
  const double x = c.Dlab[3].Left;
  ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
  EXPECT_EQ(c.Dlab[3].Left, x);
  EXPECT_EQ(p.fullCourtAnimation.DefenseStartX[3], -1);
  EXPECT_TRUE(screen.log.empty());
  p.session.offenseSet.FoulerSlot = 0;
  p.fullCourtAnimation.DefenseMoves[3] = 1;
  ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.DefenseStartX[3], std::nearbyint(x));
  EXPECT_TRUE(screen.log.empty());
}

TEST_F(DefenderTest, AStealLeavesNoHelpAndTheStealerAndTheBlockerKeepTheirPlaces) {
  p.session.game.PlayResult = PlayResult::Steal;
  p.session.booking.HelpDefenderSlot = 2;
  p.session.coach.StealerSlot = 4;
  p.session.coach.ShotBlockerSlot = 5;
  for (int j = 1; j <= 5; ++j) p.fullCourtAnimation.DefenseMoves[j] = 0;
  const double x4 = c.Dlab[4].Left, x5 = c.Dlab[5].Top;
  ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
  EXPECT_EQ(p.session.booking.HelpDefenderSlot, 0);
  EXPECT_EQ(c.Dlab[4].Left, x4);
  EXPECT_EQ(c.Dlab[5].Top, x5);
}

TEST_F(DefenderTest, TheHelpDefenderIsGivenASpotBesideTheBallHandlerAndStaysWhereHeIs) {
  p.session.booking.HelpDefenderSlot = 2;
  p.fullCourtAnimation.FoulerApproachSide = 'L';  // left by an earlier play
  const double bw = ballHandler.Width;
  struct Case {
    double dy;  // the helper's label below the ball handler's marker
    bool reached;
  };
  for (const Case& k : {Case{200, true}, Case{2000, false}}) {
    Move(c.Dlab[2], ballHandler.Left, ballHandler.Top + k.dy);
    Move(c.DlabShape[2], ballHandler.Left, ballHandler.Top + 300);
    // Offset 0.1 x width halved (he stands within a marker's width), his left side, taken by the
    // fouler: below the marker instead (RandomNumber(2) = 1).
    p.rng.script({Fraction(0.5f), Roll(2, 3), Fraction(0.0f), Fraction(0.0f), Roll(2, 5), Roll(1, 2)});
    ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
    EXPECT_EQ(p.fullCourtAnimation.HelpApproachSide, 'B');
    if (k.reached) {
      EXPECT_EQ(c.DefenseTargetX[2], std::nearbyint(ballHandler.Left + 0.05 * bw));
      EXPECT_EQ(c.DefenseTargetY[2], std::nearbyint(ballHandler.Top + c.OlabShape[1].Height));
    } else {
      EXPECT_EQ(c.DefenseTargetX[2], std::nearbyint(ballHandler.Left));
      EXPECT_EQ(c.DefenseTargetY[2], std::nearbyint(ballHandler.Top + k.dy));
    }
    EXPECT_EQ(c.Dlab[2].Top, ballHandler.Top + k.dy);  // his marker is not moved
  }
}

TEST_F(DefenderTest, WithLargeIconsTheFoulerComesOverTheTopAndThePhotosFollow) {
  p.session.offenseSet.CourtIconStyle = 4;
  FoulBy(Side::Home, 3);
  Move(c.Dlab[3], ballHandler.Left + 100, ballHandler.Top - 1500);  // above him, close to his line
  Move(c.DlabShape[3], ballHandler.Left + 100, ballHandler.Top - 1500);
  // Offset 0.1 of the width, halved and turned toward his own side (he stands right of the marker,
  // within a marker's width); within (1 + 0) marker widths across: his default side, the top.
  p.rng.script({Fraction(0.5f), Roll(1, 3), Fraction(0.0f)});
  ZqVideoFullCourt::AnimateDefenderToBall(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.FoulerApproachSide, 'T');
  EXPECT_EQ(c.Dlab[3].Left, std::nearbyint(ballHandler.Left - 0.05 * ballHandler.Width));
  EXPECT_EQ(c.Dlab[3].Top, std::nearbyint(ballHandler.Top - c.DlabShape[1].Height));
  EXPECT_EQ(c.PlayerImage[8].Left, c.Dlab[3].Left);
  EXPECT_EQ(c.PlayerImage[3].Top, c.Olab[3].Top);
}

}  // namespace
