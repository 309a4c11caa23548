// Where the full court holds a jump ball: at the free-throw circle of the side whose attack a held ball
// stopped, at the centre circle after a period's end and before any held ball.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/possession/non_shot.h"
#include "engine/possession/step_fixture.h"
#include "gamescreen/court/court_geometry.h"
#include "gamescreen/court/full_court_layouts.h"
#include "narration/flow_narrators.h"

namespace {

class JumpBallCircleTest : public possession_test::StepTest {
 protected:
  JumpBallCircleTest() {
    p.settings.QXsetup.CourtSize = 1;  // the full court
    CourtMarkersState& s = p.courtMarkers;
    s.CourtPicture.Width = s.CourtImage.Width = 9066;
    s.CourtPicture.Height = s.CourtImage.Height = 4790;
    s.ZqBall.Width = s.ZqBall.Height = 240;
    p.session.game.GameClock = 6000;  // the period has started
  }
  // The checks before the draw, with a seeded generator, until a held ball ends the play.
  void DrawHeldBall(std::uint32_t seed) {
    p.rng.seed(seed);
    GameState& g = p.session.game;
    g.PlayResult = PlayResult::None;
    for (int i = 0; i < 20000 && g.PlayResult != PlayResult::JumpBall; ++i) {
      g.PlayResult = PlayResult::None;
      ZQPLAYBYPLAY::CheckBeforeDraw(p);
    }
    ASSERT_EQ(g.PlayResult, PlayResult::JumpBall);
  }
  // The jump spot the full court's jump-ball layout places.
  int JumpBallX() {
    ZqGameDisplayCourtPlayers::MeasureCourt(p);
    ZqGameDisplayFullCourt::PlaceFullCourtJumpBall(p);
    return p.courtMarkers.JumpBallX;
  }
};

TEST_F(JumpBallCircleTest, AHeldBallsJumpIsAtTheCircleOfTheSideOnOffense) {
  struct Case {
    Side offense;
    int fastMode;
    int circle;  // 0 centre, 1 left, 2 right
  };
  // In fast mode the step leaves the side of the last held ball as it was.
  const Case cases[] = {{Side::Visitor, 0, 1}, {Side::Home, 1, 1}, {Side::Home, 0, 2}};
  std::uint32_t seed = 1;
  for (const Case& c : cases) {
    GameState& g = p.session.game;
    g.OffenseSide = c.offense;
    g.DefenseSide = Opposite(c.offense);
    g.FastMode = c.fastMode;
    DrawHeldBall(seed++);
    const CourtMarkersState& s = p.courtMarkers;
    const int x = JumpBallX();
    const int want[] = {s.MidCourtX, s.LeftFoulLineX - s.BallHalfWidth, s.RightFoulLineX + s.BallHalfWidth};
    EXPECT_EQ(x, want[c.circle]) << SideNumber(c.offense) << " fast " << c.fastMode;
    EXPECT_NE(s.LeftFoulLineX, s.MidCourtX);
  }
  // After a held ball in a watched game, the period's end brings the next jump back to the centre.
  p.session.game.FastMode = 0;
  DrawHeldBall(seed);
  ZQclock::NarratePeriodHorn(p, false);
  EXPECT_EQ(JumpBallX(), p.courtMarkers.MidCourtX);
}

}  // namespace
