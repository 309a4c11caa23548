// The ball's flight to its target, the shot sound once a play, the rebound bounce of a miss and the
// hold of a made or blocked shot.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/numtext.h"
#include "gamescreen/animation/half_court_animation.h"
#include "gamescreen/animation/half_court_stages.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqVideo {

double FlightStepCount(std::int32_t length, std::int32_t diagonal, bool blockedShot) {
  double n = 100.0 * length / diagonal;
  if (blockedShot) n *= 0.3;
  return std::clamp(n, 5.0, 100.0);
}

namespace half_court {

namespace {

std::int32_t WholeLength(double dx, double dy) {
  return static_cast<std::int32_t>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

bool MadeOrFreeThrowMade(PlayResult r) { return IsMadeFieldGoal(r) || r == PlayResult::FreeThrowMade; }

// The results after which the ball comes off the rim: misses, rebounds and loose balls.
bool Bounces(PlayResult r) {
  return IsMissedFieldGoal(r) || r == PlayResult::OffensiveRebound || r == PlayResult::DefensiveRebound ||
         IsLooseBallFoul(r) || r == PlayResult::Rebound || r == PlayResult::FreeThrowMissed;
}

}  // namespace

void Flight(Step& st) {
  Program& p = st.p;
  const CourtControl& court = p.courtMarkers.CourtPicture;
  const std::int32_t diagonal = WholeLength(court.Width, court.Height);
  if (diagonal <= 0) throw StepFailed{};
  const bool blocked = p.session.possession.ShotBlocked && st.S == 6;
  const double n = FlightStepCount(WholeLength(st.xT - st.x0, st.yT - st.y0), diagonal, blocked);
  const double dx = (st.xT - st.x0) / n, dy = (st.yT - st.y0) / n;
  const int pause = FlightPassPauseMs(p.settings.QXsetup.BallSpeed);
  CourtControl& ball = Ball(st);
  // Two steps a pass; an odd or fractional count ends up to one step beyond the target.
  for (int i = 1; i <= n; i += 2) {
    Flicker(st);
    court::Move(ball, ball.Left + 2 * dx, ball.Top + 2 * dy);
    if (i != n)
      PauseAndYield(st, pause);
    else if (st.S != 6)
      RepaintAndYield(st);
  }
}

void ShotSound(Step& st) {
  Program& p = st.p;
  NarrationState& a = p.session.narration;
  const SetupRecord& setup = p.settings.QXsetup;
  if (a.ShotSoundPlayed != 0 || setup.SoundEffects != 1 || setup.VolumeAction == 0) return;
  a.ShotSoundPlayed = 1;
  NarrationState& n = p.session.narration;
  const PlayResult r = p.session.game.PlayResult;
  int event = 7;  // the rim
  if (MadeOrFreeThrowMade(r)) event = n.SwishShot == 1 ? 9 : 43;
  if (p.session.booking.DunkShot) event = 8;
  if (p.session.possession.ShotBlocked) event = 31;
  if (n.AirBall == 1) event = 0;
  if (st.L < 0 || st.L >= static_cast<int>(n.PlayStepEvent.size())) throw StepFailed{};
  n.PlayStepEvent[static_cast<std::size_t>(st.L)] = static_cast<std::int16_t>(event);
  if (event >= 1) {
    n.PlayStep = st.L;
    st.screen.PlayEffectSound(p);
  }
}

void AfterFlight(Step& st) {
  Program& p = st.p;
  CourtControl& ball = Ball(st);
  const PlayResult r = p.session.game.PlayResult;
  const bool blocked = p.session.possession.ShotBlocked;
  const bool greenBall = p.settings.QXsetup.HalfCourtGreenBall == 1;
  for (int k = 0; k < 2; ++k) PauseAndYield(st, 10);
  ball.Width = numtext::CLng(st.w);
  ball.Height = ball.Width;

  // A miss rolls down the picture, away from the basket; a missed dunk or layup stays near the rim.
  if (p.session.narration.AirBall != 1 && Bounces(r)) {
    const int right = Draw(p, 20);
    double bx = right - Draw(p, 20);
    const int down = Draw(p, 15);
    double by = 15 + down - Draw(p, 5);
    if (p.session.booking.DunkShot || p.session.narration.PlainShotLine == 1) {
      bx /= 2;
      by /= 2;
    }
    if (!blocked && p.fullCourtAnimation.NextBallSlot >= 6) {
      for (int k = 0; k < 50; ++k) {
        Flicker(st);
        court::Move(ball, ball.Left + bx, ball.Top + by);
        PauseAndYield(st, 12);
      }
      PauseAndYield(st, 1500);
    }
  }

  RepaintAndYield(st);
  PauseAndYield(st, 50);

  if (st.S != 6) return;
  // A shot at the horn that its narration tells going in (before it is waved off) is held as made.
  if (MadeOrFreeThrowMade(r) || p.session.narration.WavedOffShotGood == 1) {
    const std::int32_t colour = ball.BackColor;
    if (greenBall) ball.BackColor = kGreen;
    RepaintAndYield(st);
    PauseAndYield(st, 1500);
    ball.BackColor = colour;
    ball.Visible = true;
  }
  if (blocked && greenBall) {
    const std::int32_t colour = ball.BackColor;
    ball.BackColor = kBlack;
    st.screen.Repaint(p);
    PauseAndYield(st, 1000);
    ball.BackColor = colour;
  }
}

}  // namespace half_court
}  // namespace ZqVideo
