#include <cmath>
#include <cstddef>
#include <string>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/pictures.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The sound event `code` of the line shown, played at once.
void PlayLineSound(Program& p, ZQshowPBP::PbpScreen& screen, int code) {
  NarrationState& n = p.session.narration;
  n.PlayStep = p.pbp.PbpLineIndex;
  if (n.PlayStep >= 0 && static_cast<std::size_t>(n.PlayStep) < n.PlayStepEvent.size())
    n.PlayStepEvent[static_cast<std::size_t>(n.PlayStep)] = static_cast<std::int16_t>(code);
  if (code > 0) screen.PlayEffectSound(p);
}

// The ball's place at fraction f of the way from (x0, y0) to (x1, y1), whole twips.
void MoveBallAlong(Program& p, double x0, double y0, double x1, double y1, double f) {
  Move(Ball(p), Nearest((1 - f) * x0 + f * x1), Nearest((1 - f) * y0 + f * y1));
}


}  // namespace

void AnimateBankShotToRim(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  CourtControl& ball = Ball(p);
  for (int i = 0; i < 3; ++i) screen.Sleep(p, StepPauseMs(p, 2));
  a.MoveStartX = Nearest(ball.Left);
  a.MoveStartY = Nearest(ball.Top);
  const double W = c.CourtPicture.Width, H = c.CourtImage.Height, B = ball.Height, S = a.BallWidth;
  // The rim: dead centre for a made shot, scattered by up to half a ball for a miss.
  std::int32_t y = Nearest(H * 0.5 - B * 0.5);
  std::int32_t x = Nearest(PlayOffense(p) == Side::Visitor ? W * 10.05 / 106 : W * 94.8 / 106);
  const bool made = MadeResult(p.session.game.PlayResult);
  if (!made) {
    const double r1 = Fraction(p), r2 = Fraction(p);
    x = Nearest(x + r1 * S * 0.5 - r2 * S * 0.5);
    const double r3 = Fraction(p), r4 = Fraction(p);
    y = Nearest(y + r3 * S * 0.5 - r4 * S * 0.5);
  }
  const double dx = a.MoveStartX - x, dy = a.MoveStartY - y;
  const int D = static_cast<int>(std::floor(std::sqrt(dy * dy + dx * dx)));
  int N = static_cast<int>(std::floor(D * 1.2 / 100 + 0.5));
  if (N < 1) N = 1;
  for (int k = 1; k <= N; ++k) {
    const double f = static_cast<double>(k) / N;
    a.BallLastX = Nearest(ball.Left);
    a.BallLastY = Nearest(ball.Top);
    MoveBallAlong(p, a.MoveStartX, a.MoveStartY, x, y, f);
    screen.Repaint(p);
    if ((ball.Left != a.BallLastX || ball.Top != a.BallLastY) && k != N) screen.Sleep(p, StepPauseMs(p, 2));
  }
  if (p.settings.QXsetup.SoundEffects == 1) {
    NarrationState& n = p.session.narration;
    n.PlayStep = 1;
    n.PlayStepEvent[1] = 0;
    n.ShotSoundPlayed = 1;
    PlayLineSound(p, screen, made ? 9 : 7);
  }
  BringToFront(p, ball);
}

void AnimateBallFlight(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  NarrationState& n = p.session.narration;
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const SetupRecord& setup = p.settings.QXsetup;
  CourtControl& ball = Ball(p);
  MeasureMarkers(p);
  ZqGameDisplayCourtPlayers::HideStatLabels(p);
  ZqGameDisplayCourtPlayers::HidePlayerImages(p);

  // Out of bounds, violations and steals are animated elsewhere.
  if (TurnoverCode(p) >= 90) return;
  if (b.PlaySituation == Situation::OffensiveRebound &&
      a.NextBallSlot != p.session.possession.BallHandlerSlot && a.NextBallSlot != 6)
    return;
  const bool shot = a.NextBallSlot == 6;
  ball.BorderColor = shot ? kWhite : kBlack;
  if (a.BallTargetX == 0 || a.BallTargetY == 0) return;
  if (PhotoStyle(p)) {
    for (int i = 10; i >= 1; --i) BringToFront(p, c.PlayerImage[i]);
    for (int j = 1; j <= 5; ++j) {
      c.Olab[j].Visible = false;
      c.Dlab[j].Visible = false;
    }
    BringToFront(p, ball);
  }
  a.BallStartX = Nearest(ball.Left);
  a.BallStartY = Nearest(ball.Top);

  const Side side = PlayOffense(p);
  const int nextSlot = pbp::BallSlot(p, p.pbp.PbpLineIndex);  // the next line's ball holder
  if (b.PlaySituation == Situation::Fastbreak && ValidSlot(nextSlot)) {
    const int player = g.OnCourt[side][nextSlot];
    // A pass to a player who does not run the break is not shown.
    if (player >= 0 && player <= 31 && p.session.coach.FastbreakOffense[side][player] == 0) return;
  }

  const double dx = std::abs(static_cast<double>(a.BallStartX) - a.BallTargetX);
  const double dy = std::abs(static_cast<double>(a.BallStartY) - a.BallTargetY);
  const int D = static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
  const bool blocked = p.session.possession.ShotBlocked;
  int N = static_cast<int>(std::floor(D / 100.0 + 0.5));
  if (N < 1) N = 1;
  if (N < 3 && blocked) N = 3;
  if (N < 5) N = 5;
  const int blocker = p.session.coach.ShotBlockerSlot;
  // A long pass (over 0.45 of the court) runs without a pause.
  const bool longPass = ValidSlot(nextSlot) && dx > 0.45 * c.CourtWidth;
  for (int k = 1; k <= N; ++k) {
    const double t = static_cast<double>(k) / N;
    for (int j = 1; j <= 5; ++j) {
      SlideMarkers(p, j, t);
      if (blocked && j == blocker) {
        BringToFront(p, c.DlabShape[j]);
        BringToFront(p, c.Dlab[j]);
        BringToFront(p, ball);
      }
    }
    // The ball runs ahead of the markers early in the flight.
    double f = t;
    if (k < 0.3 * N) f += 0.03;
    if (k < 0.6 * N) f += 0.03;
    MoveBallAlong(p, a.BallStartX, a.BallStartY, a.BallTargetX, a.BallTargetY, f);
    screen.Repaint(p);
    if (longPass) continue;
    screen.Sleep(p, StepPauseMs(p, 2));
    if (OffenseTypeA(p)) FlashBallColour(p);
    BringToFront(p, ball);
  }
  BringToFront(p, ball);

  if (blocked && shot) {
    if (setup.SoundEffects == 1) {
      n.PlayStep = 1;
      n.PlayStepEvent[1] = 31;
      n.ShotSoundPlayed = 1;
      screen.PlayEffectSound(p);
    }
    ZQGAMECALLS::FillPlayDefenseSide(p);
    const Side defense = b.PlayDefenseSide == Side::Home ? Side::Home : Side::Visitor;
    const int place = g.ShotBlocker >= 0 && g.ShotBlocker <= 31 ? g.ShotBlocker : 0;
    p.pbp.BannerCaption =
        " BLOCKED - " + numtext::UCase(p.teamSlots.Player(defense, place).LastName.trimmed()) + " ";
    p.pbp.BannerBackColor = screen.ScoreLabelBackColor(p, defense);
    p.pbp.BannerForeColor = screen.ScoreLabelForeColor(p, defense);
    // The blocked-shot banner keeps the label's place.
    screen.ShowBannerInPlace(p);
    for (int i = 0; i < 10; ++i) {
      if (ball.BackColor == a.BallColour) {
        ball.BackColor = kRed;
        ball.BorderColor = kWhite;
      } else {
        ball.BackColor = a.BallColour;
        ball.BorderColor = kBlack;
      }
      screen.Repaint(p);
      screen.Sleep(p, (setup.ChalkboardPauseAfterPlay + 2) * 30);
    }
    ball.BackColor = a.BallColour;
    ball.BorderColor = kBlack;
    screen.Repaint(p);
    for (int i = 0; i < 20; ++i) screen.Sleep(p, setup.ChalkboardSpeed * 10);
    screen.ShowBanner(p, false);
  }

  const PlayResult result = g.PlayResult;
  if (setup.SoundEffects == 1 && shot && n.ShotSoundPlayed == 0 && setup.VolumeAction > 0 && !blocked) {
    if (n.PlayStep >= 0 && static_cast<std::size_t>(n.PlayStep) < n.PlayStepEvent.size())
      n.PlayStepEvent[static_cast<std::size_t>(n.PlayStep)] = 0;
    n.ShotSoundPlayed = 1;
    int code = MadeResult(result) ? (n.SwishShot == 1 ? 9 : 43) : 7;
    if (b.DunkShot) code = 8;
    if (n.BankShotUsed == 1) code = 41;
    if (n.AirBall == 1) code = 0;
    PlayLineSound(p, screen, code);
  }
  if (!blocked && shot && n.BankShotUsed == 1) AnimateBankShotToRim(p, screen);
  if (shot && !MadeResult(result)) AnimateRebound(p, screen);

  // A shot at the horn counts here when its narration told it going in, before it was waved off.
  const bool counts = PlayResultCode(result).starts_with("G") || result == PlayResult::FreeThrowMade ||
                      n.WavedOffShotGood == 1;
  if (ball.BackColor != kGreen && (nextSlot == 6 || shot) && counts) {
    if (setup.FullCourtGreenBall == 1) {
      ball.BackColor = kGreen;
      screen.Repaint(p);
    }
    for (int i = 0; i < 6; ++i) screen.Sleep(p, (setup.ChalkboardPauseAfterPlay + 1) * 100);
  }
}

}  // namespace ZqVideoFullCourt
