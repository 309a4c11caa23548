// The full-court animation of one narration line: it takes the step's facts from the play, prepares
// the working state and hands the line to the drive, the defence's close-out, the shot, the rebound
// places and the ball's flight, or to the steal, out-of-bounds or violation step.
#include "gamescreen/animation/full_court_dispatch.h"

#include <cstddef>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

constexpr std::int32_t kOrange = 192 + 256 * 64;

// The sides on offense and defense differ, and the play's sides are set.
void RepairSides(Program& p) { ZQGAMECALLS::RepairPlaySides(p); }

// Where the shot of this step lands in the attacked basket, jittered up and down by up to half the
// ball's width.
void AimAtBasket(Program& p, double ballSize) {
  FullCourtAnimationState& a = Anim(p);
  const CourtMarkersState& c = Court(p);
  const double h = Nearest(ballSize * 0.5);
  const int up = RN(p, h), down = RN(p, h);
  a.BallTargetY = Nearest(c.CourtImage.Height * 0.5 - ballSize * 0.5 + up - down);
  const Side offense = p.session.booking.PlayOffenseSide;
  if (offense == Side::Visitor) a.BallTargetX = Nearest(c.CourtPicture.Width * 10.05 / 106);
  if (offense == Side::Home) a.BallTargetX = Nearest(c.CourtPicture.Width * 94.8 / 106);
  a.BasketY = a.BallTargetY;
  a.BasketX = a.BallTargetX;
}

// The ball's target moves to the player who gets it with the next line.
void AimAtReceiver(Program& p) {
  FullCourtAnimationState& a = Anim(p);
  const int slot = a.NextBallSlot;
  if (!ValidSlot(slot) || IsFreeThrow(p.session.booking.PlaySituation)) return;
  if (p.session.booking.PlaySituation != Situation::Fastbreak) {
    a.BallTargetX = Court(p).BallSpotX[slot];
    a.BallTargetY = Court(p).BallSpotY[slot];
    return;
  }
  // On a fast break the ball sits at the marker's edge that faces the attacked basket.
  const CourtControl& m = OlabShape(p, slot);
  a.BallTargetY = Nearest(m.Top + m.Height / 2 - a.BallWidth * 0.5);
  const Side offense = p.session.booking.PlayOffenseSide;
  if (offense == Side::Visitor) a.BallTargetX = Nearest(m.Left - a.BallWidth * 0.4);
  if (offense == Side::Home) a.BallTargetX = Nearest(m.Left + m.Width - a.BallWidth * 0.4);
}

bool DriveShown(const Program& p, int line) {
  const NarrationState& n = p.session.narration;
  const auto& drives = n.PbpLineDrive;
  const bool driveLine = line >= 0 && static_cast<std::size_t>(line) < drives.size() &&
                         drives[static_cast<std::size_t>(line)] == 1;
  if (!driveLine && p.fullCourtAnimation.NextBallSlot != 6) return false;
  return p.session.game.OffenseCall == OffenseCall::Drive || driveLine || n.DriveCutOff == 1 ||
         p.session.booking.DunkShot || n.PlainShotLine == 1 ||
         p.session.booking.PlaySituation == Situation::Fastbreak;
}

// The pass, the shot and the rebound of the line, then the pause after the play.
void PlaySequence(Program& p, ZQshowPBP::PbpScreen& screen, int line) {
  FullCourtAnimationState& a = Anim(p);
  CourtControl& ball = Ball(p);
  SaveMarkerPlaces(p);
  a.BallStartX = Nearest(ball.Left);
  a.BallStartY = Nearest(ball.Top);
  if (a.NextBallSlot == 6) SetShotTarget(p);
  const Situation situation = p.session.booking.PlaySituation;
  if (pbp::BallSlot(p, line) == 6 &&
      (situation == Situation::Offense || situation == Situation::OffensiveRebound))
    AnimateDefenderToBall(p, screen);
  SetReboundPositions(p);
  if (a.NextBallSlot >= 1 && a.NextBallSlot <= 6) AnimateBallFlight(p, screen);
  SaveMarkerPlaces(p);
  const int pause = (p.settings.QXsetup.ChalkboardPauseAfterPlay + 1) * 50;
  for (int i = 1; i <= 6; ++i) {
    Pause(p, screen, pause);
    screen.Yield(p);
  }
  BringToFront(p, ball);
  ball.BackColor = OffenseTypeA(p) ? kRed : kOrange;
  screen.Repaint(p);
}

}  // namespace

void AnimateFullCourtStep(Program& p, ZQshowPBP::PbpScreen& screen) {
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  NarrationState& n = p.session.narration;
  const int line = p.pbp.PbpLineIndex;

  RepairSides(p);
  const int next = pbp::BallSlot(p, line);
  if (next >= 1) a.NextBallSlot = next;
  if (p.settings.QXsetup.VideoChalkboard == 0) return;
  n.PlayStep = line;
  // The defender of the ball handler on the side defending now, before the handler's slot is repaired.
  // Kept (a): a slot outside 1..5 would read past the matchup table; it gives no defender.
  a.ChalkboardBallDefenderSlot = court::ValidSide(g.DefenseSide) && ValidSlot(b.PlayBallHandlerSlot)
                                     ? p.session.coach.ActiveMatchups[g.DefenseSide][b.PlayBallHandlerSlot]
                                     : 0;
  // A free throw is never shown as blocked.
  if (IsFreeThrow(b.PlaySituation)) ZQGAMECALLS::ClearShotBlocked(p);
  SaveMarkerPlaces(p);
  p.session.screen.DeadBallBenchPictureVisible = false;

  CourtControl& ball = Ball(p);
  a.BallColour = ball.BackColor;
  ball.BorderColor = kBlack;
  a.BallStartX = Nearest(ball.Left);
  a.BallStartY = Nearest(ball.Top);
  // The ball size in force: the whole width the previous step took, or the half width a court layout
  // left since; the ball's own width before either.
  const int inForce = c.BallSizeWhole ? a.BallWidth : c.BallHalfWidth;
  AimAtBasket(p, inForce > 0 ? inForce : Nearest(ball.Width));
  a.BallWidth = Nearest(ball.Width);
  c.BallSizeWhole = true;
  c.NameLabelHeight = Nearest(OlabShape(p, 1).Height);
  c.NameLabelWidth = Nearest(OlabShape(p, 1).Width);
  SaveMarkerPlaces(p);

  a.DriveFinish = DriveFinishKind::Layup;
  if (b.DunkShot) a.DriveFinish = DriveFinishKind::Dunk;
  const auto& cutOffs = n.PbpLineCutOffSlot;
  const bool cutOffLine = line >= 0 && static_cast<std::size_t>(line) < cutOffs.size() &&
                          cutOffs[static_cast<std::size_t>(line)] > 0;
  if (cutOffLine || n.DriveCutOff == 1) a.DriveFinish = DriveFinishKind::CutOff;

  if (!ValidSlot(b.PlayBallHandlerSlot)) ZQGAMECALLS::SetPlayBallHandlerSlot(p, 1);
  a.MoveStartX = Nearest(OlabShape(p, b.PlayBallHandlerSlot).Left);
  a.MoveStartY = Nearest(OlabShape(p, b.PlayBallHandlerSlot).Top);

  ChooseDrivePath(p);
  if (a.DrivePath != DrivePathKind::Straight && n.PlainShotLine == 1) n.BankShotUsed = 1;
  if (b.DunkShot) n.BankShotUsed = 0;
  if (DriveShown(p, line)) AnimateDrive(p, screen);

  ball.Visible = true;
  AimAtReceiver(p);
  screen.Repaint(p);

  const int code = TurnoverCode(p);
  if (code >= 101 && code <= 105) {
    AnimateSteal(p, screen);
    ball.BackColor = a.BallColour;
    ball.BorderColor = kBlack;
    screen.Repaint(p);
    return;
  }
  if (code == 90) {
    AnimateOutOfBounds(p, screen);
    return;
  }
  if (code >= 91 && code <= 95) {
    AnimateViolation(p, screen);
    return;
  }
  PlaySequence(p, screen, line);
}

}  // namespace ZqVideoFullCourt
