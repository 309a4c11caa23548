// Where the ball's flight ends: beside the ball handler's label for a pass, at the rim for a made shot,
// near the rim for a miss (nearer for a good shooter, wild for an air ball), three tenths of the way
// for a blocked shot.
#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "gamescreen/animation/half_court_stages.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqVideo::half_court {

namespace {

// A missed shot or free throw, or a rebound after one.
bool MissCode(PlayResult r) {
  return IsMissedFieldGoal(r) || r == PlayResult::OffensiveRebound || r == PlayResult::DefensiveRebound ||
         r == PlayResult::Rebound || r == PlayResult::FreeThrowMissed;
}

// The ball handler's field goals made / (attempted + 1) of his first statistics line.
double ShootingRatio(Step& st) {
  const Program& p = st.p;
  const Side side = p.session.game.OffenseSide;
  const int place = p.session.game.BallHandler;
  if ((side != Side::Visitor && side != Side::Home) || place < 0 || place >= TeamSlots::kPlacesPerSlot)
    throw StepFailed{};
  const StatLine line = p.teamSlots.Player(side, place).Stats[kRealSet];
  return line.FieldGoalsMade / (line.FieldGoalsAttempted + 1.0);
}

}  // namespace

void PassTarget(Step& st) {
  Program& p = st.p;
  const CourtControl& label = Label(st);
  const Situation sit = p.session.booking.PlaySituation;
  if (sit == Situation::FreeThrowWait || sit == Situation::FreeThrowShoot) {
    // A free throw is never shown as blocked; the ball sits above the middle of the shooter's label.
    ZQGAMECALLS::ClearShotBlocked(p);
    st.xT = label.Left + label.Width / 2 - 0.4 * st.w;
    st.yT = label.Top - 0.4 * st.w;
  } else {
    st.xT = label.Left - 0.4 * st.w;
    st.yT = label.Top - 0.4 * st.w;
  }
}

void ShotTarget(Step& st) {
  Program& p = st.p;
  const double ballWidth = Ball(st).Width;
  st.xT = st.W * 0.5 - ballWidth / 2;
  st.yT = st.yB;
  if (!MissCode(p.session.game.PlayResult)) return;
  if (p.session.possession.ShotBlocked) {
    st.xT = 0.7 * st.x0 + 0.3 * st.xT;
    st.yT = 0.7 * st.y0 + 0.3 * st.yT;
    return;
  }

  const double ratio = ShootingRatio(st);
  double spread = numtext::Int(100 - 100 * ratio + 100);
  if (p.settings.QXsetup.LockPlayerDisplayLocations != 1) {
    switch (p.session.game.OffenseCall) {
      case OffenseCall::Drive:
      case OffenseCall::Inside:
      case OffenseCall::Fastbreak:
        spread *= 0.7 * ZQLOAD::RandomFraction(p) + 0.3;
        break;
      case OffenseCall::Outside:
        spread *= 0.5 * ZQLOAD::RandomFraction(p) + 0.5;
        break;
      case OffenseCall::Three:
        spread *= 0.9 * ZQLOAD::RandomFraction(p) + 0.3;
        break;
      default:
        break;
    }
  }
  const int left = Draw(p, spread + 100);
  const int right = Draw(p, spread + 100);
  st.xT = st.xT - left + right;
  st.yT -= Draw(p, spread + 50);  // toward the baseline
  // A good shooter's miss often stays on the rim line.
  const double q = ZQLOAD::RandomFraction(p);
  if (Draw(p, 2) == 1 && q < ratio) {
    const int a = Draw(p, 30);
    const int b = Draw(p, 30);
    st.xT = st.W * 0.5 + a - b - ballWidth / 2 - 50;
  }
  if (p.session.narration.AirBall != 1) return;
  const double w = st.w;
  switch (Draw(p, 3)) {
    case 1:
      st.xT += w + Draw(p, w + 50);
      st.yT += Draw(p, w + 50);
      break;
    case 2:
      st.xT = st.xT - w + Draw(p, w + 50);
      st.yT -= Draw(p, w + 50);
      break;
    default: {
      st.yT += w + Draw(p, w + 50);
      const int a = Draw(p, 100);
      st.xT += a - Draw(p, 100);
      if (Draw(p, 3) == 1) {
        const int b = Draw(p, 200);
        st.xT += b - Draw(p, 200);
      }
    }
  }
  // An air ball whose rebound goes out of bounds leaves over the top edge of the picture.
  if (p.session.coach.TeamRebound == 1) st.yT = -w;
}

}  // namespace ZqVideo::half_court
