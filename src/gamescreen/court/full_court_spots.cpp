#include "gamescreen/court/full_court_spots.h"

#include "gamescreen/court/court_common.h"

namespace ZqGameDisplayFullCourt {

using court::Nearest;

namespace {

constexpr int kThreeCodes[] = {301, 302, 303, 304, 305, 306, 307, 308, 309};
constexpr int kOutsideCodes[] = {201, 202, 203, 204, 205, 206, 207, 208};
constexpr int kInsideCodes[] = {101, 102, 103, 104};

struct Spots {
  CourtMarkersState& s;
  double imageHeight;
  int h;
  void Set(int code, double x, double y) {
    s.FullCourtSpotX[code] = Nearest(x);
    s.FullCourtSpotY[code] = Nearest(y);
  }
  void ShiftX(int code, double dx) { s.FullCourtSpotX[code] = Nearest(s.FullCourtSpotX[code] + dx); }
  // Across the long axis: x kept, y from the image's other edge.
  void Mirror(int code, int of) {
    s.FullCourtSpotX[code] = s.FullCourtSpotX[of];
    s.FullCourtSpotY[code] = Nearest(imageHeight - s.FullCourtSpotY[of] - h);
  }
  int X(int code) const { return s.FullCourtSpotX[code]; }
  int Y(int code) const { return s.FullCourtSpotY[code]; }
};

}  // namespace

void ComputeCourtSpots(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  court::TakeIconStyle(p);
  const bool large = court::IconStyle(p) == 3;
  s.NameLabelHeight = Nearest(s.Olab[1].Height);
  s.NameLabelWidth = Nearest(s.OlabShape[1].Width);
  Spots t{s, s.CourtImage.Height, s.NameLabelHeight};
  const double CW = s.CourtWidth, CH = s.CourtHeight, U = 0.025 * CW, h = s.NameLabelHeight;
  const double basket = s.LeftBasketX, foul = s.LeftFoulLineX, three = s.LeftPerimeterX, mid = s.MidCourtY;
  const double ow = s.Olab[1].Width;
  t.Set(301, basket - 0.005 * CW, s.BottomCornerY + 0.025 * CH - 0.5 * h);
  t.Set(302, 0.3 * basket + 0.7 * foul, t.Y(301));
  t.Set(303, three - 0.05 * CW, s.BottomCornerY - 0.075 * CW);
  if (large) {
    t.ShiftX(301, -0.25 * ow);
    t.ShiftX(302, -0.25 * ow);
  }
  t.Set(305, three + 0.005 * CW, mid - 0.5 * h);
  t.Set(304, 0.6 * t.X(303) + 0.4 * t.X(305) + 0.01 * CW, 0.6 * t.Y(303) + 0.4 * t.Y(305));
  t.Mirror(306, 304);
  t.Mirror(307, 303);
  t.Mirror(308, 302);
  t.Mirror(309, 301);
  t.Set(201, basket - 0.2 * U, 1.62 * mid);
  t.Set(202, 0.4 * basket + 0.6 * foul, 1.55 * mid);
  t.Set(203, foul + 0.35 * U, 1.35 * mid);
  t.Set(204, foul + 0.3 * U, mid - 0.5 * h);
  t.Set(205, foul + 1.7 * U, mid - 0.5 * h);
  if (large) {
    for (int code : {201, 202, 203}) t.ShiftX(code, -0.25 * ow);
  }
  t.Mirror(206, 203);
  t.Mirror(207, 202);
  t.Mirror(208, 201);
  t.Set(101, basket + 0.1 * U, 1.25 * mid);
  t.Set(102, 0.4 * basket + 0.6 * foul, 1.2 * mid);
  if (large) {
    t.ShiftX(101, -0.5 * ow);
    t.ShiftX(102, -0.25 * ow);
  }
  t.Mirror(103, 102);
  t.Mirror(104, 101);
  // Side 2 attacks the right basket: the layout turned through the picture's centre.
  if (p.session.game.OffenseSide == Side::Home) {
    s.NameLabelWidth = Nearest(1.05 * ow);
    const double iw = s.CourtImage.Width, ih = s.CourtImage.Height;
    auto turnX = [&](int code) { s.FullCourtSpotX[code] = Nearest(iw - s.FullCourtSpotX[code] - s.NameLabelWidth); };
    auto turnY = [&](int code) { s.FullCourtSpotY[code] = Nearest(ih - s.FullCourtSpotY[code] - s.NameLabelHeight); };
    for (int c : kThreeCodes) turnX(c);
    for (int c : kOutsideCodes) turnX(c);
    for (int c : kInsideCodes) turnX(c);
    for (int c : kThreeCodes) turnY(c);
    for (int c : kOutsideCodes) turnY(c);
    for (int c : kInsideCodes) turnY(c);
  }
  const double bottom = s.CourtPicture.Height - 40;
  for (int c : kThreeCodes) {
    if (s.FullCourtSpotY[c] < 40) s.FullCourtSpotY[c] = 40;
    if (s.FullCourtSpotY[c] > bottom) s.FullCourtSpotY[c] = Nearest(bottom);
  }
}

void ComputeDefenderSpots(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  const auto& taken = p.session.offenseSet.CourtSpotTaken;
  auto isTaken = [&](int code) { return taken[code] == 1; };
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, off, j);
    const int c = court::At(g.CourtSpot, off, player);
    double X = s.OffenseTargetX[j], Y = s.OffenseTargetY[j];
    court::TakeIconStyle(p);
    const int style = court::IconStyle(p);
    const double W = s.OlabShape[1].Width, H = s.OlabShape[1].Height;
    const double LH = s.Olab[1].Height, DH = s.Dlab[1].Height;
    if (style == 3 || style == 4) Y = Y + LH / 2 - DH / 2;
    std::int32_t lx = Nearest(X), ly = Nearest(Y);
    const double sg = off == Side::Home ? -1 : 1;
    if (style == 3) {
      ly = Y < LH + s.MidCourtY ? Nearest(Y + LH) : Nearest(Y - 2 * DH);
      double f = 0;
      switch (c) {
        case 102: f = isTaken(101) ? 0 : -0.1; break;
        case 103: f = isTaken(104) ? 0 : -0.1; break;
        case 202: case 207: f = -0.2; break;
        case 203: case 206: case 303: case 307: f = -0.3; break;
        case 302: case 308: f = -0.1; break;
        case 304: case 305: case 306: f = -0.4; break;
        default: break;
      }
      if (off == Side::Home) f = -f;
      lx = Nearest(lx + W * f);
      if ((c == 203 && isTaken(102)) || (c == 206 && isTaken(103))) lx = Nearest(X);
      const bool beside = c == 204 || c == 205 || (c == 305 && !isTaken(204) && !isTaken(205));
      if (beside) {
        lx = Nearest(off == Side::Home ? X + 1.1 * W : X - 1.1 * W);
        ly = Nearest(Y);
      }
    } else {
      double dx = 0, dy = 0;  // in shape widths and heights, toward the basket
      switch (c) {
        case 101: case 201: case 301: dy = -1.1 * H; break;
        case 104: case 208: case 309: dy = 1.1 * H; break;
        case 102: case 303: dx = -0.9 * W; dy = -0.7 * H; break;
        case 103: case 307: dx = -0.9 * W; dy = 0.7 * H; break;
        case 202: dx = -0.6 * W; dy = -0.9 * H; break;
        case 207: dx = -0.6 * W; dy = 0.9 * H; break;
        case 203: dx = -1.0 * W; dy = -0.6 * H; break;
        case 206: dx = -1.0 * W; dy = 0.5 * H; break;
        case 204: case 205: case 305: dx = -1.2 * W; break;
        case 302: dx = -0.7 * W; dy = -0.9 * W; break;
        case 308: dx = -0.7 * W; dy = 0.9 * W; break;
        case 304: dx = -1.1 * W; dy = -0.4 * H; break;
        case 306: dx = -1.1 * W; dy = 0.4 * H; break;
        default: break;
      }
      lx = Nearest(X + dx * sg);
      ly = Nearest(Y + dy * sg);
    }
    s.DefenseTargetX[j] = lx;
    s.DefenseTargetY[j] = ly;
  }
}

void ArrangeMarkerZOrder(Program& p) {
  CourtMarkersState& s = court::State(p);
  auto front = [&](CourtControl& c) { court::BringToFront(s, c); };
  for (int k = 6; k <= 10; ++k) front(s.PlayerImage[k]);
  for (int j = 1; j <= 5; ++j) {
    front(s.DlabShape[j]);
    front(s.Dlab[j]);
  }
  for (int j = 1; j <= 5; ++j) {
    front(s.OlabShape[j]);
    front(s.Olab[j]);
  }
  for (int k = 1; k <= 5; ++k) front(s.PlayerImage[k]);
  for (int j = 1; j <= 5; ++j) front(s.DefendedTag[j]);
  if (court::IconStyle(p) == 4) {
    for (int j = 1; j <= 5; ++j) {
      s.Olab[j].Visible = false;
      s.Dlab[j].Visible = false;
    }
    for (int j = 1; j <= 5; ++j) {
      front(s.PlayerImage[j + 5]);
      front(s.DlabShape[j]);
    }
    for (int j = 1; j <= 5; ++j) {
      front(s.PlayerImage[j]);
      front(s.OlabShape[j]);
    }
  }
  front(s.ZqBall);
}

void CentreShapes(CourtMarkersState& s, int j) {
  const CourtControl &o = s.Olab[j], &d = s.Dlab[j];
  court::Move(s.OlabShape[j], o.Left + o.Width / 2 - s.MarkerWidth * 0.5, o.Top + o.Height / 2 - s.MarkerHeight * 0.5);
  court::Move(s.DlabShape[j], d.Left + d.Width / 2 - s.MarkerWidth * 0.5,
              d.Top + d.Height / 2 - s.DlabShape[j].Height * 0.5);
}

}  // namespace ZqGameDisplayFullCourt
