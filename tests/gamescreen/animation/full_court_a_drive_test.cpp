// The drive: the path to the rim, the driver's end place, the sagging and cut-off defenders, the step
// count and the pauses.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "support/draws.h"

namespace {

using full_court_a::RecordingScreen;
using testing_draws::Fraction;
using testing_draws::Roll;

TEST(FullCourtDrive, PathByStartAndKindOfShot) {
  // Marker 400 x 300, CourtMidY 2800, end lines 600 and 10000, BasketY 2800.
  enum Kind { Jump, Layup, Dunk };
  struct Case {
    Kind kind;
    int x, y;
    int draw;  // RandomNumber(2), 0 = no draw at all
    DrivePathKind path;
  };
  const Case cases[] = {
      {Jump, 5000, 2350, 0, DrivePathKind::Straight},  // 1.5 marker heights above the axis
      {Jump, 5000, 3100, 0, DrivePathKind::Straight},  // one marker height below it
      {Jump, 5000, 3200, 2, DrivePathKind::Above},     // outside the band: the random side
      {Layup, 5000, 2800, 1, DrivePathKind::Below},
      {Layup, 5000, 2800, 2, DrivePathKind::Above},
      {Dunk, 1199, 2049, 1, DrivePathKind::AboveBaseline},  // near the left end line
      {Dunk, 1200, 2049, 1, DrivePathKind::Above},
      {Dunk, 5000, 2049, 1, DrivePathKind::Above},
      {Dunk, 9001, 2049, 2, DrivePathKind::AboveBaseline},  // 2.5 marker widths at the right end line
      {Dunk, 8999, 2049, 2, DrivePathKind::Above},
      {Layup, 1100, 3251, 2, DrivePathKind::BelowBaseline},
      {Layup, 1100, 3250, 2, DrivePathKind::Above},  // not past 1.5 marker heights below: random side
  };
  for (const Case& c : cases) {
    Program p;
    full_court_a::SetUpCourt(p);
    p.session.booking.DunkShot = c.kind == Dunk;
    p.session.narration.PlainShotLine = c.kind == Layup ? 1 : 0;
    FullCourtAnimationState& a = p.fullCourtAnimation;
    a.MoveStartX = c.x;
    a.MoveStartY = c.y;
    a.BasketY = 2800;
    if (c.draw > 0) p.rng.script(Roll(c.draw, 2));
    const auto before = p.rng.draws();
    ZqVideoFullCourt::ChooseDrivePath(p);
    EXPECT_EQ(a.DrivePath, c.path) << c.x << "," << c.y;
    EXPECT_EQ(p.rng.draws() - before, c.draw > 0 ? 1u : 0u) << c.x << "," << c.y;
  }
}

// Slot 1 drives from his shape's place (3350, 1150); the defenders stand at x = 2700 + 400 j.
void StartDrive(Program& p) {
  full_court_a::SetUpCourt(p);
  ZqVideoFullCourt::SaveMarkerPlaces(p);
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.MoveStartX = 3350;
  a.MoveStartY = 1150;
  a.BasketX = 1010;
  a.BasketY = 2800;
  a.DrivePath = DrivePathKind::Straight;
  a.DriveFinish = DriveFinishKind::Layup;
}

TEST(FullCourtDrive, LayupRunsToTheRimWithTheBallAtTheFrontAndTheNearDefendersSag) {
  Program p;
  StartDrive(p);
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.ChalkboardBallDefenderSlot = 1;
  // Per defender a draw of RandomNumber(2 x 400); a sagging one also a fraction.
  p.rng.script({Roll(1, 800), Fraction(0.5f), Roll(101, 800), Fraction(0.2f), Roll(500, 800), Roll(800, 800),
                Roll(800, 800)});
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateDrive(p, screen);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // Label on the axis (2800 - 200 / 2), 1.5 balls plus the shape-label gap in front of the rim.
  EXPECT_EQ(a.MoveTargetX, 1000 + 100 + 360);
  EXPECT_EQ(a.MoveTargetY, 2700);
  EXPECT_EQ(a.MoveDistance, 2444);
  EXPECT_EQ(a.MoveSteps, 8);
  const CourtMarkersState& c = p.courtMarkers;
  EXPECT_EQ(c.Olab[1].Left, 1460);
  EXPECT_EQ(c.Olab[1].Top, 2700);
  EXPECT_EQ(c.OlabShape[1].Left, 1410);
  EXPECT_EQ(c.OlabShape[1].Top, 2650);
  // The ball at the shape's left edge, level with its middle.
  EXPECT_EQ(c.ZqBall.Left, 1410 - 120);
  EXPECT_EQ(c.ZqBall.Top, 2650 + 150 - 120);
  EXPECT_TRUE(c.ZqBall.Visible);
  // The ball's defender sags 0.45 + 0.25 x 0.5 of the way, the other 0.15 + 0.25 x 0.2; the rest stay.
  EXPECT_EQ(c.Dlab[1].Left, 1898);
  EXPECT_EQ(c.Dlab[2].Left, 3002);
  EXPECT_EQ(a.DefenseMoves[3], 0);
  EXPECT_EQ(c.Dlab[3].Left, 3900);
  EXPECT_EQ(c.Dlab[5].Left, 4700);
  EXPECT_EQ(c.Dlab[2].Top, 2000);  // a sagging defender keeps his height

  std::vector<int> sleeps(8, 8);
  sleeps.push_back(30);
  EXPECT_EQ(screen.Sleeps(), sleeps);
  EXPECT_EQ(screen.Count(full_court_a::Event::Yield), 1);
  EXPECT_EQ(screen.Count(full_court_a::Event::Repaint), 8);
  EXPECT_EQ(c.ZqBall.Z, c.ZCounter);
}

TEST(FullCourtDrive, CutOffDriveOfSideTwoStopsShortAndTheCutOffDefenderStepsIn) {
  Program p;
  StartDrive(p);
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.booking.PlayOffenseSide = Side::Home;
  p.teamSlots.SlotTeam[Side::Home] = 5;
  p.league.Teams.at(5).TeamType.set("A");
  p.settings.QXsetup.ChalkboardSpeed = 20;
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.BasketX = 9000;
  a.DriveFinish = DriveFinishKind::CutOff;
  p.pbp.PbpLineIndex = 3;
  p.session.narration.PbpLineCutOffSlot[3] = 4;
  // Attacking the right basket every defender is on the driver's way.
  for (int j = 1; j <= 5; ++j) p.rng.script({Roll(1, 800), Fraction(0)});
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateDrive(p, screen);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // No shape-label gap with side 2: 3.75 balls short of the rim's place less a marker.
  EXPECT_EQ(a.MoveTargetX, 9600 - 400 - 900);
  EXPECT_EQ(a.CutOffDefenderSlot, 4);
  EXPECT_EQ(a.CutOffDefenderX, 8300 - 420);
  const CourtMarkersState& c = p.courtMarkers;
  EXPECT_EQ(c.Dlab[4].Left, 7880);
  EXPECT_EQ(c.Dlab[4].Top, 2700);
  EXPECT_EQ(c.Dlab[2].Left, 4325);  // 0.85 x 3500 + 0.15 x 9000
  // The ball at the shape's right edge, painted red for an "A" team.
  EXPECT_EQ(c.ZqBall.Left, 8250 + 300 - 120);
  EXPECT_EQ(c.ZqBall.BackColor, 255);
  EXPECT_EQ(a.MoveSteps, 17);
  std::vector<int> sleeps(17, 21 * 8);
  sleeps.push_back(21 * 30);
  EXPECT_EQ(screen.Sleeps(), sleeps);
}

TEST(FullCourtDrive, PulledUpThreeEndsAtTheFastbreakSpotAndLengthSetsTheSteps) {
  for (auto [length, steps] : {std::pair{1349, 5}, {1649, 5}, {1650, 6}, {3000, 10}}) {
    Program p;
    StartDrive(p);
    p.fullCourtAnimation.DrivePath = DrivePathKind::AboveBaseline;
    p.session.possession.FastbreakThree = 1;
    p.session.game.OnCourt[Side::Visitor][1] = 7;
    p.session.possession.FastbreakSpot[Side::Visitor][7] = 305;
    p.courtMarkers.FullCourtSpotX[305] = 3350 - length;
    p.courtMarkers.FullCourtSpotY[305] = 1150;
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateDrive(p, screen);
    EXPECT_EQ(p.fullCourtAnimation.MoveSteps, steps) << length;
    EXPECT_EQ(p.courtMarkers.Olab[1].Left, 3350 - length) << length;
    EXPECT_EQ(p.courtMarkers.Olab[1].Top, 1150) << length;
    EXPECT_EQ(screen.Count(full_court_a::Event::Repaint), steps) << length;
  }
}

}  // namespace
