// The rebounding places while a shot is in the air, side 1 attacking the left basket (LeftBasketX 1000,
// free-throw line 2500, lane 2200 to 3400, CourtMidY 2800; shapes 400 x 300, ball 240).
#include <gtest/gtest.h>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "support/draws.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;

// Offense labels that stand still (inside the left third, away from the sidelines) unless a test
// places them; a shot in the air.
void SetUpShot(Program& p) {
  full_court_a::SetUpCourt(p);
  CourtMarkersState& c = p.courtMarkers;
  for (int j = 1; j <= 5; ++j) {
    c.Olab[j].Left = 1500 + 200 * j;
    c.Olab[j].Top = 1000 + 600 * j;
  }
  p.fullCourtAnimation.NextBallSlot = 6;
  p.fullCourtAnimation.BasketX = 1005;
  p.fullCourtAnimation.BasketY = 2680;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.ReboundSide = Side::Home;
  p.session.coach.RebounderSlot = 3;
  p.session.possession.BallHandlerSlot = 1;
}

void SetPlaces(Program& p) {
  ZqVideoFullCourt::SaveMarkerPlaces(p);
  ZqVideoFullCourt::SetReboundPositions(p);
}

TEST(FullCourtReboundPlaces, NobodyMovesBeforeAnotherFreeThrowOrWithoutAShotInTheAir) {
  struct Case {
    OffenseCall call;
    int technical, next;
  };
  for (const Case& k : {Case{OffenseCall::Shoot2, 0, 6}, Case{OffenseCall::Shoot3, 0, 6},
                        Case{OffenseCall::Shoot2For2, 0, 6}, Case{OffenseCall::Shoot3For2, 0, 6},
                        Case{OffenseCall::Shoot1, 1, 6}, Case{OffenseCall::Outside, 0, 3}}) {
    Program p;
    full_court_a::SetUpCourt(p);  // every offense player would drift here
    p.courtMarkers.MarkerWidth = 0;
    p.session.game.OffenseCall = k.call;
    p.session.game.TechnicalFreeThrow = k.technical;
    p.fullCourtAnimation.NextBallSlot = k.next;
    SetPlaces(p);
    EXPECT_EQ(p.rng.draws(), 0u);
    EXPECT_EQ(p.courtMarkers.MarkerWidth, 400);
    const FullCourtAnimationState& a = p.fullCourtAnimation;
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(a.OffenseEndX[j], a.OffenseStartX[j]);
      EXPECT_EQ(a.DefenseEndY[j], a.DefenseStartY[j]);
    }
  }
}

TEST(FullCourtReboundPlaces, PerimeterPlayersDriftBackButTheShooterDoesNot) {
  Program p;
  SetUpShot(p);
  CourtMarkersState& c = p.courtMarkers;
  c.Olab[1].Left = 5000;  // the shooter, in the middle of the court
  c.Olab[1].Top = 2800;
  c.OlabShape[1].Top = 2750;
  c.Olab[2].Left = 5000;  // in the middle, above the axis
  c.Olab[2].Top = 1000;
  c.Olab[3].Left = 1500;  // near the top sideline
  c.Olab[3].Top = 300;
  p.rng.script({Fraction(0.5f), Fraction(0.5f),                 // shooter: a step, no drift back
                Fraction(0.5f), Fraction(0.5f), Roll(37, 400),  // slot 2
                Fraction(0), Fraction(0), Roll(400, 400)});     // slot 3
  SetPlaces(p);
  const FullCourtAnimationState& a = p.fullCourtAnimation;
  EXPECT_EQ(a.OffenseEndX[1], 4800);  // a step toward the basket, never back
  EXPECT_EQ(a.OffenseEndY[1], 2800 - 105);
  EXPECT_EQ(a.OffenseEndX[2], 5037);  // back toward midcourt by 1..400 twips
  EXPECT_EQ(a.OffenseEndY[2], 1000 + 105);
  EXPECT_EQ(a.OffenseEndX[3], 1900);
  EXPECT_EQ(a.OffenseEndY[3], 300);
  EXPECT_EQ(a.OffenseEndX[4], a.OffenseStartX[4]);
}

TEST(FullCourtReboundPlaces, OffensiveReboundByWhatTheRebounderDoesNext) {
  for (auto [state, x, y] : {std::tuple{1, 2300, 2050}, {2, 2560, 2000}, {3, 3000, 2000}, {0, 3000, 2000}}) {
    Program p;
    SetUpShot(p);
    p.session.game.ReboundSide = Side::Visitor;
    p.session.coach.RebounderSlot = 4;
    p.session.possession.ReboundState = state;
    p.courtMarkers.Olab[4].Left = 3000;
    p.courtMarkers.Olab[4].Top = 2000;
    if (state == 1) p.rng.script(Fraction(0.5f));
    if (state == 2) p.rng.script(Fraction(0.5f));
    SetPlaces(p);
    EXPECT_EQ(p.fullCourtAnimation.OffenseEndX[4], x) << state;
    EXPECT_EQ(p.fullCourtAnimation.OffenseEndY[4], y) << state;
  }
  // The ball stuck on the rim (rebound side 99): the player at the rebounder's slot stays, even in the
  // middle of the court.
  Program p;
  SetUpShot(p);
  p.session.game.ReboundSide = std::nullopt;
  p.session.game.NoReboundFollows = true;
  p.session.coach.RebounderSlot = 2;
  p.courtMarkers.Olab[2].Left = 5000;
  SetPlaces(p);
  EXPECT_EQ(p.fullCourtAnimation.OffenseEndX[2], 5000);
}

// Defenders: 1 follows his man, 2 is the fouler, 3 the defensive rebounder, 4 stands apart, 5 blocked
// the shot; the ball handler's label starts at x = 1700.
void PlaceDefenders(Program& p, double d4x) {
  SetUpShot(p);
  CourtMarkersState& c = p.courtMarkers;
  const double places[6][2] = {{0, 0}, {1600, 2000}, {1650, 1500}, {3000, 3200}, {d4x, 2600}, {2700, 2900}};
  for (int j = 1; j <= 5; ++j) {
    c.Dlab[j].Left = places[j][0];
    c.Dlab[j].Top = places[j][1];
  }
  p.session.offenseSet.FoulerSlot = 2;
  p.session.possession.ShotBlocked = true;
  p.session.coach.ShotBlockerSlot = 5;
  p.fullCourtAnimation.BallTargetX = 1300;
  p.fullCourtAnimation.BallTargetY = 2500;
}

TEST(FullCourtReboundPlaces, DefendersSagDriftShuffleAndTheBlockerGoesToTheBall) {
  Program p;
  PlaceDefenders(p, 2600);
  p.rng.script(
      {Roll(1, 800),   Fraction(0.4f), Roll(2, 2),    Roll(2, 2),   Fraction(0.5f), Fraction(0.5f),  // 1
       Roll(1, 800),   Roll(100, 400),                                                               // 2
       Roll(800, 800), Fraction(0),    Roll(1, 2),    Roll(2, 2),   Fraction(0.5f), Fraction(0.9f),
       Fraction(0.4f),                                                              // 3
       Roll(1, 800),   Roll(30, 400),  Roll(10, 400), Roll(5, 300), Roll(25, 300),  // 4
       Roll(1, 800)});                                                              // 5
  SetPlaces(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  const FullCourtAnimationState& a = p.fullCourtAnimation;
  EXPECT_EQ(a.DefenseEndX[1], 1451);  // a quarter of the way to the basket
  EXPECT_EQ(a.DefenseEndY[1], 2170);
  EXPECT_EQ(a.DefenseEndX[2], 1750);  // the fouler drifts back instead of following
  EXPECT_EQ(a.DefenseEndY[2], 1500);
  EXPECT_EQ(a.DefenseEndX[3], 2302);  // the rebounder: 0.25 + 0.2 x 0.5 across, then 0.40 down
  EXPECT_EQ(a.DefenseEndY[3], 2992);
  EXPECT_EQ(a.DefenseEndX[4], 2620);
  EXPECT_EQ(a.DefenseEndY[4], 2580);
  EXPECT_EQ(a.DefenseEndX[5], 1300 - 400 + 240);  // beside the ball, on the basket's side
  EXPECT_EQ(a.DefenseEndY[5], 2500);
}

TEST(FullCourtReboundPlaces, ADefenderBehindABasketKeepsOffTheRimLineAndTheBlockerNeverPassesIt) {
  Program p;
  PlaceDefenders(p, 9500);
  p.fullCourtAnimation.BallTargetX = 1100;
  p.rng.script({Roll(1, 800), Fraction(0.4f), Roll(2, 2), Roll(2, 2), Fraction(0.5f), Fraction(0.5f),
                Roll(1, 800), Roll(100, 400), Roll(800, 800), Fraction(0), Roll(1, 2), Roll(2, 2),
                Fraction(0.5f), Fraction(0.9f), Fraction(0.4f), Roll(1, 800),
                Roll(50, 400),  // 4 drifts back, past the right basket
                Roll(1, 800)});
  SetPlaces(p);
  const FullCourtAnimationState& a = p.fullCourtAnimation;
  EXPECT_EQ(a.DefenseEndX[4], 9550);
  EXPECT_EQ(a.DefenseEndY[4], 2800 - 300 - 360);
  EXPECT_EQ(a.DefenseEndX[5], 1000);
}

TEST(FullCourtReboundPlaces, OnTheLastFreeThrowFollowersCloseInFurtherDownThanAcross) {
  // Defender 2 follows; near the basket he keeps only 30 to 50 % of the vertical sag.
  for (auto [x, reach, endX, endY] : {std::tuple{1600, 1, 1511, 2177}, {2400, 800, 2191, 2442}}) {
    Program p;
    SetUpShot(p);
    p.session.game.PlayResult = PlayResult::FreeThrowMissed;
    p.session.game.OffenseCall = OffenseCall::Shoot1;
    p.session.game.ReboundSide = Side::Visitor;
    CourtMarkersState& c = p.courtMarkers;
    c.Dlab[1].Left = 2600;  // shuffles
    c.Dlab[1].Top = 2000;
    c.Dlab[2].Left = x;
    c.Dlab[2].Top = 2000;
    p.rng.script({Roll(1, 800), Roll(1, 400), Roll(1, 400), Roll(1, 300), Roll(1, 300)});
    // f = 0.15, + 0.2 + 0.2 x 0.5, + 0.15 + 0.1 x 0.5 = 0.65; near the basket x (0.3 + 0.2 x 0.5).
    p.rng.script({Roll(reach, 800), Fraction(0), Roll(2, 2), Roll(2, 2), Fraction(0.5f), Fraction(0.5f),
                  Fraction(0.5f), Fraction(0.5f)});
    if (x == 1600) p.rng.script(Fraction(0.5f));
    SetPlaces(p);
    EXPECT_EQ(p.fullCourtAnimation.DefenseEndX[2], endX) << x;
    EXPECT_EQ(p.fullCourtAnimation.DefenseEndY[2], endY) << x;
  }
}

}  // namespace
