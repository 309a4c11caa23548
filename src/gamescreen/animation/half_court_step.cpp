#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "base/numtext.h"
#include "gamescreen/animation/half_court_animation.h"
#include "gamescreen/animation/half_court_stages.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqVideo {

namespace half_court {

namespace {

bool OffenseTeamRedWhiteBlue(const Program& p) {
  const Side side = p.session.game.OffenseSide;
  const TeamSlot slot = side;  // the side's team slot
  if (!slot.InRange()) return false;
  const int team = p.teamSlots.SlotTeam[slot];
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return false;
  return p.league.Teams[static_cast<std::size_t>(team)].TeamType.trimmed() == "A";
}

// The result pop-up: with a caption it shows that caption, without one the caption it holds from its
// last use; it stands centred on the ball's left edge at the ball's top for a second, in which the
// message loop does not run, then it and its frame are hidden.
void Popup(Step& st, const char* caption = nullptr) {
  Program& p = st.p;
  ScreenLabel& label = p.session.screen.PopupPlayResultLabel;
  HalfCourtAnimationState& a = p.halfCourtAnimation;
  if (caption != nullptr) label.Caption = caption;
  const CourtControl& ball = Ball(st);
  a.PopupLeft = ball.Left - a.PopupWidth / 2;
  a.PopupTop = ball.Top;
  label.Visible = true;
  st.screen.Repaint(p);
  st.screen.Sleep(p, 1000);
  label.Visible = false;
  p.session.screen.PopupPlayResultLabelShapeVisible = false;
}

void Run(Step& st) {
  Program& p = st.p;
  CourtMarkersState& m = p.courtMarkers;
  const PlayResult r = p.session.game.PlayResult;
  const bool freeThrowResult = r == PlayResult::FreeThrowMade || r == PlayResult::FreeThrowMissed;

  // Set-up.
  st.w = m.ZqBall.Width;
  m.NameLabelHeight = numtext::CInt(m.OlabShape[1].Height);
  m.NameLabelWidth = numtext::CInt(m.OlabShape[1].Width);
  st.W = m.CourtPicture.Width;
  st.H = m.CourtImage.Height;
  st.yB = (1020 + Draw(p, 20)) / 6929.0 * st.H;

  // On a shot line the ball starts in the shooter's hands (a free throw from wherever it lies).
  if (st.S == 6 && !freeThrowResult) {
    const CourtControl& label = Label(st);
    CourtControl& ball = Ball(st);
    court::Move(ball, label.Left + label.Width / 2 - ball.Width / 2, label.Top - ball.Height / 2);
    ball.Visible = true;
  }
  if (st.S == 6) {
    const NarrationState& n = p.session.narration;
    if (p.session.booking.PlaySituation == Situation::Fastbreak ||
        p.session.game.OffenseCall == OffenseCall::Drive || n.DriveCutOff == 1 ||
        p.session.booking.DunkShot || n.PlainShotLine == 1)
      Drive(st);
  }
  Ball(st).Visible = true;
  st.x0 = Ball(st).Left;
  st.y0 = Ball(st).Top;
  if (st.S <= 5) PassTarget(st);

  if (r == PlayResult::Steal) Popup(st, " STEAL ");
  if (r == PlayResult::Turnover) Popup(st, " TURNOVER ");
  Popup(st);

  if (st.S == 6) ShotTarget(st);
  Flight(st);
  if (st.S == 6) ShotSound(st);
  if (p.session.possession.ShotBlocked) Popup(st, " BLOCKED ");
  AfterFlight(st);
  p.fullCourtAnimation.NextBallSlot = st.S;
}

}  // namespace

CourtControl& Label(Step& st) {
  if (st.s < 1 || st.s > 5) throw StepFailed{};
  return st.p.courtMarkers.Olab[st.s];
}
CourtControl& Shape(Step& st) {
  if (st.s < 1 || st.s > 5) throw StepFailed{};
  return st.p.courtMarkers.OlabShape[st.s];
}
CourtControl& Photo(Step& st) {
  if (st.s < 1 || st.s > 5) throw StepFailed{};
  return st.p.courtMarkers.PlayerImage[st.s];
}
CourtControl& Ball(Step& st) { return st.p.courtMarkers.ZqBall; }

int Draw(Program& p, double n) {
  const std::int32_t bound = std::clamp(numtext::CLng(n), -32768, 32767);
  return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(bound));
}

void RepaintAndYield(Step& st) {
  st.screen.Repaint(st.p);
  st.screen.Yield(st.p);
}

void PauseAndYield(Step& st, int ms) {
  if (ms > 0) st.screen.Sleep(st.p, ms);
  RepaintAndYield(st);
}

void Flicker(Step& st) {
  if (!st.redWhiteBlue) return;
  const int k = Draw(st.p, 10);
  CourtControl& ball = Ball(st);
  if (k == 1) ball.BackColor = kWhite;
  if (k == 2) ball.BackColor = kBlue;
  if (k == 3) ball.BackColor = kRed;
}

}  // namespace half_court

int DriveStepPauseMs(int ballSpeed) { return ballSpeed * 7; }
int FlightPassPauseMs(int ballSpeed) { return numtext::CLng(ballSpeed * 200 / 21.0); }

void AnimateHalfCourtStep(Program& p, ZQshowPBP::PbpScreen& screen) {
  using namespace half_court;
  if (p.session.game.FastMode == 1) return;
  const int line = p.pbp.PbpLineIndex;
  const int S = pbp::BallSlot(p, line);
  // A slot outside 0..6 names nobody: such a line is not animated.
  if (S < 1 || S > 6 || S == pbp::BallSlot(p, line + 1)) return;
  p.fullCourtAnimation.NextBallSlot = S;
  if (p.session.booking.PlaySituation == Situation::Fastbreak && S != 6) return;
  if (p.settings.QXsetup.BallMovement == 0) return;

  Step st{p, screen};
  st.L = line;
  st.S = S;
  st.s = p.session.booking.PlayBallHandlerSlot;
  st.redWhiteBlue = OffenseTeamRedWhiteBlue(p);
  try {
    Run(st);
  } catch (const StepFailed&) {
  } catch (const std::out_of_range&) {
  }
  p.courtMarkers.ZqBall.BackColor = st.redWhiteBlue ? kRed : kBallBrown;
}

}  // namespace ZqVideo
