// The fast break coming up the floor on the chalkboard: the glide's step count, the runners' spots,
// the defenders back in front of the basket, the ball holder's blink.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "gamescreen/animation/full_court_b_screen.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"
#include "support/draws.h"

namespace {

using court::Move;
using testing_draws::Roll;

class FastbreakTest : public ::testing::Test {
 protected:
  FastbreakTest() {
    fcb::LayOutCourt(p, Situation::Fastbreak);
    p.session.narration.FastbreakBallSlot = 0;
    p.session.possession.FastbreakDefenders = 0;
  }
  // The spot tables of the side that attacks, as the advance computes them.
  std::pair<double, double> Spot(int code) {
    const Side now = p.session.game.OffenseSide;
    p.session.game.OffenseSide = p.session.booking.PlayOffenseSide;
    ZqGameDisplayFullCourt::ComputeCourtSpots(p);
    p.session.game.OffenseSide = now;
    return {c.FullCourtSpotX[static_cast<std::size_t>(code)],
            c.FullCourtSpotY[static_cast<std::size_t>(code)]};
  }
  void Runs(int slot, int spot) {
    p.session.coach.FastbreakOffense[p.session.booking.PlayOffenseSide][slot] = 1;
    p.session.possession.FastbreakSpot[p.session.booking.PlayOffenseSide][slot] = spot;
  }
  void Back(int slot) { p.session.coach.FastbreakDefense[p.session.booking.PlayDefenseSide][slot] = 1; }
  Program p;
  fcb::Screen screen;
  CourtMarkersState& c = p.courtMarkers;
};

TEST(FastbreakGlideStepsTest, OneStepAWhole300TwipsRoundedAndAtLeastFive) {
  const std::pair<int, int> cases[] = {{0, 5}, {1649, 5}, {1650, 6}, {1949, 6}, {3000, 10}};
  for (const auto& [d, n] : cases) EXPECT_EQ(ZqVideoFullCourt::FastbreakGlideSteps(d), n) << d;
}

TEST_F(FastbreakTest, ARunnerOf1650TwipsGlidesInSixStepsToHisSpot) {
  Runs(1, 204);
  const auto [x, y] = Spot(204);
  Move(c.Olab[1], x - 1650, y);
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.MoveDistance, 1650);
  EXPECT_EQ(p.fullCourtAnimation.MoveSteps, 6);
  EXPECT_EQ(screen.Count("sleep 33"), 6);    // (10 + 1) x 3 after each glide step
  EXPECT_EQ(screen.Count("sleep 11"), 10);   // the opening pause
  EXPECT_EQ(screen.Count("sleep 100"), 20);  // the opening and closing pauses
  EXPECT_EQ(c.Olab[1].Left, x);
  EXPECT_EQ(c.Olab[1].Top, y);
  EXPECT_NEAR(c.OlabShape[1].Left, x + c.Olab[1].Width / 2 - c.MarkerWidth / 2.0, 1e-6);
  // Without a holder the ball is neither moved nor blinked.
  EXPECT_EQ(screen.Count("sleep 300"), 0);
}

TEST_F(FastbreakTest, ARunnerWithoutAPlacedSpotHeadsForAnOutsideSpot) {
  Runs(2, 150);  // no such spot: its coordinates read 0
  const auto [x, y] = Spot(203);
  p.rng.script({Roll(3, 8)});
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  EXPECT_EQ(c.Olab[2].Left, x);
  EXPECT_EQ(c.Olab[2].Top, y);
}

TEST_F(FastbreakTest, TwoDefendersBackWithSide2AttackingTakeTheFirstTwoPlaces) {
  p.session.booking.PlayOffenseSide = Side::Home;
  p.session.booking.PlayDefenseSide = Side::Visitor;
  Back(1);
  Back(2);
  p.session.possession.FastbreakDefenders = 2;
  // Slot 1 for the first; slot 2 by the second draw of the second.
  p.rng.script({Roll(2, 3), Roll(2, 6), Roll(2, 10), Roll(1, 3), Roll(2, 2), Roll(2, 6), Roll(2, 10)});
  const double others = c.Dlab[3].Left;
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  const double w = c.DlabShape[1].Width, h = c.DlabShape[1].Height;
  EXPECT_EQ(c.Dlab[1].Left, c.RightFoulLineX);
  EXPECT_EQ(c.Dlab[1].Top, std::nearbyint(c.MidCourtY - 0.5 * h));
  EXPECT_EQ(c.Dlab[2].Left, std::nearbyint(c.RightFoulLineX + 0.3 * w));
  EXPECT_EQ(c.Dlab[2].Top, std::nearbyint(c.LaneTopY - 0.5 * h));
  EXPECT_EQ(c.Dlab[3].Left, std::nearbyint(others));
}

TEST_F(FastbreakTest, MoreDefendersCountedBackThanMarkedEndsThePlacing) {
  Back(4);
  p.session.possession.FastbreakDefenders = 3;
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  EXPECT_EQ(c.Dlab[4].Left, std::nearbyint(c.LeftFoulLineX - 0.3 * c.DlabShape[1].Width));
}

TEST_F(FastbreakTest, TheHolderBlinksWithTheBallWhichThenTravelsBesideHim) {
  p.session.narration.FastbreakBallSlot = 2;
  c.BallHalfWidth = 120;
  Runs(2, 205);
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  // Hidden 100 ms, shown 300 ms, twice over; all three visible again.
  EXPECT_EQ(screen.Count("sleep 300"), 2);
  EXPECT_TRUE(c.ZqBall.Visible);
  EXPECT_TRUE(c.OlabShape[2].Visible);
  EXPECT_TRUE(c.Olab[2].Visible);
  // Side 1 attacks the left basket: the ball at the holder's left, at his middle height.
  const CourtControl& m = c.OlabShape[2];
  EXPECT_EQ(c.ZqBall.Left, std::nearbyint(m.Left - 120));
  EXPECT_EQ(c.ZqBall.Top, std::nearbyint(m.Top + m.Height / 2 - 60));
}

TEST_F(FastbreakTest, WithPhotosTheLabelsStayHiddenAndThePhotosFollowThem) {
  p.settings.QXsetup.FullCourtIcon[0] = p.settings.QXsetup.FullCourtIcon[1] = 4;
  Runs(3, 205);
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, screen);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_FALSE(c.Olab[j].Visible) << j;
    EXPECT_FALSE(c.Dlab[j].Visible) << j;
    EXPECT_TRUE(c.PlayerImage[j].Visible) << j;
    EXPECT_EQ(c.PlayerImage[j].Left, c.Olab[j].Left) << j;
    EXPECT_EQ(c.PlayerImage[j + 5].Top, c.Dlab[j].Top) << j;
  }
  EXPECT_EQ(c.PlayerImage[3].Left, Spot(205).first);
}

}  // namespace
