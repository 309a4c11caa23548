#include "gamescreen/court/glide.h"

#include <cmath>

#include "gamescreen/court/captions.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/defenders_ball.h"
#include "gamescreen/court/full_court_spots.h"
#include "gamescreen/court/pictures.h"
#include "program/roster_place.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

namespace {

void PhotosOnLabels(Program& p, int j) {
  if (court::IconStyle(p) != 4) return;
  CourtMarkersState& s = court::State(p);
  court::Move(s.PlayerImage[j], s.Olab[j].Left, s.Olab[j].Top);
  court::Move(s.PlayerImage[j + 5], s.Dlab[j].Left, s.Dlab[j].Top);
}

void PlaceSlot(Program& p, int j) {
  CourtMarkersState& s = court::State(p);
  court::Move(s.Olab[j], s.OffenseTargetX[j], s.OffenseTargetY[j]);
  court::Move(s.Dlab[j], s.DefenseTargetX[j], s.DefenseTargetY[j]);
  ZqGameDisplayFullCourt::CentreShapes(s, j);
  PhotosOnLabels(p, j);
}

void PlaceExactly(Program& p) {
  CourtMarkersState& s = court::State(p);
  s.MarkerHeight = Nearest(s.OlabShape[1].Height);
  for (int j = 1; j <= 5; ++j) PlaceSlot(p, j);
}

// Steps 6 to 10.
void FinishStage(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const bool offense = g.Situation == Situation::Offense;
  if (court::FullCourt(p) && offense) {
    for (int j = 1; j <= 5; ++j) {
      // A target short of the court's edge means the targets are not set: the placement ends here.
      if (s.OffenseTargetX[j] < 100) return;
      PlaceSlot(p, j);
      ZqGameDisplayPlayerPix::ShowPlayerPictures(p, j, g.OffenseSide,
                                                 RosterPlace{court::OnCourt(p, g.OffenseSide, j)});
    }
  }
  PlaceStatLabels(p);
  if (offense) {
    for (int j = 1; j <= 5; ++j) {
      PlaceTag(p, j);
      court::BringToFront(s, s.DefendedTag[j]);
      if (s.TagsRecorded) s.DefendedTag[j].Visible = s.SavedTagVisible[j];
    }
  }
  ZqGameDisplay::PlaceBallMarker(p);
  if (g.Situation != Situation::Fastbreak) s.ZqBall.Visible = true;
  court::BringToFront(s, s.MouseOverPicture);
  ZqGameDisplayFullCourt::ArrangeMarkerZOrder(p);
}

double Distance(const CourtControl& c, double x, double y) {
  return std::sqrt((x - c.Left) * (x - c.Left) + (y - c.Top) * (y - c.Top));
}

// One move of label `c` by `f` of what remains to (x, y).
void Step(CourtMarkersState& s, CourtControl& c, double x, double y, double f) {
  s.MorphDeltaX = x - c.Left;
  s.MorphDeltaY = y - c.Top;
  s.MorphDistance = Nearest(s.MorphDistance + std::abs(s.MorphDeltaX) + std::abs(s.MorphDeltaY));
  court::Move(c, c.Left + f * s.MorphDeltaX, c.Top + f * s.MorphDeltaY);
}

}  // namespace

int GlideStepCount(double distance) {
  const int c = Nearest(distance) / 100;
  return c > 3 ? c : 3;
}

void ClosingStage(Program& p) {
  CourtMarkersState& s = court::State(p);
  const Situation sit = p.session.game.Situation;
  s.TagsRecorded = false;
  s.MarkersGliding = false;
  if (court::HalfCourt(p)) {
    for (int j = 1; j <= 5; ++j) {
      court::Move(s.OlabShape[j], s.Olab[j].Left - s.OlabShape[j].BorderWidth / 2,
                  s.Olab[j].Top - s.OlabShape[j].BorderWidth / 2);
      court::Move(s.DlabShape[j], s.Dlab[j].Left - s.DlabShape[j].BorderWidth / 2,
                  s.Dlab[j].Top - s.DlabShape[j].BorderWidth / 2);
    }
  }
  const bool move = court::FullCourt(p) && s.OffenseTargetX[1] > 0 && s.DefenseTargetX[1] > 0 &&
                    sit != Situation::Fastbreak && !court::FreeThrowFamily(sit) && !court::JumpFamily(sit);
  if (move) {
    for (int j = 1; j <= 5; ++j) s.SavedTagVisible[j] = s.DefendedTag[j].Visible;
    s.TagsRecorded = true;
    if (p.session.playCall.MorphMarkers == 1) {  // the offense's set-up changed by a call: glide
      HideStatLabels(p);
      HidePlayerImages(p);
      for (int j = 1; j <= 5; ++j) s.DefendedTag[j].Visible = false;
      s.ZqBall.Visible = false;
      s.MorphStepLength = 100;
      double longest = 0;
      for (int j = 1; j <= 5; ++j) {
        longest = std::max(longest, Distance(s.Olab[j], s.OffenseTargetX[j], s.OffenseTargetY[j]));
        longest = std::max(longest, Distance(s.Dlab[j], s.DefenseTargetX[j], s.DefenseTargetY[j]));
      }
      s.GlideSteps = GlideStepCount(longest);
      s.GlideStep = 0;
      s.MorphDistance = 0;
      s.MarkersGliding = true;
      return;
    }
    PlaceExactly(p);
  }
  FinishStage(p);
}

int AdvanceGlide(Program& p) {
  CourtMarkersState& s = court::State(p);
  if (!s.MarkersGliding) return -1;
  const int k = ++s.GlideStep, N = s.GlideSteps;
  const double f = static_cast<double>(k) / N;
  for (int j = 1; j <= 5; ++j) {
    Step(s, s.Olab[j], s.OffenseTargetX[j], s.OffenseTargetY[j], f);
    Step(s, s.Dlab[j], s.DefenseTargetX[j], s.DefenseTargetY[j], f);
    s.MarkerHeight = Nearest(s.OlabShape[1].Height);
    ZqGameDisplayFullCourt::CentreShapes(s, j);
    PhotosOnLabels(p, j);
  }
  if (k < N) {
    const bool pause = s.MorphDistance > 10 && N > 1;
    return pause ? p.settings.QXsetup.ChalkboardMorphSpeed * 25 : -1;
  }
  s.MarkersGliding = false;
  PlaceExactly(p);
  FinishStage(p);
  return -1;
}

void FinishGlide(Program& p) {
  while (court::State(p).MarkersGliding) AdvanceGlide(p);
}

}  // namespace ZqGameDisplayCourtPlayers
