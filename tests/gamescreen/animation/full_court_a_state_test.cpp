// The chalkboard's shared services: the movement pause, the saved label places and the ball's flicker.
#include <gtest/gtest.h>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "support/draws.h"

namespace {

using testing_draws::Roll;

TEST(FullCourtState, MovementPauseGrowsWithTheChalkboardSpeed) {
  Program p;
  for (auto [speed, k, ms] : {std::tuple{0, 3, 3}, {20, 3, 63}, {10, 2, 22}, {20, 30, 630}}) {
    p.settings.QXsetup.ChalkboardSpeed = static_cast<std::uint8_t>(speed);
    EXPECT_EQ(ZqVideoFullCourt::StepPauseMs(p, k), ms) << speed << " " << k;
  }
}

TEST(FullCourtState, SavedPlacesAreRoundedAndEveryEndEqualsItsStart) {
  Program p;
  full_court_a::SetUpCourt(p);
  CourtMarkersState& c = p.courtMarkers;
  c.Olab[2].Left = 1234.5;  // halves to the even neighbour
  c.Olab[2].Top = 777.5;
  c.Dlab[4].Left = 99.49;
  c.Dlab[4].Top = 100.51;
  ZqVideoFullCourt::SaveMarkerPlaces(p);
  const FullCourtAnimationState& a = p.fullCourtAnimation;
  EXPECT_EQ(a.OffenseStartX[2], 1234);
  EXPECT_EQ(a.OffenseStartY[2], 778);
  EXPECT_EQ(a.DefenseStartX[4], 99);
  EXPECT_EQ(a.DefenseStartY[4], 101);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(a.OffenseEndX[j], a.OffenseStartX[j]);
    EXPECT_EQ(a.OffenseEndY[j], a.OffenseStartY[j]);
    EXPECT_EQ(a.DefenseEndX[j], a.DefenseStartX[j]);
    EXPECT_EQ(a.DefenseEndY[j], a.DefenseStartY[j]);
  }
  // A slide with no end place changed moves no label.
  for (int j = 1; j <= 5; ++j) ZqVideoFullCourt::SlideMarkers(p, j, 0.5);
  EXPECT_EQ(c.Olab[3].Left, 4200);
  EXPECT_EQ(c.Dlab[3].Top, 2800);
}

TEST(FullCourtState, FlickerPaintsWhiteBlueOrRedOnThreeDrawsInTen) {
  Program p;
  const std::int32_t brown = p.courtMarkers.ZqBall.BackColor;
  for (auto [draw, colour] : {std::pair{1, 16777215}, {2, 16711680}, {3, 255}, {4, 255}, {10, 255}}) {
    p.rng.script(Roll(draw, 10));
    ZqVideoFullCourt::FlashBallColour(p);
    EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, colour) << draw;
  }
  p.courtMarkers.ZqBall.BackColor = brown;
  p.rng.script(Roll(7, 10));
  ZqVideoFullCourt::FlashBallColour(p);
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, brown);
}

TEST(FullCourtState, SlideMovesLabelsAlongTheirWayAndCentresTheShapes) {
  Program p;
  full_court_a::SetUpCourt(p);
  ZqVideoFullCourt::SaveMarkerPlaces(p);
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.OffenseEndX[1] = 3400 + 1001;  // a quarter of the way is 250.25 twips on
  a.DefenseEndY[1] = 1200 - 402;   // and 100.5 twips up: halves to even
  ZqVideoFullCourt::SlideMarkers(p, 1, 0.25);
  const CourtMarkersState& c = p.courtMarkers;
  EXPECT_EQ(c.Olab[1].Left, 3650);
  EXPECT_EQ(c.Dlab[1].Top, 1100);
  // Shapes are centred: label 300 x 200, shape 400 x 300.
  EXPECT_EQ(c.OlabShape[1].Left, 3650 + 150 - 200);
  EXPECT_EQ(c.OlabShape[1].Top, 1200 + 100 - 150);
  EXPECT_EQ(c.DlabShape[1].Top, 1100 + 100 - 150);
  // A slot outside 1..5 is left alone.
  ZqVideoFullCourt::SlideMarkers(p, 6, 1);
}

TEST(FullCourtState, EveryPlayStartsWithItsShotSoundUnplayed) {
  Program p;
  p.session.game.FastMode = 1;
  p.session.narration.ShotSoundPlayed = 1;
  ZQshowPBP::PbpScreen screen;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.session.narration.ShotSoundPlayed, 0);
}

}  // namespace
