#include "gamescreen/court/marker_style.h"

#include <cstdint>

#include "base/index.h"
#include "gamescreen/court/court_common.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

namespace {

bool FullHeight(Situation s) { return court::JumpFamily(s) || court::FreeThrowFamily(s); }

void HalfCourtSizing(Program& p, double f) {
  CourtMarkersState& s = court::State(p);
  s.Olab[1].FontSize = p.gameDisplay.GameFontSize * 0.9 + (p.settings.QXsetup.PlayerFontSize[0] - 2);
  const double F = s.Olab[1].FontSize;
  for (int j = 1; j <= 5; ++j) {
    CourtControl &o = s.Olab[j], &d = s.Dlab[j], &os = s.OlabShape[j], &ds = s.DlabShape[j];
    os.Shape = 0;
    ds.Shape = os.Shape;
    court::BringToFront(s, o);
    court::BringToFront(s, d);
    o.FontSize = F;
    o.Height = F * 55 + 10;
    d.FontSize = F - 1;
    d.Height = s.Dlab[1].FontSize * 30;
    o.Width = numtext::Int(s.CourtPicture.Width * f) * 0.95;
    const double b = os.BorderWidth;
    d.Width = o.Width + b;
    os.Width = o.Width + b;
    os.Height = o.Height + b;
    o.BackStyle = d.BackStyle = 0;
    os.BackStyle = ds.BackStyle = 1;
    ds.Width = d.Width + ds.BorderWidth;
    ds.Height = d.Height + ds.BorderWidth;
  }
}

void FullCourtSizing(Program& p) {
  CourtMarkersState& s = court::State(p);
  const Situation sit = p.session.game.Situation;
  std::int32_t size = Nearest(p.gameDisplay.GameFontSize * 0.8 + (p.settings.QXsetup.PlayerFontSize[1] - 2));
  if (court::IconSetting(p) == 3) size = Nearest(size * 0.8);
  s.Olab[1].FontSize = size;
  const double F = s.Olab[1].FontSize;
  for (int j = 1; j <= 5; ++j) {
    CourtControl &o = s.Olab[j], &d = s.Dlab[j], &os = s.OlabShape[j], &ds = s.DlabShape[j];
    court::BringToFront(s, o);
    court::BringToFront(s, d);
    ds.BorderWidth = os.BorderWidth;
    os.BackStyle = 1;
    court::TakeIconStyle(p);
    const int style = court::IconStyle(p);
    if (style == 4) {
      os.Shape = 0;
      os.BackStyle = 0;
      o.Width = s.CourtWidth * 0.04;
      o.Height = o.Width * 1.5;
    } else if (style == 3) {
      os.Shape = 4;
      os.BackStyle = 1;
      o.Width = F * 40 * 0.9 * 4;
      o.Height = o.Width * 0.25 * 1.6;
    } else {
      os.Shape = 3;
      os.BackStyle = 1;
      o.Width = F * 40 * 0.9;
      o.Height = o.Width * 0.7;
      o.FontName = "Arial";
    }
    o.FontSize = F;
    o.BorderStyle = 0;
    o.BackStyle = 0;
    d.FontName = o.FontName;
    d.FontSize = style == 3 ? F - 1 : F;
    d.BorderStyle = o.BorderStyle;
    d.BackStyle = o.BackStyle;
    d.Width = o.Width;
    const bool half = style == 3 && !FullHeight(sit);
    d.Height = half ? o.Height / 2 : o.Height;
    ds.BackStyle = os.BackStyle;
    if (os.Shape == 3) {
      os.Width = o.Width * 1.35;
      os.Height = os.Width;
    } else {
      os.Width = o.Width;
      os.Height = o.Height;
    }
    ds.Shape = os.Shape;
    ds.Width = os.Width;
    ds.Height = half ? os.Height / 2 : os.Height;
    if (style == 4) {
      s.PlayerImage[j].Visible = true;
      s.PlayerImage[j + 5].Visible = true;
      o.Visible = false;
      d.Visible = false;
    }
  }
}

// The colours of one marker from team `side`'s colour set `set` (1 road, 2 home); the border is the
// team's third colour in both sets.
void Colour(const Program& p, Side side, int set, CourtControl& label, CourtControl& shape) {
  if (!court::ValidSide(side)) return;
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return;
  const TeamRecord& t = p.league.Teams[team];
  const std::int32_t fore = set == 1 ? t.RoadForeColor : t.HomeForeColor;
  const std::int32_t back = set == 1 ? t.RoadBackColor : t.HomeBackColor;
  label.ForeColor = fore;
  label.BackColor = back;
  shape.BackColor = back;
  shape.BorderColor = t.ThirdColor;
}

// The colour set of `side` by the "Icon Colors" setting: 0 by side (the visitor's road colours, the
// home team's home colours), 1 home colours, 2 road colours; 0 for any other setting.
int ColourSet(const Program& p, Side side) {
  switch (p.settings.QXsetup.IconColor) {
    case 0:
      return SideNumber(side);
    case 1: return 2;
    case 2: return 1;
    default: return 0;
  }
}

void Colours(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const bool jump = court::JumpFamily(g.Situation);
  for (int j = 1; j <= 5; ++j) {
    // At a jump ball the offense markers show the home side and the defense markers the visitors.
    const Side oside = jump ? Side::Home : g.OffenseSide, dside = jump ? Side::Visitor : g.DefenseSide;
    const int oset = ColourSet(p, oside), dset = ColourSet(p, dside);
    if (oset != 0) Colour(p, oside, oset, s.Olab[j], s.OlabShape[j]);
    if (dset != 0) Colour(p, dside, dset, s.Dlab[j], s.DlabShape[j]);
  }
}

void TagLook(Program& p) {
  CourtMarkersState& s = court::State(p);
  const int style = court::IconStyle(p);
  for (int j = 1; j <= 5; ++j) {
    CourtControl &tag = s.DefendedTag[j], &d = s.Dlab[j];
    if (court::HalfCourt(p)) {
      tag.Width = d.Width * 0.5;
      tag.FontSize = d.FontSize;
      tag.FontName = "Arial";
    } else if (court::FullCourt(p)) {
      if (style == 1 || style == 2) tag.Width = d.Width * 2;
      if (style == 3) tag.Width = d.Width * 0.5;
      if (style == 4) tag.Width = d.Width;
      tag.FontSize = d.FontSize * 0.8;
      tag.FontName = "Arial Narrow";
    }
  }
}

}  // namespace

double LabelWidthFraction(const Program& p) {
  if (p.settings.QXsetup.LockPlayerDisplayLocations != 0) return 0.2;
  switch (court::PhotoStep(p)) {
    case 0: case 1: return 0.21;
    case 2: return 0.18;
    case 3: return 0.16;
    case 4: return 0.13;
    default: return 0.2;
  }
}

void StyleMarkers(Program& p) {
  const double f = LabelWidthFraction(p);
  if (court::HalfCourt(p)) HalfCourtSizing(p, f);
  if (court::FullCourt(p)) FullCourtSizing(p);
  Colours(p);
  TagLook(p);
}

}  // namespace ZqGameDisplayCourtPlayers
