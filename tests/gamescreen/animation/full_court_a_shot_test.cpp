// The shot's target on a court picture of 10600 by 5600 twips with a ball of 240: the basket's centre
// is (1005, 2680) on the left and (9480, 2680) on the right.
#include <gtest/gtest.h>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "support/draws.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;

struct Shot {
  PlayResult result = PlayResult::Made;
  Side side = Side::Visitor;
  bool blocked = false, airBall = false, outOfBounds = false, offGlass = false;
  DrivePathKind path = DrivePathKind::Straight;
  double handlerLeft = 3400;  // the ball handler's label
};

std::pair<int, int> Target(Program& p, const Shot& s) {
  full_court_a::SetUpCourt(p);
  p.courtMarkers.Olab[1].Left = s.handlerLeft;
  p.session.game.PlayResult = s.result;
  p.session.booking.PlayOffenseSide = s.side;
  p.session.possession.ShotBlocked = s.blocked;
  p.session.narration.AirBall = s.airBall ? 1 : 0;
  p.session.coach.TeamRebound = s.outOfBounds ? 1 : 0;
  p.session.narration.BankShotUsed = s.offGlass ? 1 : 0;
  p.fullCourtAnimation.DrivePath = s.path;
  p.fullCourtAnimation.BallTargetX = 1111;  // the dispatcher's jittered spot
  p.fullCourtAnimation.BallTargetY = 2222;
  ZqVideoFullCourt::SetShotTarget(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.courtMarkers.ZqBall.Z, p.courtMarkers.ZCounter);
  return {p.fullCourtAnimation.BallTargetX, p.fullCourtAnimation.BallTargetY};
}

TEST(FullCourtShotTarget, MadeShotsDropIntoTheCentreWithoutADraw) {
  for (auto [result, side, x] : {std::tuple{PlayResult::Made, Side::Visitor, 1005},
                                 {PlayResult::FreeThrowMade, Side::Home, 9480},
                                 {PlayResult::Steal, Side::Visitor, 1005}}) {
    Program p;
    EXPECT_EQ(Target(p, {.result = result, .side = side}), std::pair(x, 2680));
    EXPECT_EQ(p.rng.draws(), 0u);
  }
}

TEST(FullCourtShotTarget, MissesScatterAroundTheRim) {
  // Height: 2680 + (0.75 - 0.25) x 240, then + 10 - 4; the far side of the rim: + 0.7 x 20.
  Program p;
  p.rng.script({Fraction(0.25f), Fraction(0.75f), Roll(10, 120), Roll(4, 120), Roll(1, 2), Roll(20, 120)});
  EXPECT_EQ(Target(p, {.result = PlayResult::FreeThrowMissed}), std::pair(1019, 2806));
  Program q;
  q.rng.script({Fraction(0.25f), Fraction(0.75f), Roll(10, 120), Roll(4, 120), Roll(2, 2)});
  EXPECT_EQ(Target(q, {.result = PlayResult::Missed3, .side = Side::Home}), std::pair(9480, 2806));
}

TEST(FullCourtShotTarget, AirBallsGoWideAndOutOfBoundsLeaveThePicture) {
  auto misses = [](Program& p) {
    p.rng.script({Fraction(0.25f), Fraction(0.75f), Roll(10, 120), Roll(4, 120), Roll(1, 2), Roll(20, 120)});
  };
  Program row3;
  misses(row3);
  row3.rng.script({Roll(3, 3), Fraction(0.5f)});
  EXPECT_EQ(Target(row3, {.result = PlayResult::Missed, .airBall = true}), std::pair(1019 + 480, 2806));
  Program row1;
  misses(row1);
  row1.rng.script({Roll(1, 3), Fraction(0.5f), Fraction(0.25f), Roll(1, 2), Fraction(0)});
  EXPECT_EQ(Target(row1, {.result = PlayResult::Missed, .airBall = true}), std::pair(1019 + 60 + 240, 3406));
  Program out;
  misses(out);
  out.rng.script({Roll(1, 3), Fraction(0.5f), Fraction(0.25f), Roll(1, 2), Fraction(0)});
  EXPECT_EQ(Target(out, {.result = PlayResult::Missed, .airBall = true, .outOfBounds = true}),
            std::pair(-240, 3406));
  Program right;
  right.rng.script({Fraction(0.25f), Fraction(0.75f), Roll(10, 120), Roll(4, 120), Roll(2, 2), Roll(2, 3),
                    Fraction(0.5f), Fraction(0.25f), Roll(2, 2)});
  EXPECT_EQ(
      Target(right, {.result = PlayResult::Missed, .side = Side::Home, .airBall = true, .outOfBounds = true}),
      std::pair(10600, 2806 - 360 + 240));
  // Out of bounds without an air ball changes nothing here.
  Program plain;
  misses(plain);
  EXPECT_EQ(Target(plain, {.result = PlayResult::Missed, .outOfBounds = true}), std::pair(1019, 2806));
}

TEST(FullCourtShotTarget, BlockedShotsStopShortOfTheBasketAndNeverReachTheGlass) {
  struct Case {
    Side side;
    double labelLeft;
    std::pair<int, int> target;
  };
  // Height 0.7 x 1200 + 0.3 x (2800 + 120).
  for (const Case& c : {Case{Side::Visitor, 3400, {2608, 1716}}, Case{Side::Visitor, 900, {1240, 1716}},
                        Case{Side::Home, 9700, {9360, 1716}}, Case{Side::Home, 5000, {6660, 1716}}}) {
    Program p;
    p.rng.script({Fraction(0.1f), Fraction(0.9f)});
    EXPECT_EQ(Target(p, {.result = PlayResult::Missed,
                         .side = c.side,
                         .blocked = true,
                         .offGlass = true,
                         .handlerLeft = c.labelLeft}),
              c.target)
        << c.labelLeft;
  }
}

TEST(FullCourtShotTarget, ShotsOffTheGlassHitTheBoardByTheDrivePath) {
  Program straight;
  EXPECT_EQ(Target(straight, {.offGlass = true}), std::pair(885, 2680));
  Program above;
  EXPECT_EQ(Target(above, {.side = Side::Home, .offGlass = true, .path = DrivePathKind::Above}),
            std::pair(9600, 2440));
  // A miss off the glass loses its scatter.
  Program missed;
  missed.rng.script(
      {Fraction(0.25f), Fraction(0.75f), Roll(10, 120), Roll(4, 120), Roll(1, 2), Roll(20, 120)});
  EXPECT_EQ(
      Target(missed, {.result = PlayResult::Missed, .offGlass = true, .path = DrivePathKind::BelowBaseline}),
      std::pair(885, 2800));
}

}  // namespace
