#include "gamescreen/court/court_geometry.h"

#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

void MeasureCourt(Program& p) {
  CourtMarkersState& s = court::State(p);
  court::TakeIconStyle(p);
  const double pw = s.CourtPicture.Width, ph = s.CourtPicture.Height;
  s.CourtHalfWidth = Nearest(pw * 0.5);
  s.CourtWidth = Nearest(pw);
  s.CourtHeight = Nearest(ph);
  s.NameLabelHeight = Nearest(s.Olab[1].Height);
  s.NameLabelWidth = Nearest(s.Olab[1].Width);
  const double W = s.CourtWidth, H = s.CourtHeight;
  s.LeftBaselineX = Nearest(6.0 / 106 * W);
  s.RightBaselineX = Nearest(100.0 / 106 * W);
  s.LeftBasketX = Nearest(10.0 / 106 * W);
  s.RightBasketX = Nearest(96.0 / 106 * W);
  s.TopSidelineY = Nearest(3.0 / 56 * H);
  s.BottomSidelineY = Nearest(53.0 / 56 * H);
  s.LeftFoulLineX = Nearest(25.0 / 106 * W);
  s.RightFoulLineX = Nearest(81.0 / 106 * W);
  s.MidCourtX = Nearest(W * 0.5);
  s.MidCourtY = Nearest(H * 0.5);
  s.LaneTopY = Nearest(s.MidCourtY - 6.0 / 56 * H);
  s.LaneBottomY = Nearest(s.MidCourtY + 6.0 / 56 * H);
  s.LeftPerimeterX = Nearest(36.0 / 106 * W);
  s.RightPerimeterX = Nearest(70.0 / 106 * W);
  s.TopCornerY = Nearest(4.5 / 56 * H);
  s.BottomCornerY = Nearest(51.5 / 56 * H);
}

void FillHalfCourtSpots(Program& p) {
  CourtMarkersState& s = court::State(p);
  for (auto& row : s.HalfCourtSpotX) row.fill(0);
  for (auto& row : s.HalfCourtSpotY) row.fill(0);
  s.FullCourtSpotX.fill(0);
  s.FullCourtSpotY.fill(0);
  if (!court::HalfCourt(p)) return;
  auto& X = s.HalfCourtSpotX;
  auto& Y = s.HalfCourtSpotY;
  const double W = s.CourtWidth, H = s.CourtHeight, C = s.CourtHalfWidth;
  const double LW = s.NameLabelWidth, LH = s.NameLabelHeight;
  const int B = s.BallHalfWidth;
  X[1][3] = Nearest(C - LW / 2);
  Y[1][3] = s.CourtHeight - s.NameLabelHeight - 350;
  X[1][1] = X[1][2] = X[1][3];
  Y[1][1] = Nearest(0.6 * H - LH - 200);
  Y[1][2] = Nearest(0.8 * H - LH - 200);
  X[2][1] = Nearest(0.3 * LW + C);
  Y[2][1] = Nearest(0.1 * H + 3.1 * LH + 40);
  X[2][2] = Nearest(W - 1.5 * LW);
  Y[2][2] = Nearest(0.75 * H - LH);
  X[2][3] = s.CourtWidth - s.NameLabelWidth - B;
  Y[2][3] = Nearest(0.88 * H - LH);
  X[3][1] = Nearest(C - 1.3 * LW);
  Y[3][1] = Nearest(0.1 * H + 2.9 * LH + 40);
  X[3][2] = Nearest(0.7 * LW);
  Y[3][2] = Nearest(0.65 * H - LH);
  X[3][3] = B;
  Y[3][3] = Y[2][3];
  X[4][1] = Nearest(C - 1.35 * LW);
  Y[4][1] = Nearest(0.1 * H + 1.05 * LH + 40);
  X[4][3] = B;
  X[4][2] = Nearest((X[4][1] + X[4][3]) / 2.0);
  Y[4][2] = Y[4][3] = Y[4][1];
  X[5][1] = Nearest(0.35 * LW + C);
  Y[5][1] = Nearest(0.1 * H + 1.05 * LH + 40);
  X[5][3] = s.CourtWidth - s.NameLabelWidth - B;
  X[5][2] = Nearest((X[5][1] + X[5][3]) / 2.0);
  Y[5][2] = Y[5][3] = Y[5][1];
  // Without a three-point line the point's outside spot is his deepest one.
  if (p.league.LeagueRules.ThreePointShot != 1) Y[1][2] = Y[1][3];
}

void PlaceOffenseLabels(Program& p) {
  const GameState& g = p.session.game;
  const Situation sit = g.Situation;
  if (court::FreeThrowFamily(sit) || sit == Situation::Fastbreak) return;
  CourtMarkersState& s = court::State(p);
  const Side off = g.OffenseSide;
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, off, j);
    int b = court::At(g.ShotOption, off, player);
    if (s.UseSetSpots == 1) b = j == 1 ? 3 : j <= 3 ? 2 : 1;
    if (sit == Situation::OffensiveRebound && j == p.session.possession.BallHandlerSlot)
      b = p.session.possession.ReboundState;
    double shift = 0;
    if (p.session.flow.BackcourtPhase == 1 && j <= 2)
      shift = (off == Side::Visitor ? 0.33 : -0.33) * s.CourtWidth;
    // A range outside 1..3 (no shot option yet, or a rebound that is not put back) is the deepest spot.
    if (b < 1 || b > 3) b = 3;
    if (court::HalfCourt(p)) {
      court::Move(s.Olab[j], s.HalfCourtSpotX[j][b] + shift, s.HalfCourtSpotY[j][b]);
      court::Move(s.OlabShape[j], s.Olab[j].Left - s.OlabShape[j].BorderWidth / 2,
                  s.Olab[j].Top - s.OlabShape[j].BorderWidth / 2);
    }
  }
}

void FitInboundShapes(Program& p) {
  CourtMarkersState& s = court::State(p);
  const bool photo = court::IconStyle(p) == 4;
  for (int j = 1; j <= 5; ++j) {
    CourtControl &o = s.Olab[j], &d = s.Dlab[j], &os = s.OlabShape[j], &ds = s.DlabShape[j];
    if (photo) {
      os.Width = o.Width;
      os.Height = o.Height;
      ds.Width = d.Width;
      ds.Height = d.Height;
      court::Move(s.PlayerImage[j], o.Left, o.Top);
      court::Move(s.PlayerImage[j + 5], d.Left, d.Top);
    }
    ZqGameDisplayFullCourt::CentreShapes(s, j);
  }
}

}  // namespace ZqGameDisplayCourtPlayers
