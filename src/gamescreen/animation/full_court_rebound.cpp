#include <cmath>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The first of two or three free throws: another one follows.
bool AnotherFreeThrowFollows(OffenseCall call) {
  return call == OffenseCall::Shoot2 || call == OffenseCall::Shoot3 || call == OffenseCall::Shoot2For2 ||
         call == OffenseCall::Shoot3For2;
}

bool FreeThrowResult(PlayResult r) { return PlayResultCode(r).starts_with("FT"); }

// The offense: perimeter players drift back toward the other end, the offensive rebounder goes inside
// or out to the free-throw line, the ball handler stays.
void OffensePlaces(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double W = c.OlabShape[1].Width, H = c.OlabShape[1].Height;
  const double CW = c.CourtWidth, CH = c.CourtHeight, CMY = c.MidCourtY;
  const std::optional<Side> reboundSide = p.session.game.ReboundSide;
  const int rebounder = p.session.coach.RebounderSlot;
  const Side defenseSide = p.session.booking.PlayDefenseSide;
  for (int J = 1; J <= 5; ++J) {
    const double X = a.OffenseStartX[J], Y = a.OffenseStartY[J];
    std::int32_t& endX = a.OffenseEndX[J];
    std::int32_t& endY = a.OffenseEndY[J];
    a.DefenseMoves[J] = 0;
    a.OffenseMoves[J] = 0;
    if (!(J == rebounder && reboundSide != defenseSide)) {
      const bool nearSideline = Y + H / 2 < 0.15 * CH || Y + H / 2 > 0.85 * CH;
      a.OffenseMoves[J] = nearSideline || (0.3 * CW < X && X < 0.7 * CW) ? 1 : 0;
      if (a.OffenseMoves[J] == 1) {
        if (c.LeftBasketX + W < X && c.RightBasketX - W > X + W) {
          endX = Nearest(side == Side::Visitor ? X - Fraction(p) * W : X + Fraction(p) * W);
          const double r = Fraction(p);
          endY = Nearest(c.Olab[J].Top < CMY ? Y + 0.7 * r * H : Y - 0.7 * r * H);
        }
        // (The first shape's Top, as the rule has always read.)
        if (CMY - 1.5 * H > Y + c.OlabShape[1].Top) endY = Nearest(Y + Fraction(p) * H);
      }
    }
    if (reboundSide == side && rebounder == J) {
      a.OffenseMoves[J] = 0;
      const double LFT = c.LeftFoulLineX, RFT = c.RightFoulLineX;
      const int state = p.session.possession.ReboundState;
      if (state == 1) {  // back up inside: the marker's middle on the lane's edge, inside the line
        const double k = c.OlabShape[1].Shape;
        if (Y - k / 2 < c.LaneTopY) endY = Nearest(c.LaneTopY - H / 2);
        if (Y - k / 2 > c.LaneBottomY) endY = Nearest(c.LaneBottomY + H / 2);
        if (side == Side::Visitor && X > LFT) endX = Nearest(LFT - Fraction(p) * W);
        if (side == Side::Home && X + W < RFT) endX = Nearest(RFT - W + Fraction(p) * W);
      } else if (state == 2) {  // steps out to the free-throw line
        if (Y + 2 * H < c.LaneTopY) endY = Nearest(Y + 1.5 * Fraction(p) * H);
        if (c.LaneBottomY + H < Y) endY = Nearest(Y - Fraction(p) * H);
        if (side == Side::Visitor && LFT + 0.3 * W < X) endX = Nearest(LFT + 0.3 * Fraction(p) * W);
        if (side == Side::Home && X + 1.3 * W < RFT) endX = Nearest(RFT - W - 0.3 * Fraction(p) * W);
      }
    }
    if (J == p.session.possession.BallHandlerSlot) a.OffenseMoves[J] = 0;
    if (a.OffenseMoves[J] == 1) {
      const int back = RN(p, c.MarkerWidth);
      endX = Nearest(side == Side::Visitor ? X + back : X - back);
    }
  }
}

// The defense: followers sag toward the basket (the rebounder and the big men further), defenders far
// from the play drift back, the others shuffle, nobody stands on the rim's line, and the blocker goes
// to the ball.
void DefensePlaces(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double DW = c.DlabShape[1].Width, DH = c.DlabShape[1].Height;
  const double MW = c.MarkerWidth, BS = a.BallWidth, CH = c.CourtHeight, CMY = c.MidCourtY;
  const double LBX = c.LeftBasketX, RBX = c.RightBasketX;
  const std::optional<Side> reboundSide = p.session.game.ReboundSide;
  const int rebounder = p.session.coach.RebounderSlot;
  const Side defenseSide = p.session.booking.PlayDefenseSide;
  const int blocker = p.session.coach.ShotBlockerSlot;
  const int handler =
      ValidSlot(p.session.booking.PlayBallHandlerSlot) ? p.session.booking.PlayBallHandlerSlot : 1;
  const double P = a.OffenseStartX[handler];
  const bool freeThrow = FreeThrowResult(p.session.game.PlayResult);
  for (int J = 1; J <= 5; ++J) {
    const double X = a.DefenseStartX[J], Y = a.DefenseStartY[J];
    std::int32_t& endX = a.DefenseEndX[J];
    std::int32_t& endY = a.DefenseEndY[J];
    int& follow = a.DefenseMoves[J];
    int& drift = a.OffenseMoves[J];
    follow = 0;
    drift = Y + DH / 2 < 0.15 * CH || Y + DH / 2 > 0.85 * CH ? 1 : 0;
    const int reach = RN(p, 2 * MW);
    if (side == Side::Visitor) {
      if (X < P + reach) follow = 1;
      if (X > c.LeftFoulLineX + MW) drift = 1;
    } else {
      if (X > P - reach) follow = 1;
      if (X < c.RightFoulLineX - MW) drift = 1;
    }
    const bool defensiveRebounder = reboundSide == defenseSide && rebounder == J;
    if (defensiveRebounder && J != blocker) {
      follow = 1;
      drift = 0;
    }
    if (J == p.session.offenseSet.FoulerSlot) {
      follow = 0;
      drift = 1;
    }
    if (follow == 1) {
      double f = 0.15 + 0.25 * Fraction(p) + (defensiveRebounder ? 0.1 : 0.0);
      const int pick = RN(p, 2), big = RN(p, 2);
      if ((defensiveRebounder && pick == 1) || (J >= 4 && big == 1)) f += 0.2 * Fraction(p);
      endX = Nearest((1 - f) * X + f * a.BasketX);
      const double r1 = Fraction(p);
      const double r2 = Fraction(p);
      f = f + 0.1 * r1 - 0.1 * r2;
      if (freeThrow) {
        f += 0.2 + 0.2 * Fraction(p);
        if (J >= 2) {
          f += 0.15 + 0.1 * Fraction(p);
          if (endX < LBX + 1.5 * MW || endX > RBX - 1.5 * MW) f *= 0.3 + 0.2 * Fraction(p);
        }
      }
      if (f > 1) f = 1;
      endY = Nearest((1 - f) * Y + f * a.BasketY);
    }
    if (drift == 1) {
      const int back = RN(p, MW);
      endX = Nearest(side == Side::Visitor ? X + back : X - back);
    }
    if (follow == 0 && drift == 0 && J != blocker) {
      const int right = RN(p, MW), left = RN(p, MW);
      endX = Nearest(X + right - left);
      const int down = RN(p, c.MarkerHeight), up = RN(p, c.MarkerHeight);
      endY = Nearest(Y + down - up);
    }
    // Level with or behind a basket the defender keeps clear of the rim's line.
    if (endX + DW + BS > RBX || endX <= LBX + BS) {
      if (endY + DH + BS > CMY - 1.5 * BS && Y < CMY) endY = Nearest(CMY - DH - 1.5 * BS);
      if (endY + DH + BS > CMY - 1.5 * BS && Y > CMY) endY = Nearest(CMY + 1.5 * BS);
    }
    if (p.session.possession.ShotBlocked && J == blocker) {
      endY = a.BallTargetY;
      if (side == Side::Visitor) {
        endX = Nearest(a.BallTargetX - MW + BS);
        if (endX < LBX) endX = Nearest(LBX);
      } else {
        endX = Nearest(a.BallTargetX + BS);
        if (endX + MW > RBX) endX = Nearest(RBX - MW);
      }
    }
  }
}

}  // namespace

void SetReboundPositions(Program& p) {
  CourtMarkersState& c = Court(p);
  c.MarkerWidth = Nearest(c.OlabShape[1].Width);
  if (AnotherFreeThrowFollows(p.session.game.OffenseCall)) return;
  if (p.session.game.TechnicalFreeThrow == 1) return;
  if (Anim(p).NextBallSlot != 6) return;
  const Side side = PlayOffense(p);
  OffensePlaces(p, side);
  DefensePlaces(p, side);
}

namespace {

// The ball's end place at the rebounder's marker: at its edge facing the attacked basket, or near an
// end line at its edge facing the court's long middle line. Leaves the targets at 0 without a marker.
void ReboundToMarker(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  const GameState& g = p.session.game;
  const int slot = p.session.coach.RebounderSlot;
  const std::optional<Side> reboundSide = g.ReboundSide;
  const Side offense = p.session.booking.PlayOffenseSide, defense = p.session.booking.PlayDefenseSide;
  if (!ValidSlot(slot)) return;
  // Nobody takes the ball when no rebound follows.
  if (reboundSide != offense && reboundSide != defense) return;
  // The rebounder's court slot is the fouler's (on either side): no marker takes the ball.
  if (slot == p.session.offenseSet.FoulerSlot) return;
  const bool offenseGetsIt = reboundSide == offense;
  const CourtControl& M = offenseGetsIt ? c.OlabShape[slot] : c.DlabShape[slot];
  const CourtControl& M1 = offenseGetsIt ? c.OlabShape[1] : c.DlabShape[1];
  const double S = a.BallWidth;
  c.MarkerHeight = Nearest(M1.Height);
  a.MoveTargetY = Nearest(M.Top + c.MarkerHeight * 0.5 - S * 0.5);
  a.MoveTargetX = side == Side::Visitor ? Nearest(M.Left) : Nearest(M.Left + c.MarkerWidth - S * 0.5);
  if (a.MoveTargetX < 0.15 * c.CourtWidth || a.MoveTargetX + c.OlabShape[1].Width > 0.85 * c.CourtWidth) {
    a.MoveTargetX = Nearest(M.Left + c.MarkerWidth / 2.0 - S * 0.5);
    a.MoveTargetY = M.Top > c.MidCourtY ? Nearest(M.Top - S * 0.5) : Nearest(M.Top + M1.Height - S * 0.5);
  }
}

}  // namespace

void AnimateRebound(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  CourtControl& ball = Ball(p);
  if (p.session.narration.AirBall == 1) {
    BringToFront(p, ball);
    return;
  }
  const int CS = p.settings.QXsetup.ChalkboardSpeed;
  for (int i = 0; i < 10; ++i) screen.Sleep(p, Nearest((CS + 1) * 1.5));
  a.MoveStartX = Nearest(ball.Left);
  a.MoveStartY = Nearest(ball.Top);
  a.MoveTargetX = 0;
  a.MoveTargetY = 0;
  c.MarkerWidth = Nearest(c.OlabShape[1].Width);
  ZQGAMECALLS::FillPlayDefenseSide(p);
  const Side side = PlayOffense(p);
  const double S = a.BallWidth;
  ReboundToMarker(p, side);

  // No known rebounder: a random spot in front of the basket.
  if (a.MoveTargetX == 0 || a.MoveTargetY == 0) {
    const int down = RN(p, 3.0 * c.MarkerHeight), up = RN(p, 3.0 * c.MarkerHeight);
    a.MoveTargetY = Nearest(c.MidCourtY - S * 0.5 + down - up);
    const int out = RN(p, c.MarkerWidth);
    a.MoveTargetX = Nearest(side == Side::Visitor ? c.LeftBasketX + S + out : c.RightBasketX - S - out);
    if (RN(p, 3) == 1) {
      const int further = RN(p, Nearest(c.MarkerWidth * 2.5));
      a.MoveTargetX += side == Side::Visitor ? further : -further;
    }
  }
  // Out of bounds over the end line, above or below the middle line.
  if (p.session.coach.TeamRebound == 1 && p.session.coach.ReboundAnimationCode == 102) {
    a.MoveTargetY = Nearest(c.MidCourtY + c.MarkerWidth + RN(p, Nearest(Fraction(p) * c.MidCourtY * 0.7)));
    if (RN(p, 2) == 1)
      a.MoveTargetY = Nearest(c.MidCourtY - c.MarkerHeight - RN(p, Nearest(Fraction(p) * c.MidCourtY * 0.7)));
    a.MoveTargetX = side == Side::Visitor ? Nearest(S) : Nearest(c.CourtImage.Width - S);
  }

  const double dx = a.MoveTargetX - a.MoveStartX, dy = a.MoveTargetY - a.MoveStartY;
  a.MoveDistance = static_cast<std::int32_t>(std::floor(std::sqrt(dx * dx + dy * dy)));
  const int N = static_cast<int>(std::floor(a.MoveDistance * 1.2 / 100 + 0.5));
  if (a.NextBallSlot > 5 && a.MoveTargetX > 0 && a.MoveTargetY > 0) {
    for (int k = 1; k <= N; ++k) {
      if (OffenseTypeA(p)) FlashBallColour(p);
      const double x =
          (static_cast<double>(a.MoveStartX) * (N - k) + static_cast<double>(a.MoveTargetX) * k) / N;
      const double y =
          (static_cast<double>(a.MoveStartY) * (N - k) + static_cast<double>(a.MoveTargetY) * k) / N;
      a.BallLastX = Nearest(ball.Left);
      a.BallLastY = Nearest(ball.Top);
      Move(ball, Nearest(x), Nearest(y));
      screen.Repaint(p);
      if ((ball.Left != a.BallLastX || ball.Top != a.BallLastY) && k != N) screen.Sleep(p, StepPauseMs(p, 2));
      BringToFront(p, ball);
    }
    for (int i = 0; i < 15; ++i) screen.Sleep(p, p.settings.QXsetup.ChalkboardPauseAfterPlay);
  }
  BringToFront(p, ball);
}

}  // namespace ZqVideoFullCourt
