#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The codes that make a shot a miss; any other counts as made.
bool MissedShot(PlayResult r) {
  return IsMissedFieldGoal(r) || r == PlayResult::OffensiveRebound || r == PlayResult::DefensiveRebound ||
         r == PlayResult::Rebound || r == PlayResult::FreeThrowMissed;
}

// A blocked shot stops 30 % of the way from the ball handler's label toward the basket, never level
// with or behind it.
void BlockedTarget(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double S = a.BallWidth;
  const int handler =
      ValidSlot(p.session.booking.PlayBallHandlerSlot) ? p.session.booking.PlayBallHandlerSlot : 1;
  const double L = c.Olab[handler].Left, T = c.Olab[handler].Top;
  a.BallTargetY = Nearest(0.7 * T + 0.3 * (c.MidCourtY + S * 0.5));
  if (side == Side::Visitor) {
    a.BallTargetX = Nearest(0.7 * L + 0.3 * (c.LeftBasketX - S));
    if (a.BallTargetX < c.LeftBasketX + S) a.BallTargetX = Nearest(c.LeftBasketX + S);
  } else {
    a.BallTargetX = Nearest(0.7 * (L + c.MarkerWidth) + 0.3 * c.RightBasketX);
    if (a.BallTargetX > c.RightBasketX - S) a.BallTargetX = Nearest(c.RightBasketX - S);
  }
}

// A miss that is not blocked: scattered around the rim, and wide of it for an air ball.
void MissedTarget(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const double S = a.BallWidth;
  const int h = Nearest(S * 0.5);
  {
    const int up = RN(p, h), down = RN(p, h);
    a.BallTargetY = Nearest(a.BallTargetY + up - down);
  }
  if (RN(p, 2) == 1) {
    const int far = RN(p, h);
    a.BallTargetX = Nearest(side == Side::Visitor ? a.BallTargetX + 0.7 * far : a.BallTargetX - 0.7 * far);
  }
  if (p.session.narration.AirBall != 1) return;
  const double d = side == Side::Visitor ? 1 : -1;
  const int row = RN(p, 3);
  if (row == 1 || row == 2) {
    const double r = Fraction(p);
    a.BallTargetY = Nearest(a.BallTargetY + (row == 1 ? 1.5 : -1.5) * S + 2 * r * S);
    a.BallTargetX = Nearest(a.BallTargetX + d * Fraction(p) * S);
    if (RN(p, 2) == 1) a.BallTargetX = Nearest(a.BallTargetX + d * (S + 2 * Fraction(p) * S));
  } else {
    a.BallTargetX = Nearest(a.BallTargetX + d * (S + 2 * Fraction(p) * S));
  }
  if (p.session.coach.TeamRebound == 1)
    a.BallTargetX = side == Side::Visitor ? Nearest(-S) : Nearest(Court(p).CourtPicture.Width);
}

}  // namespace

void SetShotTarget(Program& p) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  const Side side = PlayOffense(p);
  const double W = c.CourtPicture.Width, H = c.CourtImage.Height, B = c.ZqBall.Height, S = a.BallWidth;
  const bool blocked = p.session.possession.ShotBlocked;
  // A made shot drops into the exact centre of the basket.
  a.BallTargetY = Nearest(H * 0.5 - B * 0.5);
  a.BallTargetX = Nearest(side == Side::Visitor ? W * 10.05 / 106 : W * 94.8 / 106);
  if (MissedShot(p.session.game.PlayResult)) {
    const double r1 = Fraction(p);
    const double r2 = Fraction(p);
    a.BallTargetY = Nearest(H * 0.5 - B * 0.5 + (r2 - r1) * B);
    if (blocked)
      BlockedTarget(p, side);
    else
      MissedTarget(p, side);
  }
  // Off the glass, made or missed: the backboard beside the rim, higher or lower by the drive's path.
  if (!blocked && p.session.narration.BankShotUsed == 1) {
    a.BallTargetX = Nearest(side == Side::Visitor ? W * 10.05 / 106 - S * 0.5 : W * 94.8 / 106 + S * 0.5);
    a.BallTargetY = Nearest(H * 0.5 - B * 0.5);
    double dy = 0;
    if (a.DrivePath == DrivePathKind::Above) dy = -S;
    if (a.DrivePath == DrivePathKind::AboveBaseline) dy = -S * 0.5;
    if (a.DrivePath == DrivePathKind::Below) dy = S;
    if (a.DrivePath == DrivePathKind::BelowBaseline) dy = S * 0.5;
    a.BallTargetY = Nearest(a.BallTargetY + dy);
  }
  BringToFront(p, c.ZqBall);
}

}  // namespace ZqVideoFullCourt
