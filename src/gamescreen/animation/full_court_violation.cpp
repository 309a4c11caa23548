// The violation banner, and the banner with the flashing ball that every ball-loss step shows.
#include <cstddef>

#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"

namespace ZqVideoFullCourt {

using namespace detail;

void ShowLossBanner(Program& p, ZQshowPBP::PbpScreen& screen, const std::string& caption, int backColour,
                    int foreColour, int flashMs) {
  // The window centres the banner across the court picture, three label heights above its bottom.
  p.pbp.BannerCaption = caption;
  p.pbp.BannerBackColor = backColour;
  p.pbp.BannerForeColor = foreColour;
  screen.ShowBanner(p, true);
  CourtControl& ball = Ball(p);
  const std::int32_t normal = Anim(p).BallColour;
  for (int flash = 1; flash <= 10; ++flash) {
    if (ball.BackColor == normal) {
      ball.BackColor = kRed;
      ball.BorderColor = kWhite;
    } else {
      ball.BackColor = normal;
      ball.BorderColor = kBlack;
    }
    screen.Repaint(p);
    Pause(p, screen, flashMs);
  }
  const int hold = p.settings.QXsetup.ChalkboardSpeed * 10;
  for (int i = 1; i <= 20; ++i) Pause(p, screen, hold);
  screen.ShowBanner(p, false);
}

std::string ViolationCaption(int code) {
  switch (code) {
    case 91:
      return " TRAVEL ";
    case 92:
      return " DOUBLE DRIBBLE ";
    case 93:
      return " OFFENSIVE FOUL";
    case 94:
      return " SHOT CLOCK VIOLATION ";
    case 95:  // the three seconds in the lane and the five seconds on a throw-in share the code
      return " LANE VIOLATION ";
    default:
      return "";
  }
}

int TurnoverCode(const Program& p) { return pbp::BallEvent(p, p.pbp.PbpLineIndex); }

void AnimateViolation(Program& p, ZQshowPBP::PbpScreen& screen) {
  const std::string caption = ViolationCaption(TurnoverCode(p));
  if (caption.empty()) return;
  ShowLossBanner(p, screen, caption, kBlack, kWhite, (p.settings.QXsetup.ChalkboardPauseAfterPlay + 2) * 30);
  CourtControl& ball = Ball(p);
  ball.BackColor = Anim(p).BallColour;
  ball.BorderColor = kBlack;
  screen.Repaint(p);
}

}  // namespace ZqVideoFullCourt
