#include <cmath>
#include <cstddef>

#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/pictures.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

void ChooseDrivePath(Program& p) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double y = a.MoveStartY, x = a.MoveStartX;
  const double H = c.MarkerHeight, W = c.MarkerWidth, M = c.MidCourtY;
  a.DrivePath = DrivePathKind::Straight;
  const bool dunk = p.session.booking.DunkShot;
  const bool layup = p.session.narration.PlainShotLine == 1;
  if (!dunk && !layup && M - 1.5 * H <= y && y <= M + H) return;
  a.DrivePath = ZQLOAD::RandomWhole(p, 2) == 1 ? DrivePathKind::Below : DrivePathKind::Above;
  // Near an end line the driver keeps to the baseline: the margin is 1.5 marker widths at the left end
  // line and 2.5 at the right one, x being the marker's left edge.
  const bool nearEndLine = x < c.LeftBaselineX + 1.5 * W || x > c.RightBaselineX - 2.5 * W;
  if (y < Nearest(M - 2.5 * H)) {
    a.DrivePath = DrivePathKind::Above;
    if (y < a.BasketY - W && nearEndLine) a.DrivePath = DrivePathKind::AboveBaseline;
  } else if (y > Nearest(M + 1.5 * H)) {
    a.DrivePath = DrivePathKind::Below;
    if (y > a.BasketY + H && nearEndLine) a.DrivePath = DrivePathKind::BelowBaseline;
  }
}

namespace {

// The driver's end place: in front of the rim by the finish, moved off the axis by the path, or his
// fast-break spot for a pulled-up three.
void DriveTarget(Program& p, int handler, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double S = a.BallWidth, F = a.DriveFinishFactor, H = c.MarkerHeight;
  a.MoveTargetY = Nearest(c.MidCourtY - c.Olab[1].Height * 0.5);
  a.MoveTargetX = side == Side::Visitor
                      ? Nearest(c.LeftBasketX + a.ShapeLabelGap + 1.5 * S * F)
                      : Nearest((c.RightBasketX - c.MarkerWidth) - a.ShapeLabelGap - 1.5 * S * F);
  double dy = 0, dx = 0;
  switch (a.DrivePath) {
    case DrivePathKind::AboveBaseline:
      dy = -H * F, dx = 1.5 * S * F;
      break;
    case DrivePathKind::Above:
      dy = -0.7 * H * F, dx = S * F;
      break;
    case DrivePathKind::Below:
      dy = 0.7 * H * F, dx = S * F;
      break;
    case DrivePathKind::BelowBaseline:
      dy = H * F, dx = 1.5 * S * F;
      break;
    case DrivePathKind::Straight:
      break;
  }
  // Past the rim toward the end line: left for side 1, right for side 2.
  a.MoveTargetY = Nearest(a.MoveTargetY + dy);
  a.MoveTargetX = Nearest(a.MoveTargetX + (side == Side::Visitor ? -dx : dx));
  if (p.session.possession.FastbreakThree == 1) {
    const int player = p.session.game.OnCourt[side][handler];
    const int spot = player >= 0 && player <= 31 ? p.session.possession.FastbreakSpot[side][player] : 0;
    // A spot code outside the tables leaves the driver at the rim.
    if (spot > 0 && static_cast<std::size_t>(spot) < c.FullCourtSpotX.size()) {
      a.MoveTargetX = c.FullCourtSpotX[static_cast<std::size_t>(spot)];
      a.MoveTargetY = c.FullCourtSpotY[static_cast<std::size_t>(spot)];
    }
  }
  a.OffenseEndX[handler] = a.MoveTargetX;
  a.OffenseEndY[handler] = a.MoveTargetY;
}

// Defenders between the driver and the basket, or up to two marker widths behind him, sag toward the
// basket; the ball's defender further.
void SagDefenders(Program& p, int handler, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const int MW = Court(p).MarkerWidth;
  const double b = a.OffenseStartX[handler];
  for (int j = 1; j <= 5; ++j) {
    const int r = RN(p, 2.0 * MW);
    a.DefenseMoves[j] = 0;
    if (side == Side::Visitor ? a.DefenseStartX[j] < b + r : a.DefenseStartX[j] + MW > b - r)
      a.DefenseMoves[j] = 1;
    if (a.DefenseMoves[j] != 1) continue;
    const double base = j == a.ChalkboardBallDefenderSlot ? 0.45 : 0.15;
    const double f = base + 0.25 * Fraction(p);
    a.DefenderSagFraction = f;
    a.DefenseEndX[j] = Nearest((1 - f) * a.DefenseStartX[j] + f * a.BasketX);
  }
}

// The defender named on the line steps into the driver's way.
void PlaceCutOffDefender(Program& p, Side side) {
  FullCourtAnimationState& a = Anim(p);
  const int line = p.pbp.PbpLineIndex;
  const auto& cutOff = p.session.narration.PbpLineCutOffSlot;
  const int slot = line >= 0 && static_cast<std::size_t>(line) < cutOff.size()
                       ? cutOff[static_cast<std::size_t>(line)]
                       : 0;
  a.CutOffDefenderSlot = 0;
  if (slot <= 0) return;
  if (!ValidSlot(slot)) return;  // a slot outside the court is no defender
  a.CutOffDefenderSlot = slot;
  const double MW = Court(p).MarkerWidth;
  a.CutOffDefenderX = Nearest(side == Side::Visitor ? a.MoveTargetX + 1.05 * MW : a.MoveTargetX - 1.05 * MW);
  a.DefenseEndX[slot] = a.CutOffDefenderX;
  a.DefenseEndY[slot] = a.MoveTargetY;
}

}  // namespace

void AnimateDrive(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  ZqGameDisplayCourtPlayers::HideStatLabels(p);
  ZqGameDisplayCourtPlayers::HidePlayerImages(p);
  MeasureMarkers(p);
  a.ShapeLabelGap = p.session.game.OffenseSide == Side::Home ? 0.0 : double(c.MarkerWidth - c.NameLabelWidth);
  a.DriveFinishFactor = a.DriveFinish == DriveFinishKind::Dunk     ? 0.5
                        : a.DriveFinish == DriveFinishKind::CutOff ? 2.5
                                                                   : 1.0;
  const Side side = PlayOffense(p);
  const int handler =
      ValidSlot(p.session.booking.PlayBallHandlerSlot) ? p.session.booking.PlayBallHandlerSlot : 1;
  DriveTarget(p, handler, side);
  SagDefenders(p, handler, side);
  PlaceCutOffDefender(p, side);

  const double dx = a.MoveTargetX - a.MoveStartX, dy = a.MoveTargetY - a.MoveStartY;
  a.MoveDistance = static_cast<std::int32_t>(std::floor(std::sqrt(dx * dx + dy * dy)));
  a.MoveSteps = static_cast<int>(std::floor(a.MoveDistance / 300.0 + 0.5));
  if (a.MoveSteps < 5) a.MoveSteps = 5;

  const double S = a.BallWidth;
  CourtControl& ball = Ball(p);
  for (a.MoveStep = 1; a.MoveStep <= a.MoveSteps; ++a.MoveStep) {
    const double t = static_cast<double>(a.MoveStep) / a.MoveSteps;
    for (int j = 1; j <= 5; ++j) SlideMarkers(p, j, t);
    a.BallLastX = Nearest(ball.Left);
    a.BallLastY = Nearest(ball.Top);
    // The ball is dribbled at the marker's edge that faces the attacked basket.
    const CourtControl& m = OlabShape(p, handler);
    const double top = m.Top + c.MarkerHeight * 0.5 - S * 0.5;
    Move(ball, side == Side::Visitor ? m.Left - S * 0.5 : m.Left + c.NameLabelWidth - S * 0.5, top);
    if (OffenseTypeA(p)) ball.BackColor = kRed;
    ball.Visible = true;
    screen.Repaint(p);
    screen.Sleep(p, StepPauseMs(p, 8));
  }
  screen.Sleep(p, StepPauseMs(p, 30));
  screen.Yield(p);
  BringToFront(p, ball);
}

}  // namespace ZqVideoFullCourt
