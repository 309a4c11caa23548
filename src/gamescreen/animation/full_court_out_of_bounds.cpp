// The ball out of bounds: in two legs it flies to the player it went out off (when the narration named
// one) and then out over a sideline or the attacked baseline at a random point, then the banner
// " OUT OF BOUNDS " shows while the ball flashes red. No marker moves, no sound plays.
#include <cmath>
#include <optional>

#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The ball's next place off the current leg: start and target in the move values, N steps.
void FlyLeg(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  const double dx = static_cast<double>(a.MoveTargetX) - a.MoveStartX;
  const double dy = static_cast<double>(a.MoveTargetY) - a.MoveStartY;
  a.MoveDistance = static_cast<std::int32_t>(numtext::Int(std::sqrt(dx * dx + dy * dy)));
  const int n = OutOfBoundsSteps(a.MoveDistance);
  const bool flicker = OffenseTypeA(p);
  const int pause = StepPauseMs(p, 2);
  CourtControl& ball = Ball(p);
  for (int k = 1; k <= n; ++k) {
    if (flicker) FlashBallColour(p);
    Move(ball,
         Nearest((static_cast<double>(k) * a.MoveTargetX + static_cast<double>(n - k) * a.MoveStartX) / n),
         Nearest((static_cast<double>(k) * a.MoveTargetY + static_cast<double>(n - k) * a.MoveStartY) / n));
    screen.Repaint(p);
    Pause(p, screen, pause);
  }
}

// The top or the bottom edge of the court picture that the ball leaves by, from its start's height.
std::int32_t EdgeY(const Program& p, double startY, double limitY) {
  const CourtMarkersState& c = p.courtMarkers;
  return startY > limitY ? Nearest(c.CourtPicture.Height - p.fullCourtAnimation.BallWidth) : 0;
}

// The ball stands near the baseline the offense attacks (a fresh fraction moves the limit).
bool NearAttackedBaseline(Program& p, Side offense, double x) {
  const double r = Fraction(p);
  const double w = p.courtMarkers.CourtWidth;
  return offense == Side::Visitor ? x < (0.2 + 0.2 * r) * w : x > (0.6 + 0.2 * r) * w;
}

}  // namespace

int OutOfBoundsSteps(double distance) {
  const int n = static_cast<int>(numtext::Int(numtext::Int(distance) / 100 + 0.5));
  return n < 7 ? 7 : n;
}

void AnimateOutOfBounds(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  CourtControl& ball = Ball(p);
  if (!ball.Visible) ball.Visible = true;
  ball.BorderColor = kBlack;
  const Side offense = p.session.booking.PlayOffenseSide;
  const Side defense = p.session.booking.PlayDefenseSide;
  const double ballSize = a.BallWidth;

  // First leg: to the marker of the player the ball last touched (LastTouchSide/Slot, the narration's
  // OutOfBoundsSide/Slot).
  const std::optional<Side> touchSide = p.session.narration.LastTouchSide;
  const int s = p.session.narration.LastTouchSlot;
  if (touchSide && ValidSlot(s)) {
    a.MoveStartX = Nearest(ball.Left);
    a.MoveStartY = Nearest(ball.Top);
    const ByCourtSlot<CourtControl>* shapes = touchSide == offense   ? &c.OlabShape
                                              : touchSide == defense ? &c.DlabShape
                                                                     : nullptr;
    if (shapes != nullptr && (offense == Side::Visitor || offense == Side::Home)) {
      const CourtControl& m = (*shapes)[s];
      const CourtControl& first = (*shapes)[1];
      a.MoveTargetX = offense == Side::Visitor ? Nearest(m.Left + first.Width / 2 - ballSize / 2)
                                               : Nearest(m.Left + ballSize / 2);
      a.MoveTargetY = Nearest(m.Top + first.Height / 2 - ballSize / 2);
    } else {
      a.MoveTargetX = Nearest(ball.Left);
      a.MoveTargetY = EdgeY(p, a.MoveStartY, c.MidCourtY);
    }
    FlyLeg(p, screen);
    Pause(p, screen, StepPauseMs(p, 3));
  }

  // Second leg: out over a line.
  a.MoveStartX = Nearest(ball.Left);
  a.MoveStartY = Nearest(ball.Top);
  const double x0 = a.MoveStartX, y0 = a.MoveStartY;
  const double w = c.CourtWidth, h = c.CourtHeight;
  const double bottom = c.CourtPicture.Height - ballSize;
  double x = Nearest(ball.Left);
  double y = EdgeY(p, y0, c.MidCourtY);
  if (offense == Side::Visitor || offense == Side::Home) {
    bool baseline = false;
    {
      const bool near = NearAttackedBaseline(p, offense, x0);
      const int d = RN(p, 10);
      if (near && d <= 8) baseline = true;
    }
    {
      const double r1 = Fraction(p), r2 = Fraction(p);
      if (y0 < (0.05 + 0.08 * r1) * h || y0 > (0.87 + 0.08 * r2) * h) {
        const int d1 = RN(p, 2);
        const int d2 = RN(p, 2);
        const bool near = NearAttackedBaseline(p, offense, x0);
        if (d1 == 1 || (d2 == 1 && near)) baseline = false;
      }
    }
    if (!baseline) {
      const double ry = Fraction(p);
      y = y0 > (0.4 + 0.2 * ry) * h ? Nearest(bottom) : 0;
      const double rx = Fraction(p);
      x = offense == Side::Visitor ? Nearest(rx * Nearest(1.1 * x0))
                                   : Nearest(w - rx * Nearest(w - 1.1 * x0));
    } else {
      x = offense == Side::Visitor ? 0 : Nearest(c.CourtPicture.Width - ballSize);
      const double r1 = Fraction(p), r2 = Fraction(p);
      const double span = 0.2 * c.CourtPicture.Width;
      y = Nearest(y0 + span * r1 - span * r2);
      // Not at the basket's height on the end line: pushed a twentieth of the court's height away.
      if (y >= Nearest(0.45 * h) && y <= Nearest(0.55 * h))
        y = y > c.MidCourtY ? Nearest(y + 0.05 * h) : Nearest(y - 0.05 * h);
    }
  }
  if (y > 0 && y < bottom) {
    const double m = numtext::Int(0.15 * h + 1);
    const int up = RN(p, m), down = RN(p, m);
    y = y + up - down;
  }
  if (x > 0 && x < w - ballSize) {
    const double m = numtext::Int(0.15 * w + 1);
    const int right = RN(p, m), left = RN(p, m);
    x = x + right - left;
  }
  if (y < 0) y = 0;
  if (y > bottom) y = bottom;
  a.MoveTargetX = Nearest(x);
  a.MoveTargetY = Nearest(y);
  FlyLeg(p, screen);

  ShowLossBanner(p, screen, " OUT OF BOUNDS ", kBlack, kWhite,
                 (p.settings.QXsetup.ChalkboardPauseAfterPlay + 2) * 30);
}

}  // namespace ZqVideoFullCourt
