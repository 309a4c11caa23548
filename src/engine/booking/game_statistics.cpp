#include "engine/booking/game_statistics.h"

#include "base/numtext.h"
#include "engine/booking/milestones.h"
#include "engine/lineups/lineups.h"
#include "program/program.h"

namespace booking {

StatLine& GameLine(Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).Stats[kGameSet];
}

int GamePoints(Program& p, Side side, int player) { return GameLine(p, side, player).Points(); }

std::string ScoreText(int visitor, int home) {
  return numtext::Right("   " + numtext::Str(visitor), 3) + "-" + numtext::LTrim(numtext::Str(home));
}

namespace {

void AddPeriodScore(GameState& g, int points) {
  if (g.Period >= 0 && g.Period < GameState::kPeriods) {
    auto& period = g.PeriodScores[g.OffenseSide][static_cast<std::size_t>(g.Period)];
    period = static_cast<std::int16_t>(period + points);
  }
}

}  // namespace

void BookPoints(Program& p, int points) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side off = g.OffenseSide;
  const Side def = g.DefenseSide;
  // The side that led last before this basket; a tie keeps it.
  if (g.Score[Side::Visitor] > g.Score[Side::Home]) b.LeadingSide = Side::Visitor;
  if (g.Score[Side::Home] > g.Score[Side::Visitor]) b.LeadingSide = Side::Home;
  g.Score[off] = static_cast<std::int16_t>(g.Score[off] + points);
  BookRun(p, points);
  if (g.Score[off] > g.Score[def] && b.LeadingSide != off && g.Score[def] != 0) ++b.LeadChanges;
  if (g.Score[off] == g.Score[def]) ++b.TimesTied;
  for (int j = 1; j <= 5; ++j) {
    if (int player = g.OnCourt[off][j]; player > 0) {
      p.teamSlots.Player(off, player).CourtPoints += points;
      b.GamePlusMinus[off][player] = static_cast<std::int16_t>(b.GamePlusMinus[off][player] + points);
    }
    if (int player = g.OnCourt[def][j]; player > 0) {
      p.teamSlots.Player(def, player).CourtPoints -= points;
      b.GamePlusMinus[def][player] = static_cast<std::int16_t>(b.GamePlusMinus[def][player] - points);
    }
  }
  AddPeriodScore(g, points);
}

void BookScore(Program& p, int points) {
  GameState& g = p.session.game;
  g.Score[g.OffenseSide] = static_cast<std::int16_t>(g.Score[g.OffenseSide] + points);
  AddPeriodScore(g, points);
}

void BookRun(Program& p, int points) {
  BookingState& b = p.session.booking;
  const Side off = p.session.game.OffenseSide;
  if (b.RunSide == off) {
    b.RunPoints = static_cast<std::int16_t>(b.RunPoints + points);
  } else {
    b.RunSide = off;
    b.RunPoints = static_cast<std::int16_t>(points);
  }
}

bool PeriodUsedUp(const GameState& g) { return g.GameClock - g.PlayTimeUsed < 1; }

void FindScorerSlot(GameSession& s) {
  const GameState& g = s.game;
  for (int j = 1; j <= 5; ++j) {
    if (g.OnCourt[g.OffenseSide][j] == g.BallHandler) s.possession.BallHandlerSlot = j;
  }
}

void BookScorerPoints(Program& p, int points) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side off = g.OffenseSide;
  const int scorer = g.BallHandler;
  if (p.session.possession.BallHandlerSlot >= 1 && p.session.possession.BallHandlerSlot <= 5) {
    auto& slotPoints = b.PointsByCourtSlot[p.session.possession.BallHandlerSlot][off][scorer];
    slotPoints = static_cast<std::int16_t>(slotPoints + points);
  }
  b.DroughtTime[off] = 0;
  b.PeriodPoints[off][scorer] = static_cast<std::int16_t>(b.PeriodPoints[off][scorer] + points);
  p.teamSlots.Player(off, scorer).PeriodPoints(b.StatPeriod, kGameSet) += points;
}

void ClearGameBooking(Program& p) {
  BookingState& b = p.session.booking;
  const Situation lastSituation = b.LastSituation;
  b = BookingState{};
  b.LastSituation = lastSituation;

  p.session.log.EventLogCount = 0;
  p.session.log.ScoringPlayCount = 0;
  NarrationState& n = p.session.narration;
  n.NoShotToldAtEnd = 0;
  n.NoShotCalledByClock = 0;
  n.LateHoldBall = 0;
  n.CannotFoulSaid = 0;
  n.FlagrantNotes.clear();
  n.EjectionNotes.clear();
  for (auto& side : n.LastGameNoteTold) side.fill(0);
  p.session.game.FinalHorn = 0;
  // The first lineup change of the new game is narrated.
  ZQLOADLINEUPS::ClearNarrationStamp(p.session.lineups);
  for (Side side : kSides) {
    for (int place = 0; place < TeamSlots::kPlacesPerSlot; ++place) {
      PlayerRecord& player = p.teamSlots.Player(side, place);
      player.OpponentFieldGoalsAttempted[kGameSet] = 0;
      player.OpponentFieldGoalsMade[kGameSet] = 0;
    }
  }
}

void ChargePersonalFoul(Program& p, Side side, int player) {
  ++GameLine(p, side, player).PersonalFouls;
  if (player >= 1 && player < GameState::kPlaces) ++p.session.possession.PersonalFouls[side][player];
}

void BookRebound(Program& p) {
  GameState& g = p.session.game;
  if (g.Rebounder < 1 || g.Rebounder > 30 || !g.ReboundSide) return;
  const Side side = *g.ReboundSide;
  StatLine& line = GameLine(p, side, g.Rebounder);
  ++line.Rebounds;
  if (side == g.OffenseSide) ++line.OffensiveRebounds;
  ++p.session.booking.PeriodRebounds[side][g.Rebounder];
  ZQPLAYBYPLAY::BuildReboundsMilestoneLine(p);
}

}  // namespace booking
