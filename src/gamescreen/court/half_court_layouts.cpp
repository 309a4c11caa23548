#include "gamescreen/court/half_court_layouts.h"

#include "gamescreen/court/court_common.h"

namespace ZqGameDisplay {

void PlaceFastbreakMarkers(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const double W = s.CourtPicture.Width, H = s.CourtPicture.Height;
  const double NLW = s.NameLabelWidth, NLH = s.NameLabelHeight;
  const int attackers = p.session.possession.FastbreakAttackers;
  // A player outside the break stands on the spot worked out last (the top-left corner before the
  // first attacker), his label hidden.
  double left = 0, top = 0;
  int n = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, g.OffenseSide, j);
    if (court::At(p.session.coach.FastbreakOffense, g.OffenseSide, player) == 1) {
      ++n;
      if (n == 1 || n == 4) left = W / 2 - NLW / 2;
      if (n == 2 || n == 5) left = W - 1.4 * NLW;
      if (n == 3) left = 0.4 * NLW;
      top = H - 1.6 * NLH;
      if ((n == 1 && attackers == 4) || (n == 2 && attackers == 5)) top -= 2.5 * NLH;
    }
    court::Move(s.Olab[j], left, top);
    court::Move(s.OlabShape[j], left - 1, top - 1);
  }
}

void PlaceFreeThrowMarkers(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const int shooter = court::ValidSlot(p.session.possession.BallHandlerSlot) ? p.session.possession.BallHandlerSlot : 1;
  const double IW = s.CourtImage.Width, IH = s.CourtImage.Height;
  const double NLW = s.NameLabelWidth, NLH = s.NameLabelHeight, CH = s.CourtHeight;
  const double XL = 2790.0 / 8115 * IW - NLW, XR = 5310.0 / 8115 * IW, YS = 3780.0 / 6435 * IH + 50;
  auto place = [&](int j, double left, double top) {
    court::Move(s.Olab[j], left, top);
    court::Move(s.OlabShape[j], left - 1, top - 1);
  };
  court::Move(s.Olab[shooter], IW / 2 - s.Olab[1].Width / 2, YS);
  int safety = 0;
  for (int j = 1; j <= 5 && safety == 0; ++j) {
    if (j != shooter) safety = j;
  }
  place(safety, s.CourtHalfWidth - NLW / 2, CH - 1.5 * NLH);
  int n = 0;
  for (int j = 5; j >= 1; --j) {
    if (j == shooter || j == safety) continue;
    ++n;
    if (n == 1) place(j, XR, 0.14 * CH + 0.7 * NLH);
    if (n == 2) place(j, XL, 0.14 * CH + 0.7 * NLH);
    if (n == 3) place(j, XR, 0.37 * CH + 0.7 * NLH);
  }
  court::Move(s.Dlab[1], s.CourtHalfWidth + 0.7 * NLW, CH - 2 * NLH);
  court::Move(s.Dlab[4], XL, 0.14 * CH);
  court::Move(s.Dlab[5], XR, 0.14 * CH);
  court::Move(s.Dlab[3], XL, 0.37 * CH);
  court::Move(s.Dlab[2], XR, 0.37 * CH);
  const bool technical = g.TechnicalFreeThrow == 1;
  for (int j = 1; j <= 5; ++j) {
    s.Olab[j].Visible = !technical || j == shooter;
    s.Dlab[j].Visible = !technical;
  }
}

}  // namespace ZqGameDisplay

namespace ZqGameDisplayCourtPlayers {

void PlaceFastbreakDefenders(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const double NLW = s.NameLabelWidth, CH = s.CourtHeight, C = s.CourtHalfWidth;
  int n = 0;
  for (int j = 1; j <= 5; ++j) {
    CourtControl& d = s.Dlab[j];
    d.Visible = false;
    const int player = court::OnCourt(p, g.DefenseSide, j);
    if (court::At(p.session.coach.FastbreakDefense, g.DefenseSide, player) != 1) continue;
    ++n;
    switch (n) {
      case 1: court::Move(d, C - 0.5 * NLW, 0.4 * CH + 3); break;
      case 2: court::Move(d, C - 1.5 * NLW, 0.5 * CH + 3); break;
      case 3: court::Move(d, C + 0.5 * NLW, 0.5 * CH + 3); break;
      case 4: court::Move(d, 200, 0.6 * CH + 3); break;
      default: court::Move(d, s.CourtWidth - NLW - 200, 0.6 * CH + 3); break;
    }
    d.Visible = true;
  }
}

}  // namespace ZqGameDisplayCourtPlayers
