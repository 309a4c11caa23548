#include "gamescreen/court/placement.h"

#include <cctype>

#include "engine/control/display_calls.h"
#include "engine/control/play_calls.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/court_geometry.h"
#include "gamescreen/court/defenders_ball.h"
#include "gamescreen/court/full_court_layouts.h"
#include "gamescreen/court/full_court_spots.h"
#include "gamescreen/court/glide.h"
#include "gamescreen/court/half_court_layouts.h"
#include "gamescreen/court/marker_style.h"
#include "gamescreen/court/pictures.h"
#include "program/roster_place.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

namespace {

int SetSpots(const Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Situation sit = g.Situation;
  if (sit == Situation::Fastbreak || court::FreeThrowFamily(sit)) return 0;
  const bool locked = p.settings.QXsetup.LockPlayerDisplayLocations == 1;
  int use = 0;
  if (court::DeadBallFamily(sit) || sit == Situation::Defense ||
      (sit == Situation::OffensiveRebound && locked))
    use = 1;
  if (court::HalfCourt(p)) {
    const int pressure = court::ValidSide(g.DefenseSide) ? g.DefensePressure[g.DefenseSide] : 0;
    // After a play that ended on a live ball (a miss or a steal: the booking's BackcourtStart, also
    // named LiveBallChange) and while the ball is brought up, the offense stands in its set spots.
    const bool liveBall = p.session.booking.BackcourtStart == 1 || p.session.flow.BackcourtPhase == 1;
    if (locked || liveBall || (ps.InboundSpot >= 1 && ps.InboundSpot <= 3) ||
        (ps.InboundSpot >= 4 && (pressure == 2 || pressure == 4)) || court::JumpFamily(sit))
      use = 1;
  }
  if (court::FullCourt(p) && ps.InboundSpot >= 1 && ps.InboundPhase == 1) use = 0;
  return use;
}

void FastbreakBanner(Program& p) {
  CourtMarkersState& s = court::State(p);
  CourtControl& b = s.FastbreakLabel;
  const GameState& g = p.session.game;
  if (g.Situation == Situation::Fastbreak && court::FullCourt(p)) {
    const ScreenLabel& prompt = p.session.screen.PlayLabel;
    b.ForeColor = prompt.ForeColor;
    b.BackColor = prompt.BackColor;
    court::Move(b, s.CourtPicture.Width / 2 - b.Width / 2, 40);
    const Side side = court::ValidSide(g.OffenseSide) ? g.OffenseSide : Side::Visitor;
    b.Caption = " " + court::PlainText(p.session.narration.SideName[side]) + " Fastbreak! ";
    b.Visible = true;
  } else {
    b.Visible = false;
  }
}

void FindBallHandlerSlot(Program& p) {
  const GameState& g = p.session.game;
  for (int j = 1; j <= 5; ++j) {
    if (court::OnCourt(p, g.OffenseSide, j) == g.BallHandler) ZQGAMECALLS::SetBallHandlerSlot(p, j);
  }
}

void FreeThrowButton(Program& p) {
  const GameState& g = p.session.game;
  const Situation sit = g.Situation;
  const bool chalkboard = p.gameDisplay.PbpPresenting == 1;
  if (court::FreeThrowFamily(sit)) {
    if (!chalkboard) FindBallHandlerSlot(p);
    const StatLine& real = court::Player(p, g.OffenseSide, g.BallHandler).Stats[1];
    const double pct = real.FreeThrowsAttempted >= 1
                           ? static_cast<double>(real.FreeThrowsMade) / real.FreeThrowsAttempted
                           : 0;
    p.session.screen.FreeThrowCommand.Caption =
        p.league.LeagueRules.HideRealStats == 1 ? "Free Throw" : "FT%   " + numtext::Format(pct, "#.000");
  } else if (sit == Situation::OffensiveRebound && !chalkboard) {
    FindBallHandlerSlot(p);
  }
}

void LabelVisibility(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const bool hide = court::FullCourt(p) && court::IconStyle(p) == 4;
  for (int j = 1; j <= 5; ++j) {
    bool o = !hide, d = !hide;
    if (!hide && g.Situation == Situation::Fastbreak) {
      o = court::At(p.session.coach.FastbreakOffense, g.OffenseSide, court::OnCourt(p, g.OffenseSide, j)) ==
          1;
      d = court::At(p.session.coach.FastbreakDefense, g.DefenseSide, court::OnCourt(p, g.DefenseSide, j)) ==
          1;
    }
    s.Olab[j].Visible = o;
    s.Dlab[j].Visible = d;
  }
}

void OffenseTargets(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  ZqGameDisplayFullCourt::ComputeCourtSpots(p);
  static constexpr int kSetCodes[] = {0, 305, 206, 203, 101, 104};
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, g.OffenseSide, j);
    if (!court::ValidSide(g.OffenseSide)) continue;
    if (s.UseSetSpots == 1) ZQGAMECALLS::SetCourtSpot(p, g.OffenseSide, RosterPlace{player}, kSetCodes[j]);
    const int code = g.CourtSpot[g.OffenseSide][player];
    // A code outside the spot table (none given yet) has no target.
    const bool known = code >= 0 && code < static_cast<int>(s.FullCourtSpotX.size());
    s.OffenseTargetX[j] = known ? s.FullCourtSpotX[code] : 0;
    s.OffenseTargetY[j] = known ? s.FullCourtSpotY[code] : 0;
  }
}

void BallVisibility(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const Situation sit = g.Situation;
  bool shown = true;
  if (sit == Situation::Fastbreak || court::DeadBallFamily(sit) || court::JumpPhase(sit)) {
    shown = false;
  } else if (!(court::FreeThrowFamily(sit) || sit == Situation::OffensiveRebound)) {
    const int length = p.league.LeagueRules.ShotClockSeconds;
    if (p.session.flow.BackcourtPhase == 1 || p.session.narration.BallBroughtUp == 1 ||
        (length > 0 && g.ShotClock == length * 10))
      shown = false;
  }
  if (PlayPromptUp(p)) shown = false;
  s.ZqBall.Visible = shown;
}

void DrawPicture(Program& p, int n, Side side, int slot) {
  ZqGameDisplayPlayerPix::ShowPlayerPictures(p, n, side, RosterPlace{court::OnCourt(p, side, slot)});
}

void Pictures(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const Situation sit = g.Situation;
  // Technical free throws keep the layout's single shooter.
  const bool technical = court::FreeThrowFamily(sit) && g.TechnicalFreeThrow == 1;
  if (court::HalfCourt(p) && sit != Situation::Fastbreak && !technical) {
    for (int j = 1; j <= 5; ++j) {
      s.Olab[j].Visible = true;
      s.Dlab[j].Visible = true;
    }
  }
  if (court::IconStyle(p) != 4) {
    for (int k = 6; k <= 10; ++k) s.PlayerImage[k].Visible = false;
  }
  if (court::JumpPhase(sit) || court::DeadBallFamily(sit)) {
    for (int n = 1; n <= 10; ++n) DrawPicture(p, n, n <= 5 ? Side::Visitor : Side::Home, n <= 5 ? n : n - 5);
    return;
  }
  for (int n = 1; n <= 5; ++n) DrawPicture(p, n, g.OffenseSide, n);
  if (court::FullCourt(p) && court::IconStyle(p) == 4) {
    for (int n = 6; n <= 10; ++n) DrawPicture(p, n, g.DefenseSide, n - 5);
  }
}

void InboundRoad(Program& p) {
  CourtMarkersState& s = court::State(p);
  ZqGameDisplayFullCourt::PlaceFullCourtInbound(p);
  ZqGameDisplayFullCourt::ArrangeMarkerZOrder(p);
  PlaceStatLabels(p);
  ZqGameDisplay::PlaceBallMarker(p);
  if (p.settings.QXsetup.PhotoSize[1] > 0 || court::IconStyle(p) == 4) {
    for (int n = 1; n <= 10; ++n) DrawPicture(p, n, n <= 5 ? Side::Visitor : Side::Home, n <= 5 ? n : n - 5);
  } else {
    for (auto& picture : s.PlayerImage) picture.Visible = false;
  }
  FitInboundShapes(p);
}

}  // namespace

bool PlayPromptUp(const Program& p) {
  const std::string& c = p.session.screen.PlayLabel.Caption;
  std::string tail = c.size() > 14 ? c.substr(c.size() - 14) : c;
  const auto b = tail.find_first_not_of(' ');
  const auto e = tail.find_last_not_of(' ');
  tail = b == std::string::npos ? std::string() : tail.substr(b, e - b + 1);
  for (char& ch : tail) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return tail == "SELECT A PLAY.";
}

void PlaceCourtMarkers(Program& p, const std::function<void()>& courtLayout) {
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  CourtMarkersState& s = court::State(p);
  if (g.ComputerPlaysUntil != StopPoint::None) return;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && p.settings.QXsetup.WatchComputerGames == 0)
    return;
  s.MarkersGliding = false;
  ZQGAMECALLS::KeepSidesApart(p);
  // A side outside 1..2 (no game set up) draws nothing.
  if (!court::ValidSide(g.OffenseSide)) return;
  court::TakeIconStyle(p);
  MeasureCourt(p);
  // The first placement measures the court as it stood before the screen's layout.
  if (p.gameDisplay.GameFontSize == 0 && courtLayout) courtLayout();
  const Situation sit = g.Situation;
  s.UseSetSpots = SetSpots(p);
  if (sit == Situation::Fastbreak) ZqGameDisplay::PlaceBallMarker(p);
  s.BallHalfWidth = Nearest(s.ZqBall.Width / 2);
  s.BallSizeWhole = false;
  FastbreakBanner(p);
  const bool full = court::FullCourt(p);
  if (full) {
    for (int j = 1; j <= 5; ++j) {
      s.Olab[j].Visible = false;
      s.Dlab[j].Visible = false;
    }
  }
  StyleMarkers(p);
  // The spot tables keep the label size measured with the court: a size the styling gives the labels
  // here reaches them at the next placement.
  CaptionMarkers(p);
  const bool jumpShortCut = court::JumpFamily(sit) && full;
  if (!jumpShortCut) {
    FillHalfCourtSpots(p);
    if (full) OffenseTargets(p);
    FreeThrowButton(p);
    LabelVisibility(p);
    if (p.gameDisplay.PbpPresenting != 1) {
      FindBallHandlerSlot(p);
      if (ps.BallHandlerSlot == 0) ZQGAMECALLS::SetBallHandlerSlot(p, 1);
    }
    if (court::FreeThrowFamily(sit)) {
      if (full)
        ZqGameDisplayFullCourt::PlaceFullCourtFreeThrow(p);
      else if (court::HalfCourt(p))
        ZqGameDisplay::PlaceFreeThrowMarkers(p);
    } else if (sit == Situation::Fastbreak) {
      if (full)
        ZqGameDisplayFullCourt::PlaceFullCourtFastbreak(p);
      else if (court::HalfCourt(p))
        ZqGameDisplay::PlaceFastbreakMarkers(p);
    } else {
      PlaceOffenseLabels(p);
    }
    s.MarkerWidth = Nearest(s.OlabShape[1].Width);
    s.MarkerHeight = Nearest(s.OlabShape[1].Height);
    if (full && s.UseSetSpots != 1 && ps.InboundSpot > 0 && g.FastMode == 0 && ps.InboundPhase == 1) {
      InboundRoad(p);
      return;
    }
    PlaceDefenders(p);
    if (sit == Situation::Fastbreak && court::HalfCourt(p)) PlaceFastbreakDefenders(p);
    BallVisibility(p);
  }
  if (full) {
    if (ps.InboundSpot > 0) s.ZqBall.Visible = true;
    if (PlayPromptUp(p)) s.ZqBall.Visible = false;
    if (court::JumpPhase(sit)) {
      ZqGameDisplayFullCourt::PlaceFullCourtJumpBall(p);
      court::Move(s.ZqBall, s.JumpBallX - s.BallHalfWidth, s.MidCourtY - s.BallHalfWidth);
      s.ZqBall.Visible = true;
    }
  }
  Pictures(p);
  ClosingStage(p);
}

}  // namespace ZqGameDisplayCourtPlayers
