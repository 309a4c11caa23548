// The steal: the ball flies from where it is to the stealer's marker, then the banner " STEAL - NAME "
// in the defending side's colours while the ball flashes red. No marker moves, no sound plays.
#include <cmath>
#include <cstdlib>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/pictures.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

int StealSteps(double distance) {
  const int n = static_cast<int>(numtext::Int(numtext::Int(distance) * 1.2 / 100 + 0.5));
  return n < 2 ? 2 : n;
}

void AnimateSteal(Program& p, ZQshowPBP::PbpScreen& screen) {
  ZqGameDisplayCourtPlayers::HideStatLabels(p);
  ZqGameDisplayCourtPlayers::HidePlayerImages(p);
  const int s = TurnoverCode(p) - 100;
  if (!ValidSlot(s)) return;
  FullCourtAnimationState& a = Anim(p);
  const CourtControl& stealer = Dlab(p, s);
  const double ballSize = a.BallWidth;
  const Side offense = p.session.booking.PlayOffenseSide;
  if (offense == Side::Visitor) a.BallTargetX = Nearest(stealer.Left + Court(p).MarkerWidth - ballSize);
  if (offense == Side::Home) a.BallTargetX = Nearest(stealer.Left - ballSize * 0.5);
  a.BallTargetY = Nearest(stealer.Top + stealer.Height * 0.5 - ballSize * 0.5);

  const double dx = std::abs(static_cast<double>(a.BallStartX) - a.BallTargetX);
  const double dy = std::abs(static_cast<double>(a.BallStartY) - a.BallTargetY);
  const int n = StealSteps(std::sqrt(dx * dx + dy * dy));
  CourtControl& ball = Ball(p);
  const int speed = p.settings.QXsetup.ChalkboardSpeed;
  for (int k = 1; k <= n; ++k) {
    const double t = static_cast<double>(k) / n;
    const double left = ball.Left, top = ball.Top;
    Move(ball, Nearest((1 - t) * a.BallStartX + t * a.BallTargetX),
         Nearest((1 - t) * a.BallStartY + t * a.BallTargetY));
    screen.Repaint(p);
    if ((ball.Left != left || ball.Top != top) && k != n) Pause(p, screen, speed);
  }

  ZQGAMECALLS::FillPlayDefenseSide(p);
  const Side side = p.session.booking.PlayDefenseSide;
  const std::string name =
      numtext::UCase(court::Player(p, side, court::OnCourt(p, side, s)).LastName.trimmed());
  ShowLossBanner(p, screen, " STEAL - " + name + " ", screen.ScoreLabelBackColor(p, side),
                 screen.ScoreLabelForeColor(p, side), (p.settings.QXsetup.ChalkboardPauseAfterPlay + 1) * 30);
}

}  // namespace ZqVideoFullCourt
