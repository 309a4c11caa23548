#include "gamescreen/court/defenders_ball.h"

#include <cmath>
#include <cstdint>

#include "engine/control/display_calls.h"
#include "engine/control/play_calls.h"
#include "engine/flow/game_loop.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"

namespace ZqGameDisplayCourtPlayers {

using court::Nearest;

double CoverageLift(int level) {
  switch (level) {
    case 1:
      return 1.9;
    case 2:
      return 1.5;
    case 4:
      return 0.1;
    case 5:
    case 6:
      return 0;
    default:
      return 1;
  }
}

void PlaceDefenders(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Situation sit = g.Situation;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (!court::ValidSide(off) || !court::ValidSide(def)) return;
  if (court::FreeThrowFamily(sit)) ZQSETPLAYBOX::MatchFreeThrowDefenders(p);
  const auto& matchups = p.session.coach.ActiveMatchups[def];
  const bool noLift =
      sit == Situation::OffensiveRebound || court::DeadBallFamily(sit) || court::JumpPhase(sit);
  const bool fixedLayout = court::FreeThrowFamily(sit) || sit == Situation::Fastbreak;
  const int type = g.DefenseType[def];
  // Every entry outside 1..5 that the step reaches becomes the slot's own number before anything reads
  // it. Off the half court the defence labels' target pass of the first slot that gets that far ends
  // the step, so later slots are not reached.
  const bool endsAtSlot1 = !court::HalfCourt(p) && !fixedLayout && type >= 0 && type <= 99;
  for (int j = 1; j <= (endsAtSlot1 ? 1 : 5); ++j) {
    if (!court::ValidSlot(matchups[j])) ZQGAMECALLS::SetActiveMatchup(p, def, j, j);
  }
  if (fixedLayout || type < 0 || type > 99) return;
  if (court::HalfCourt(p)) {
    for (int j = 1; j <= 5; ++j) {
      const int a = matchups[j];
      const int player = court::OnCourt(p, off, a);
      double lift = 0.25 * s.Dlab[1].Height;
      // A shot option outside 1..3 counts as normal coverage.
      int level = 3;
      const int option = court::At(g.ShotOption, off, player);
      if (option == 1) level = court::At(ps.CoverageInside, off, player);
      if (option == 2) level = court::At(ps.CoverageOutside, off, player);
      if (option == 3) level = court::At(ps.CoverageThree, off, player);
      lift *= CoverageLift(level);
      if (noLift) lift = 0;
      const int guard = court::OnCourt(p, def, a);
      for (int k = 1; k <= 5; ++k) {
        if (court::OnCourt(p, def, k) != guard) continue;
        court::Move(s.Dlab[k], s.Olab[k].Left, s.OlabShape[k].Top - s.DlabShape[k].Height - lift + 30);
      }
    }
  }
  ZqGameDisplayFullCourt::ComputeDefenderSpots(p);
}

}  // namespace ZqGameDisplayCourtPlayers

namespace ZqGameDisplay {

using court::Nearest;

void PlaceBallMarker(Program& p) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Situation sit = g.Situation;
  const Side off = g.OffenseSide;
  s.BallSpotX.fill(0);
  s.BallSpotY.fill(0);
  if (ps.InboundSpot > 0 && ps.InboundPhase == 1) ZQGAMECALLS::SetBallHandlerSlot(p, ps.InbounderSlot);
  const bool full = court::FullCourt(p);
  if (full && (sit == Situation::Fastbreak || g.OffenseCall == OffenseCall::Fastbreak))
    s.ZqBall.Visible = false;
  const double B = s.BallHalfWidth;
  for (int j = 1; j <= 5; ++j) {
    s.MarkerWidth = Nearest(s.OlabShape[1].Width);
    const std::int32_t cx = Nearest(s.OlabShape[j].Left + s.MarkerWidth * 0.5);
    const std::int32_t cy = Nearest(s.OlabShape[j].Top + s.MarkerHeight * 0.5);
    const std::int32_t bx = off == Side::Home ? s.RightBasketX : s.LeftBasketX;
    const double sx = off == Side::Home ? 1 : -1;
    const double sy = cy > s.MidCourtY ? -1 : 1;
    const double dx = std::abs(cx - bx), dy = std::abs(cy - s.MidCourtY);
    double sum = dx + dy;
    if (sum < 1) sum = 1;
    const double ox = (dx / sum) * (s.MarkerWidth * 0.5 + B * 0.5) * sx - (B + 0.5);
    const double oy = 1.1 * (dy / sum) * (s.MarkerHeight * 0.5 + B * 0.5) * sy - (B + 0.5);
    s.BallSpotX[j] = Nearest(cx + ox);
    s.BallSpotY[j] = Nearest(cy + oy);
    const int player = court::OnCourt(p, off, j);
    if (sit == Situation::Offense && court::At(g.CourtSpot, off, player) == 305) {
      const double half = s.OlabShape[1].Width / 2;
      s.BallSpotX[j] = Nearest(off == Side::Home ? cx + half - 0.4 * B : cx - half + 0.4 * B);
    }
  }
  for (int j = 1; j <= 5; ++j) {
    court::BringToFront(s, s.OlabShape[j]);
    court::BringToFront(s, s.Olab[j]);
  }
  court::BringToFront(s, s.ZqBall);
  // A slot outside 1..5 (a host's value or no ball handler) puts the ball nowhere.
  s.BallMarkerSlot = ps.BallHandlerSlot;
  const int S = court::ValidSlot(ps.BallHandlerSlot) ? ps.BallHandlerSlot : 0;
  if (sit == Situation::Fastbreak) {
    if (full) s.ZqBall.Visible = false;
    return;
  }
  if (court::JumpPhase(sit)) return;
  if (court::FreeThrowFamily(sit)) {
    if (S == 0) return;
    if (court::HalfCourt(p)) {
      court::Move(s.ZqBall, s.Olab[S].Left + s.Olab[S].Width / 2 - 0.4 * B, s.Olab[S].Top - 0.4 * B);
    } else if (full) {
      const double left =
          off == Side::Visitor ? s.OlabShape[S].Left - B : s.OlabShape[S].Left + s.MarkerWidth;
      court::Move(s.ZqBall, left, s.OlabShape[S].Top + s.MarkerHeight * 0.5 - B);
    }
    return;
  }
  if (full) {
    court::Move(s.ZqBall, s.BallSpotX[S], s.BallSpotY[S]);
    return;
  }
  if (!court::HalfCourt(p)) return;
  int slot = S;
  if (court::JumpFamily(sit)) {
    ZQGAMECALLS::SetBallHandlerSlot(p, 5);
    slot = 5;
  }
  if (slot == 0) return;
  const int player = court::OnCourt(p, off, slot);
  const bool right = (slot == 2 || slot == 5) && court::At(g.ShotOption, off, player) == 3;
  const CourtControl& o = s.Olab[slot];
  const double left = right ? o.Left + o.Width - 0.4 * B : o.Left - 0.4 * B;
  court::Move(s.ZqBall, left, o.Top - 0.4 * B);
}

}  // namespace ZqGameDisplay
