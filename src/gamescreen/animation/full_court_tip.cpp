// The jump ball's tip on the chalkboard: the two jumpers settle beside the ball, the ball flies to the
// player who touches the tip (when one did) and on to the player who ends up with it, then a pause.
// The markers stand in the jump-ball layout: side 1 in the defence markers, side 2 in the offense's.
#include <cmath>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/pictures.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

constexpr int kTipStepLength = 100;  // twips per step of the settling and of the ball's legs

// The court slot of the side's jumper: the jump ball's jumper, who becomes the slot-5 player when none
// is set or the period begins; 0 when he is not on court.
int JumperSlot(Program& p, Side side) {
  int jumper = p.session.flow.JumpBallPlayer[side];
  if (jumper == 0 || p.session.game.FirstPlayOfPeriod == 1) {
    jumper = court::OnCourt(p, side, 5);
    ZQGAMECALLS::SetJumpBallPlayer(p, side, jumper);
  }
  for (int j = 1; j <= 5; ++j) {
    if (court::OnCourt(p, side, j) == jumper) return j;
  }
  return 0;
}

// One settling step of a jumper's label: the gap to its place is measured and added to `distanceLeft`;
// the label (and its shape with it) closes the fraction t of the gap.
void Settle(CourtControl& label, CourtControl& shape, std::int32_t targetX, std::int32_t targetY, double t,
            std::int32_t& distanceLeft) {
  if (targetX <= 0 || targetY <= 0) return;
  const double gapX = targetX - label.Left, gapY = targetY - label.Top;
  distanceLeft = Nearest(distanceLeft + std::abs(gapX) + std::abs(gapY));
  // The last step lands the label on its place exactly.
  const double x = t == 1 ? targetX : label.Left + t * gapX, y = t == 1 ? targetY : label.Top + t * gapY;
  Move(shape, shape.Left + (x - label.Left), shape.Top + (y - label.Top));
  Move(label, x, y);
}

// The ball's spot beside the marker of (side, slot), on the marker's edge that faces the half-court
// line; x keeps `x` for a side other than 1 or 2.
void SpotBeside(Program& p, Side side, int slot, std::int32_t& x, std::int32_t& y) {
  const CourtMarkersState& c = Court(p);
  const double half = c.BallHalfWidth;
  if (side == Side::Home) {
    const CourtControl& m = c.OlabShape[slot];
    x = Nearest(m.Left + c.MarkerWidth - half / 2);
    if (x > c.MidCourtX) x = Nearest(m.Left - half / 2);
  } else if (side == Side::Visitor) {
    const CourtControl& m = c.DlabShape[slot];
    x = Nearest(m.Left - half / 2);
    if (x < c.MidCourtX) x = Nearest(m.Left + c.MarkerWidth - half / 2);
  }
  y = Nearest(c.DlabShape[slot].Top + c.MarkerHeight / 2.0 - half);
}

// One leg of the ball to (x, y): each step closes the fraction k / N of the gap still open.
void BallLeg(Program& p, ZQshowPBP::PbpScreen& screen, std::int32_t x, std::int32_t y) {
  FullCourtAnimationState& a = Anim(p);
  CourtControl& ball = Ball(p);
  const double dx = x - ball.Left, dy = y - ball.Top;
  int n = static_cast<int>(numtext::Int(std::sqrt(dx * dx + dy * dy) / kTipStepLength + 0.5));
  if (n < 1) n = 1;
  const int pause = StepPauseMs(p, 3);
  for (int k = 1; k <= n; ++k) {
    const double gapX = x - ball.Left, gapY = y - ball.Top;
    a.BallLastX = Nearest(ball.Left);
    a.BallLastY = Nearest(ball.Top);
    const double t = static_cast<double>(k) / n;
    if (k == n) {
      Move(ball, x, y);
    } else {
      Move(ball, ball.Left + t * gapX, ball.Top + t * gapY);
    }
    screen.Repaint(p);
    Pause(p, screen, pause);
  }
}

}  // namespace

void AnimateTipOff(Program& p, ZQshowPBP::PbpScreen& screen) {
  CourtMarkersState& c = Court(p);
  const int j1 = JumperSlot(p, Side::Visitor), j2 = JumperSlot(p, Side::Home);

  c.MarkerWidth = Nearest(c.Olab[1].Width);
  c.MarkerHeight = Nearest(c.OlabShape[1].Height);
  c.NameLabelWidth = Nearest(c.Olab[1].Width);
  c.NameLabelHeight = Nearest(c.Olab[1].Height);

  // The jumpers' places: side 2's left of the ball, side 1's right of it, both at its height. (The
  // jump-ball layout leaves the ball's half width in BallHalfWidth.) A jumper off court writes entry 0.
  c.OffenseTargetX.fill(0);
  c.OffenseTargetY.fill(0);
  c.DefenseTargetX.fill(0);
  c.DefenseTargetY.fill(0);
  const CourtControl& b = c.ZqBall;
  const double half = c.BallHalfWidth;
  c.OffenseTargetX[j2] = Nearest(b.Left - 0.3 * half - c.Dlab[1].Width);
  c.DefenseTargetX[j1] = Nearest(b.Left + 1.3 * half + c.OlabShape[1].Width - c.Olab[1].Width);
  c.DefenseTargetY[j1] = Nearest(b.Top + b.Height / 2 - c.Dlab[1].Height / 2);
  c.OffenseTargetY[j2] = c.DefenseTargetY[j1];

  ZqGameDisplayCourtPlayers::HideStatLabels(p);
  ZqGameDisplayCourtPlayers::HidePlayerImages(p);

  // The settling: as many steps as the longer jumper's way has whole 100 twips, at least 1. The two
  // jumpers slide to their places meanwhile, each step closing the fraction k / N of the gap left.
  int n = 1;
  auto longest = [&](const CourtControl& label, std::int32_t tx, std::int32_t ty) {
    if (tx < 1 || ty < 1) return;
    const double dx = tx - label.Left, dy = ty - label.Top;
    const int steps =
        static_cast<int>(numtext::Int(Nearest(std::sqrt(dx * dx + dy * dy)) / double(kTipStepLength)));
    if (steps > n) n = steps;
  };
  for (int j = 1; j <= 5; ++j) {
    longest(c.Olab[j], c.OffenseTargetX[j], c.OffenseTargetY[j]);
    longest(c.Dlab[j], c.DefenseTargetX[j], c.DefenseTargetY[j]);
  }
  std::int32_t distanceLeft = 0;
  const bool photos = PhotoStyle(p);
  for (int k = 1; k <= n; ++k) {
    const double t = static_cast<double>(k) / n;
    for (int j = 1; j <= 5; ++j) {
      Settle(c.Olab[j], c.OlabShape[j], c.OffenseTargetX[j], c.OffenseTargetY[j], t, distanceLeft);
      Settle(c.Dlab[j], c.DlabShape[j], c.DefenseTargetX[j], c.DefenseTargetY[j], t, distanceLeft);
      if (photos) {
        Move(c.PlayerImage[j], c.Olab[j].Left, c.Olab[j].Top);
        Move(c.PlayerImage[j + 5], c.Dlab[j].Left, c.Dlab[j].Top);
      }
      BringToFront(p, c.ZqBall);
    }
    screen.Repaint(p);
    // Jumpers already beside the ball (10 twips or less in all) do not hold the tip up.
    if (distanceLeft > 10) {
      Pause(p, screen, 50);
      screen.Yield(p);
      if (k == n) {
        for (int i = 1; i <= 5; ++i) {
          Pause(p, screen, StepPauseMs(p, 25));
          screen.Yield(p);
        }
      }
    }
  }

  // The ball to the player who touched the tip, then to the one who ends up with it.
  const FlowState& f = p.session.flow;
  std::int32_t x = Nearest(c.ZqBall.Left), y = Nearest(c.ZqBall.Top);
  if (f.TipDeflectSlot >= 1 && f.TipDeflectSide && ValidSlot(f.TipDeflectSlot)) {
    SpotBeside(p, *f.TipDeflectSide, f.TipDeflectSlot, x, y);
    BallLeg(p, screen, x, y);
  }
  // A tip without a winner goes to the side on offense, which keeps it as the tip's winner.
  if (!f.TipWinnerSide) ZQGAMECALLS::SetTipWinnerSide(p, p.session.game.OffenseSide);
  if (ValidSlot(f.TipReceiverSlot)) {
    SpotBeside(p, *f.TipWinnerSide, f.TipReceiverSlot, x, y);
    BallLeg(p, screen, x, y);
  }

  const int pause = (p.settings.QXsetup.ChalkboardPauseAfterPlay + 1) * 15;
  for (int i = 1; i <= 30; ++i) {
    Pause(p, screen, pause);
    screen.Yield(p);
  }
  BringToFront(p, c.ZqBall);
  screen.Repaint(p);
}

}  // namespace ZqVideoFullCourt
