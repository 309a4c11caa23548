// A fast break coming up the floor on the chalkboard, before its first line is animated: the ball
// handler blinks with the ball, then the ten markers glide together, the runners to their spots in the
// attacked half and the defenders who got back to their places in front of the basket.
#include <algorithm>
#include <cmath>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The places in front of the basket of the first, second, ... defender back, for side 1 and side 2 on
// offense, as multiples of the defence marker's width w and height h off the free-throw line and the
// court's middle or the lane's edges.
struct BackPlace {
  double wSide1, wSide2;  // x: free-throw line + this many w
  int from;               // y: 0 the court's middle, 1 the lane's top edge, 2 its bottom edge
  double h;               // y: + this many h
};
constexpr BackPlace kBackPlaces[5] = {{-0.3, 0.0, 0, -0.5},
                                      {-1.3, 0.3, 1, -0.5},
                                      {-1.3, 0.3, 2, -0.5},
                                      {-2.4, 1.4, 1, -1.5},
                                      {-2.4, 1.4, 2, 0.5}};

// The ball's place beside its holder's marker, on the side that faces the attacked basket.
void BallBesideHolder(Program& p, int slot) {
  const CourtControl& m = OlabShape(p, slot);
  const double size = Court(p).BallHalfWidth;  // the layouts' value in force
  const double y = Nearest(m.Top + m.Height / 2 - size / 2);
  const double x = PlayOffense(p) == Side::Visitor ? Nearest(m.Left - size) : Nearest(m.Left + m.Width);
  Move(Ball(p), x, y);
}

// The defending court slot drawn for the next defender back: slot 1 most often, 4 and 5 only by the
// last draw.
int DrawBackSlot(Program& p) {
  int j = 1;
  if (RN(p, 3) == 1) j = RN(p, 2);
  if (RN(p, 6) == 1) j = RN(p, 3);
  if (RN(p, 10) == 1) j = RN(p, 5);
  return j;
}

}  // namespace

void AnimateFastbreakAdvance(Program& p, ZQshowPBP::PbpScreen& screen) {
  CourtMarkersState& c = Court(p);
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const int speed = p.settings.QXsetup.ChalkboardSpeed;

  court::TakeIconStyle(p);
  const bool photos = PhotoStyle(p);
  if (photos) {
    for (int i = 10; i >= 1; --i) BringToFront(p, c.PlayerImage[i]);
    for (int j = 1; j <= 5; ++j) c.Olab[j].Visible = c.Dlab[j].Visible = false;
    BringToFront(p, c.ZqBall);
  }
  screen.Repaint(p);
  for (int i = 1; i <= 10; ++i) {
    Pause(p, screen, speed + 1);
    Pause(p, screen, 100);
    screen.Yield(p);
  }
  MeasureMarkers(p);

  // Every label starts where it stands and ends there unless it is given a place below.
  c.OffenseTargetX.fill(0);
  c.OffenseTargetY.fill(0);
  c.DefenseTargetX.fill(0);
  c.DefenseTargetY.fill(0);
  for (int j = 1; j <= 5; ++j) {
    c.OffenseTargetX[j] = Nearest(c.Olab[j].Left);
    c.OffenseTargetY[j] = Nearest(c.Olab[j].Top);
    c.DefenseTargetX[j] = Nearest(c.Dlab[j].Left);
    c.DefenseTargetY[j] = Nearest(c.Dlab[j].Top);
  }
  SaveMarkerPlaces(p);

  // The spots of the basket the break attacks.
  const Side offenseNow = g.OffenseSide;
  ZQGAMECALLS::PutOffenseSide(p, b.PlayOffenseSide);
  ZqGameDisplayFullCourt::ComputeCourtSpots(p);
  ZQGAMECALLS::PutOffenseSide(p, offenseNow);
  ZQGAMECALLS::ClearCourtSpotsTaken(p);

  // The runners to their break spots; a spot without a position gives one of the outside spots.
  const Side offense = b.PlayOffenseSide;
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, offense, j);
    if (court::At(p.session.coach.FastbreakOffense, offense, player) != 1) continue;
    int spot = court::At(p.session.possession.FastbreakSpot, offense, player);
    auto placed = [&c](int code) {
      return code >= 0 && code < static_cast<int>(c.FullCourtSpotX.size()) && c.FullCourtSpotX[code] >= 100 &&
             c.FullCourtSpotY[code] >= 100;
    };
    if (!placed(spot)) spot = 200 + RN(p, 8);
    c.OffenseTargetX[j] = c.FullCourtSpotX[spot];
    c.OffenseTargetY[j] = c.FullCourtSpotY[spot];
  }

  ZQGAMECALLS::FillPlayDefenseSide(p);
  // The defenders who got back, in front of the basket. Only slots still waiting for a place are
  // drawn, so the placing ends whatever count the break was set up with.
  const Side defense = b.PlayDefenseSide;
  IndexedArray<bool, 1, 5> placed{};
  auto waiting = [&](int j) {
    return !placed[j] &&
           court::At(p.session.coach.FastbreakDefense, defense, court::OnCourt(p, defense, j)) == 1;
  };
  const double w = c.DlabShape[1].Width, h = c.DlabShape[1].Height;
  const int back = std::min(p.session.possession.FastbreakDefenders, 5);
  for (int k = 1; k <= back; ++k) {
    bool any = false;
    for (int j = 1; j <= 5; ++j) any = any || waiting(j);
    if (!any) break;
    int j = DrawBackSlot(p);
    while (!waiting(j)) j = DrawBackSlot(p);
    const BackPlace& place = kBackPlaces[k - 1];
    const double x = PlayOffense(p) == Side::Visitor ? c.LeftFoulLineX + place.wSide1 * w
                                                     : c.RightFoulLineX + place.wSide2 * w;
    const double from = place.from == 0 ? c.MidCourtY : place.from == 1 ? c.LaneTopY : c.LaneBottomY;
    c.DefenseTargetX[j] = Nearest(x);
    c.DefenseTargetY[j] = Nearest(from + place.h * h);
    placed[j] = true;
  }

  // One glide step a whole 300 twips of the longest way, at least 5.
  FullCourtAnimationState& a = Anim(p);
  a.MoveDistance = 0;
  auto longest = [&a](const CourtControl& label, double x, double y) {
    const double dx = x - label.Left, dy = y - label.Top;
    const auto d = static_cast<std::int32_t>(numtext::Int(std::sqrt(dx * dx + dy * dy)));
    if (d > a.MoveDistance) a.MoveDistance = d;
  };
  for (int j = 1; j <= 5; ++j) {
    longest(c.Olab[j], c.OffenseTargetX[j], c.OffenseTargetY[j]);
    longest(c.Dlab[j], c.DefenseTargetX[j], c.DefenseTargetY[j]);
  }
  a.MoveSteps = FastbreakGlideSteps(a.MoveDistance);

  // The holder blinks with the ball.
  const int holder = p.session.narration.FastbreakBallSlot;
  const bool hasHolder = ValidSlot(holder);
  if (hasHolder) {
    BallBesideHolder(p, holder);
    c.ZqBall.Visible = true;
    CourtControl& face = photos ? c.PlayerImage[holder] : c.Olab[holder];
    for (int blink = 1; blink <= 4; ++blink) {
      const bool show = !c.ZqBall.Visible;
      c.ZqBall.Visible = c.OlabShape[holder].Visible = face.Visible = show;
      screen.Repaint(p);
      Pause(p, screen, show ? 300 : 100);
      screen.Yield(p);
    }
  }

  // The glide.
  for (a.MoveStep = 1; a.MoveStep <= a.MoveSteps; ++a.MoveStep) {
    const double f = static_cast<double>(a.MoveStep) / a.MoveSteps;
    for (int j = 1; j <= 5; ++j) {
      Move(c.Olab[j], Nearest((1 - f) * a.OffenseStartX[j] + f * c.OffenseTargetX[j]),
           Nearest((1 - f) * a.OffenseStartY[j] + f * c.OffenseTargetY[j]));
      Move(c.Dlab[j], Nearest((1 - f) * a.DefenseStartX[j] + f * c.DefenseTargetX[j]),
           Nearest((1 - f) * a.DefenseStartY[j] + f * c.DefenseTargetY[j]));
      ZqGameDisplayFullCourt::CentreShapes(c, j);
      if (photos) {
        Move(c.PlayerImage[j], c.Olab[j].Left, c.Olab[j].Top);
        Move(c.PlayerImage[j + 5], c.Dlab[j].Left, c.Dlab[j].Top);
        c.PlayerImage[j + 5].Visible = true;
        BringToFront(p, c.PlayerImage[j + 5]);
        c.PlayerImage[j].Visible = true;
        BringToFront(p, c.PlayerImage[j]);
      }
      if (hasHolder) {
        BallBesideHolder(p, holder);
        BringToFront(p, c.ZqBall);
      }
    }
    screen.Repaint(p);
    Pause(p, screen, StepPauseMs(p, 3));
    screen.Yield(p);
  }
  for (int i = 1; i <= 10; ++i) {
    Pause(p, screen, 100);
    screen.Yield(p);
  }
}

int FastbreakGlideSteps(std::int32_t longestMove) {
  const int n = static_cast<int>(numtext::Int(longestMove / 300.0 + 0.5));
  return n < 5 ? 5 : n;
}

}  // namespace ZqVideoFullCourt
