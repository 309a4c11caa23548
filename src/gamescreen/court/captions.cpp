#include "gamescreen/court/captions.h"

#include "base/index.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"
#include "teams/team_left.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

namespace {

std::string Trim(std::string t) {
  const auto b = t.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = t.find_last_not_of(' ');
  return t.substr(b, e - b + 1);
}
std::string Name(const FixedText<15>& f) { return court::PlainText(f.trimmed()); }
// The length of a text in letters (an accented letter is one).
int Letters(const std::string& t) { return static_cast<int>(numtext::CharCount(t)); }
std::string Clamped(int v) { return std::to_string(v > 10 ? 10 : v); }

// Points of a statistics line: two for every field goal, one more for each three and free throw.
int Points(const StatLine& l) { return 2 * l.FieldGoalsMade + l.FreeThrowsMade + l.ThreesMade; }

std::string Average(int total, int games) {
  return Trim(numtext::Format(games > 0 ? static_cast<double>(total) / games : 0.0, "#0.0"));
}

// The offensive name text: position, name and number as far as the room allows.
std::string OffenseName(const Program& p, const PlayerRecord& r, int slot) {
  std::string t = Name(r.ShortName);
  const int room = 16 - (court::FullCourt(p) ? 2 : 0) - court::FontStep(p) - court::PhotoStep(p);
  if (Letters(t) <= room) t = p.settings.PositionAbbrev[slot] + "-" + t;
  const std::string u = UsableNumber(r);
  if (Letters(t) <= room && !u.empty()) t += "-" + u;
  return t;
}

// The icon text of the Position, Initials and Uniform # styles; empty for the other styles.
std::string IconText(const Program& p, const PlayerRecord& r, int style, int slot) {
  if (style == 0) return p.settings.PositionAbbrev[slot];
  if (style == 1) return Initials(r);
  if (style != 2) return {};
  const std::string u = IconNumber(r);
  if (!u.empty()) return u;
  switch (court::IconBackup(p)) {
    case 0: return p.settings.PositionAbbrev[slot];
    case 1: return Initials(r);
    default: return Trim(court::PlainText(r.UniformNumber.str()));
  }
}

std::string Word(int level) {
  switch (level) {
    case 1: return "Off";
    case 2: return "Loose";
    case 4: return "Tight";
    case 5: return "Deny";
    case 6: return "Foul";
    default: return {};
  }
}

void CoverageTag(Program& p, int j) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Situation sit = g.Situation;
  const Side off = g.OffenseSide;
  bool shown = false;
  std::string text;
  if (!(court::FreeThrowFamily(sit) || sit == Situation::Fastbreak || sit == Situation::OffensiveRebound)) {
    const int player = court::OnCourt(p, off, j);
    const int option = court::At(g.ShotOption, off, player);
    std::string w;
    int doubled = 0;
    if (option == 1) {
      w = Word(court::At(ps.CoverageInside, off, player));
      doubled = court::At(ps.DoubleTeamInside, off, player);
    } else if (option == 2) {
      w = Word(court::At(ps.CoverageOutside, off, player));
      doubled = court::At(ps.DoubleTeamOutside, off, player);
    } else if (option == 3) {
      w = Word(court::At(ps.CoverageThree, off, player));
      doubled = court::At(ps.DoubleTeamThree, off, player);
    }
    if (player == g.BallHandler && doubled == 1) w = "DOUBLED!";
    if (!w.empty()) {
      shown = true;
      text = " " + w + " ";
    }
  }
  if (court::DeadBallFamily(sit) || court::JumpFamily(sit) || p.settings.QXsetup.DefensivePositioning == 0)
    shown = false;
  CourtControl& tag = s.DefendedTag[j];
  if (!shown) {
    tag.Visible = false;
    return;
  }
  const CourtControl& d = s.Dlab[j];
  tag.AutoSize = true;
  tag.Height = 0.8 * d.Height;
  tag.FontSize = d.FontSize - 1;
  if (court::HalfCourt(p)) tag.FontName = "Arial";
  if (court::FullCourt(p)) tag.FontName = "Arial Narrow";
  PlaceTag(p, j);
  court::BringToFront(s, tag);
  tag.Caption = text;
  tag.Width = court::TextWidth(text, tag.FontSize);
  tag.Visible = true;
}

// The place of the full-court name label of offense slot j beside or around its shape.
void PlaceNameLabel(Program& p, int j, RosterPlace player) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const CourtControl& S = s.OlabShape[j];
  CourtControl& N = s.OStatLabel[j];
  const Side off = g.OffenseSide;
  const int c = court::At(g.CourtSpot, off, player.Number());
  const auto& taken = p.session.offenseSet.CourtSpotTaken;
  double left = S.Left + S.Width / 2 - N.Width / 2;
  double top = S.Top - N.Height;
  const double aboveOrBelow = S.Top < s.MidCourtY ? S.Top - N.Height : S.Top + S.Height;
  bool beside = c == 205 || (c >= 300 && c <= 399);
  if (c <= 199) top = aboveOrBelow;
  if (c >= 200 && c <= 299 && c != 205) {
    top = aboveOrBelow;
    switch (c) {
      case 201: beside = taken[202] == 0; break;
      case 202: beside = taken[303] == 0; break;
      case 203: beside = taken[304] == 0; break;
      case 204: beside = taken[305] == 0 && taken[205] == 0; break;
      case 206: beside = taken[306] == 0; break;
      case 207: beside = taken[307] == 0; break;
      case 208: beside = taken[207] == 0; break;
      default: break;
    }
  }
  if (beside) {
    left = off == Side::Visitor ? S.Left + S.Width : S.Left - N.Width;
    top = S.Top + S.Height / 2 - N.Height / 2;
    if (c == 301 || c == 309) top = S.Top + S.Height - N.Height;
    if (c == 302 || c == 308) top = S.Top;
  }
  court::Move(N, left, Nearest(top));
}

}  // namespace

std::string Capped(int v) { return v > 10 ? "10+" : std::to_string(v); }

std::string OffenseRatingText(int stored) { return Capped(Nearest(stored / 10.0)); }

std::string UsableNumber(const PlayerRecord& r) {
  const std::string u = Trim(court::PlainText(r.UniformNumber.str()));
  if (u.empty()) return {};
  if (u == "0" || u == "00" || numtext::Val(u) > 0) return u;
  return {};
}

std::string IconNumber(const PlayerRecord& r) {
  const std::string u = Trim(court::PlainText(r.UniformNumber.str()));
  if (u == "0" || u == "00" || numtext::Val(u) != 0) return u;
  return {};
}

std::string Initials(const PlayerRecord& r) {
  const std::string f = court::PlainText(r.FirstName.str()), l = court::PlainText(r.LastName.str());
  return (f.empty() ? " " : numtext::Left(f, 1)) + (l.empty() ? " " : numtext::Left(l, 1));
}

std::string BuildMarkerStatText(Program& p, RosterPlace place, int slot) {
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Side off = g.OffenseSide;
  const PlayerRecord& r = court::Player(p, off, place.Number());
  const Situation sit = g.Situation;
  std::string t;
  switch (p.settings.QXsetup.CourtPlayerData) {
    case 0: {
      const std::string o = OffenseRatingText(r.OffenseRating);
      if (court::JumpPhase(sit)) {
      } else if (sit == Situation::Fastbreak) {
        t = "Fastbreak-" + std::to_string(r.FastbreakRating);
      } else if (sit == Situation::OffensiveRebound) {
        if (slot == ps.BallHandlerSlot) {
          if (ps.ReboundState == 1) t = "Inside-" + std::to_string(r.InsideRating);
          if (ps.ReboundState == 2) t = "Outside-" + std::to_string(r.OutsideRating);
          if (ps.ReboundState == 3) t = "Three-" + std::to_string(r.ThreeRating);
        } else {
          t = "Off-" + o + "  ";
        }
      } else if (court::FreeThrowFamily(sit)) {
        t = "Reb-" + std::to_string(r.OffReboundRating);
      } else {
        t = "Off " + o + "   ";
        const int option = court::At(g.ShotOption, off, place.Number());
        if (option == 1) t += "In " + Capped(r.InsideRating);
        if (option == 2) t += "Out " + Capped(r.OutsideRating);
        if (option == 3) t += "3PT " + Capped(r.ThreeRating);
      }
      break;
    }
    case 1:
    case 2: {
      const StatLine& l = r.Stats[p.settings.QXsetup.CourtPlayerData];
      const int games = l.Games;
      t = "Avg " + Average(Points(l), games) + "  R " + Average(l.Rebounds, games) + " A " +
          Average(l.Assists, games) + " ";
      break;
    }
    case 3: {
      const StatLine& l = r.Stats[3];
      if (Points(l) > 0) t += "Pts " + std::to_string(Points(l)) + " ";
      if (l.Rebounds > 0) t += "Reb " + std::to_string(l.Rebounds) + " ";
      const int limit = 14 - court::FontStep(p);
      auto add = [&](const char* label, int n) {
        if (static_cast<int>(t.size()) < limit && n > 0) t += label + std::to_string(n) + "  ";
      };
      add("Ast ", l.Assists);
      add("Pf ", l.PersonalFouls);
      add("St ", l.Steals);
      add("Bk ", l.BlockedShots);
      break;
    }
    default: break;
  }
  t = Trim(t);
  if (p.league.LeagueRules.HideRealStats == 1) t.clear();
  return t;
}

void CaptionMarkers(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const bool full = court::FullCourt(p);
  for (int j = 1; j <= 5; ++j) {
    // The offense player.
    const int player = court::OnCourt(p, g.OffenseSide, j);
    const PlayerRecord& r = court::Player(p, g.OffenseSide, player);
    const std::string name = OffenseName(p, r, j);
    s.MarkerStatText = BuildMarkerStatText(p, RosterPlace{player}, j);
    std::string caption = name + "\r" + s.MarkerStatText;
    if (full) {
      court::TakeIconStyle(p);
      const int style = court::IconStyle(p);
      if (style <= 2) {
        caption = IconText(p, r, style, j);
      } else if (style == 3) {
        const std::string last = Name(r.LastName);
        caption = last + "\r" + s.MarkerStatText;
        s.Olab[j].FontName = Letters(last) >= 11 ? "Arial Narrow" : "Arial";
      } else {
        caption = name;
      }
    }
    s.Olab[j].Caption = full ? Trim(caption) : caption;
    s.Olab[j].Bold = true;

    // The defender who guards slot j.
    ZQLOADTEAM::LeaveCurrentTeam(p,
                                 court::ValidSide(g.DefenseSide) ? p.teamSlots.SlotTeam[g.DefenseSide] : 0);
    const int defender = court::OnCourt(p, g.DefenseSide, court::Matchup(p, j));
    const PlayerRecord& d = court::Player(p, g.DefenseSide, defender);
    const std::string number = UsableNumber(d);
    const std::string dname = (number.empty() ? "" : number + "-") + numtext::Left(Name(d.ShortName), 11);
    std::string m;
    if (p.league.LeagueRules.HideRealStats != 1) {
      m = court::FreeThrowFamily(g.Situation)
              ? "Reb-" + Capped(d.DefReboundRating)
              : Clamped(d.ManDefense) + "/" + Clamped(d.InsideDefense);
    }
    s.MarkerStatText = m;
    std::string dc = dname + "  " + m;
    if (full) {
      court::TakeIconStyle(p);
      const int style = court::IconStyle(p);
      if (style <= 2) dc = IconText(p, d, style, j);
      else if (style == 3) dc = Name(d.ShortName) + " " + m;
      else dc = dname;
      s.Dlab[j].FontName = Letters(dc) >= 11 ? "Arial Narrow" : "Arial";
    }
    s.Dlab[j].Caption = dc;

    CoverageTag(p, j);
  }
}

void PlaceTag(Program& p, int j) {
  CourtMarkersState& s = court::State(p);
  CourtControl& tag = s.DefendedTag[j];
  const CourtControl& d = s.Dlab[j];
  const double left = d.Left + d.Width * 0.5 - tag.Width * 0.5;
  if (court::HalfCourt(p)) court::Move(tag, left, d.Top - tag.Height * 0.9);
  if (court::FullCourt(p)) court::Move(tag, left, d.Top + d.Height * 0.8);
}

void HideStatLabels(Program& p) {
  CourtMarkersState& s = court::State(p);
  for (int j = 1; j <= 5; ++j) {
    s.OStatLabel[j].Visible = false;
    s.DStatLabel[j].Visible = false;
  }
}

void PlaceStatLabels(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const bool jump = court::JumpFamily(g.Situation);
  if (jump) HideStatLabels(p);
  if (!court::FullCourt(p) || court::IconStyle(p) == 3) return;
  for (int j = 1; j <= 5; ++j) {
    const Side side = jump ? Side::Visitor : g.OffenseSide;
    const int player = court::OnCourt(p, side, j);
    CourtControl& n = s.OStatLabel[j];
    n.Caption = Name(court::Player(p, side, player).ShortName);
    n.FontSize = s.Olab[1].FontSize * 0.8;
    n.Width = court::TextWidth(n.Caption, n.FontSize);
    n.Height = court::TextHeight(n.FontSize);
    if (g.Situation == Situation::Offense) {
      PlaceNameLabel(p, j, RosterPlace{player});
      n.Visible = true;
      court::BringToFront(s, n);
    }
  }
  ZqGameDisplayFullCourt::ArrangeMarkerZOrder(p);
}

}  // namespace ZqGameDisplayCourtPlayers
