// The defence closing out on the ball handler on the chalkboard: the fouling defender steps to one
// side of the ball handler's marker, the help defender is given a spot on another side (his marker
// stays), and the other defenders shift a little around their places; the moves are shown in steps.
#include <cmath>

#include "engine/control/display_calls.h"
#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/playbyplay/pbp_screen.h"

namespace ZqVideoFullCourt {

using namespace detail;

namespace {

// The ball handler's marker and the standard marker sizes the spots are measured with.
struct Around {
  double BL, BT, BW;  // the ball handler's marker shape: Left, Top, Width
  double W1o, H1o;    // the first offense shape
  double W1d, H1d;    // the first defence shape
  double courtWidth;
  bool large;      // the Name (Large Icon) and Photo styles
  bool rightSide;  // the side letter beside the marker is "R" (side 2 on offense), else "L"
};

// How far along the ball handler's marker a defender above or below it stands: up to a fifth of the
// marker's width, toward the defender's own side, halved at random or when he is already close.
double Offset(Program& p, const Around& m, const CourtControl& shape) {
  const double r = Fraction(p);
  double offset = 0.2 * r * m.BW;
  if (shape.Left > m.BL) offset = -offset;
  const int halve = RN(p, 3);
  if (halve == 1 || std::abs(shape.Left - m.BL) <= m.W1d) offset /= 2;
  return offset;
}

// The side of the ball handler's marker a defender takes. With large icons he comes over the top or
// from below, unless he stands more than one to two marker widths off to the side; with the smaller
// icons he comes from the side, unless he stands two and a half to four marker widths above or below
// it (one and a half to three, one time in five). A help defender with large icons who would stand on
// the side of a marker near an end line comes over the top or from below after all.
char ChooseSide(Program& p, const Around& m, const CourtControl& shape, bool help) {
  const char level = shape.Top < m.BT ? 'T' : 'B';
  const char beside = m.rightSide ? 'R' : 'L';
  if (m.large) {
    const double r = Fraction(p);
    if (std::abs(shape.Left - m.BL) <= (1 + r) * m.W1o) return level;
    const double room = 0.07 * m.courtWidth;
    if (help && ((beside == 'L' && m.BL < room) || (beside == 'R' && m.BL > m.courtWidth - room)))
      return level;
    return beside;
  }
  const double near = 1.5 + 1.5 * Fraction(p);
  const double far = 2.5 + 1.5 * Fraction(p);
  const int close = RN(p, 5);
  const double dy = std::abs(shape.Top - m.BT);
  return dy > far * m.W1o || (close == 1 && dy > near * m.W1o) ? level : beside;
}

// The defender's spot (the Left and Top of his label) on side `side` of the ball handler's marker.
void SideSpot(Program& p, const Around& m, char side, double offset, int j) {
  CourtMarkersState& c = Court(p);
  if (side == 'L' || side == 'R') {
    const double r1 = Fraction(p), r2 = Fraction(p);
    c.DefenseTargetX[j] = Nearest(side == 'L' ? m.BL - m.W1d : m.BL + m.W1o);
    c.DefenseTargetY[j] = Nearest(m.BT + m.H1o * r1 / 2 - m.H1o * r2 / 2);
  } else {
    c.DefenseTargetX[j] = Nearest(m.BL + offset);
    c.DefenseTargetY[j] = Nearest(side == 'T' ? m.BT - m.H1d : m.BT + m.H1o);
  }
}

}  // namespace

void AnimateDefenderToBall(Program& p, ZQshowPBP::PbpScreen& screen) {
  if (!ValidSlot(p.session.possession.BallHandlerSlot)) return;
  const int handler = p.session.booking.PlayBallHandlerSlot;
  if (!ValidSlot(handler)) return;  // (a) a slot outside 1..5 would index past the markers
  CourtMarkersState& c = Court(p);
  FullCourtAnimationState& a = Anim(p);
  const GameState& g = p.session.game;
  const BookingState& b = p.session.booking;
  const CoachState& coach = p.session.coach;
  const Side defense = b.PlayDefenseSide;
  const int foulerSlot = p.session.offenseSet.FoulerSlot;
  const int blocker = coach.ShotBlockerSlot;
  const int style = p.session.offenseSet.CourtIconStyle;

  const CourtControl& marker = c.OlabShape[handler];
  const Around m{marker.Left,
                 marker.Top,
                 marker.Width,
                 c.OlabShape[1].Width,
                 c.OlabShape[1].Height,
                 c.DlabShape[1].Width,
                 c.DlabShape[1].Height,
                 c.CourtPicture.Width,
                 style == 3 || style == 4,
                 g.OffenseSide == Side::Home};

  IndexedArray<bool, 1, 5> moving{};
  for (int j = 1; j <= 5; ++j) {
    const CourtControl& shape = c.DlabShape[j];
    const int player = court::OnCourt(p, defense, j);
    // The fouling defender steps beside the ball handler.
    if (player == g.Fouler && j == foulerSlot && foulerSlot > 0 && g.Fouler > 0 && g.FoulerSide == defense) {
      const double offset = Offset(p, m, shape);
      a.FoulerApproachSide = ChooseSide(p, m, shape, false);
      SideSpot(p, m, a.FoulerApproachSide, offset, j);
      moving[j] = true;
    }
    // No help on a steal or a block, nor on a fast break while a defender up to the helper's slot is
    // not back.
    if (g.PlayResult == PlayResult::Steal || p.session.possession.ShotBlocked)
      ZQGAMECALLS::SetHelpDefenderSlot(p, 0);
    if (b.PlaySituation == Situation::Fastbreak && court::At(coach.FastbreakDefense, defense, player) != 1)
      ZQGAMECALLS::SetHelpDefenderSlot(p, 0);
    const bool rebounds = j == coach.RebounderSlot &&
                          (g.ReboundSide ? *g.ReboundSide != b.PlayOffenseSide : g.NoReboundFollows);
    if (b.HelpDefenderSlot > 0 && j == b.HelpDefenderSlot && j != foulerSlot && j != blocker && !rebounds) {
      const double offset = Offset(p, m, shape);
      char side = ChooseSide(p, m, shape, true);
      if (side == a.FoulerApproachSide) {
        if (side == 'L' || side == 'R') {
          side = 'T';
          if (RN(p, 2) == 1) side = 'B';
        } else {
          side = shape.Left > m.BL ? 'R' : 'L';
        }
      }
      a.HelpApproachSide = side;
      SideSpot(p, m, side, offset, j);
      // Out of his reach he stays where he is.
      const CourtControl& label = c.Dlab[j];
      if (std::abs(c.DefenseTargetX[j] - label.Left) > 0.1 * c.CourtPicture.Width ||
          std::abs(c.DefenseTargetY[j] - label.Top) > 0.15 * c.CourtPicture.Height) {
        c.DefenseTargetX[j] = Nearest(label.Left);
        c.DefenseTargetY[j] = Nearest(label.Top);
      }
    }
    // The others shift a little around their own places, unless the drive or the shot's rebound
    // places picked them to follow or to drift (DefenseMoves and OffenseMoves, also named
    // DefenderStepMarkA and DefenderStepMarkB).
    if (j != foulerSlot && j != b.HelpDefenderSlot && a.DefenseMoves[j] != 1 && a.OffenseMoves[j] != 1 &&
        j != coach.StealerSlot && j != blocker) {
      const double r1 = Fraction(p), r2 = Fraction(p), r3 = Fraction(p), r4 = Fraction(p);
      c.DefenseTargetX[j] = Nearest(shape.Left + 0.2 * shape.Width * r1 - 0.2 * shape.Width * r2);
      c.DefenseTargetY[j] = Nearest(shape.Top + 0.5 * shape.Height * r3 - 0.5 * shape.Height * r4);
      moving[j] = true;
    }
  }

  // As many steps as the longest move has whole 100 twips.
  int n = 0;
  for (int j = 1; j <= 5; ++j) {
    if (!moving[j]) continue;
    const double dx = c.DefenseTargetX[j] - c.Dlab[j].Left, dy = c.DefenseTargetY[j] - c.Dlab[j].Top;
    const int steps = Nearest(std::sqrt(dx * dx + dy * dy)) / 100;
    if (steps > n) n = steps;
  }
  if (n <= 0 && foulerSlot > 0) return;
  const int pause = p.settings.QXsetup.ChalkboardSpeed * 6;
  for (int k = 1; k <= n; ++k) {
    const double t = static_cast<double>(k) / n;
    for (int j = 1; j <= 5; ++j) {
      if (!moving[j]) continue;
      CourtControl& label = c.Dlab[j];
      // Each step covers the fraction k / N of the way left; the last lands on the spot exactly.
      if (k == n) {
        Move(label, c.DefenseTargetX[j], c.DefenseTargetY[j]);
      } else {
        Move(label, label.Left + t * (c.DefenseTargetX[j] - label.Left),
             label.Top + t * (c.DefenseTargetY[j] - label.Top));
      }
      c.MarkerHeight = Nearest(c.OlabShape[1].Height);
      Move(c.DlabShape[j], label.Left + label.Width / 2 - c.MarkerWidth * 0.5,
           label.Top + label.Height / 2 - c.DlabShape[j].Height * 0.5);
      if (style == 4) {
        Move(c.PlayerImage[j], c.Olab[j].Left, c.Olab[j].Top);
        Move(c.PlayerImage[j + 5], label.Left, label.Top);
      }
    }
    screen.Repaint(p);
    if (n > 1 && k != n) Pause(p, screen, pause);
  }
  SaveMarkerPlaces(p);
}

}  // namespace ZqVideoFullCourt
