// The drive: before a shot the ball handler's name label, marker shape, photo and the ball slide in
// equal steps from his place to an end point below the basket.
#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "gamescreen/animation/half_court_animation.h"
#include "gamescreen/animation/half_court_stages.h"
#include "gamescreen/court/court_common.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqVideo {

double DriveStepCount(std::int32_t moveDistance) { return std::max(7.0, moveDistance / 300.0); }

namespace half_court {

void Drive(Step& st) {
  Program& p = st.p;
  CourtMarkersState& m = p.courtMarkers;
  FullCourtAnimationState& a = p.fullCourtAnimation;  // the drive's end point, shared with the chalkboard
  CourtControl& label = Label(st);
  CourtControl& shape = Shape(st);
  CourtControl& ball = Ball(st);
  const double X0 = label.Left, Y0 = label.Top;

  // The label ends centred on the court's middle column, one and a half label heights below the
  // basket; a drive cut off by a defender stops well short, a pulled-up three rises one label height.
  a.MoveTargetX = court::Nearest(st.W * 0.5 - m.NameLabelWidth / 2.0);
  a.MoveTargetY = court::Nearest((1010 + Draw(p, 30)) / 6929.0 * st.H + m.NameLabelHeight * 1.5);
  if (p.session.narration.DriveCutOff == 1)
    a.MoveTargetY = court::Nearest(0.35 * st.H + 0.2 * ZQLOAD::RandomFraction(p));
  if (p.session.possession.FastbreakThree == 1) a.MoveTargetY = court::Nearest(Y0 - m.NameLabelHeight);
  // The length is measured from the court's left edge at the basket height, not from the start.
  const double dy = static_cast<double>(a.MoveTargetY) - st.yB;
  a.MoveDistance = static_cast<std::int32_t>(
      std::floor(std::sqrt(static_cast<double>(a.MoveTargetX) * a.MoveTargetX + dy * dy)));
  const double n = DriveStepCount(a.MoveDistance);

  for (int i = 1; i <= n; ++i) {
    court::Move(label, (X0 * (n - i) + a.MoveTargetX * i) / n, (Y0 * (n - i) + a.MoveTargetY * i) / n);
    court::Move(shape, label.Left - shape.BorderWidth / 2, label.Top - shape.BorderWidth / 2);
    // The photo keeps its side of the label, 20 twips from it; the photos of slots 4 and 5 stay.
    if (st.s != 4 && st.s != 5) {
      CourtControl& photo = Photo(st);
      if (photo.Left < label.Left)
        court::Move(photo, label.Left - photo.Width - 20, label.Top);
      else
        court::Move(photo, label.Left + label.Width + 20, label.Top);
    }
    court::Move(ball, label.Left + label.Width / 2 - ball.Width / 2, label.Top - ball.Height / 2);
    if (st.redWhiteBlue) ball.BackColor = kRed;
    ball.Visible = true;
    PauseAndYield(st, DriveStepPauseMs(p.settings.QXsetup.BallSpeed));
  }
  PauseAndYield(st, 300);
}

}  // namespace half_court
}  // namespace ZqVideo
