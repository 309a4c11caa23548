#include "engine/control/display_calls.h"

#include <cstdint>

#include "base/index.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

namespace {

// Whether a play side holds one of the two sides (a side set from nothing holds neither).
bool IsGameSide(Side side) { return side == Side::Visitor || side == Side::Home; }

}  // namespace

void SetCourtIconStyle(Program& p, int style) { p.session.offenseSet.CourtIconStyle = style; }

void KeepSidesApart(Program& p) {
  GameState& g = p.session.game;
  if (g.OffenseSide == g.DefenseSide) g.DefenseSide = Side::Visitor;
  if (g.OffenseSide == g.DefenseSide) g.DefenseSide = Side::Home;
}

void RepairPlaySides(Program& p) {
  const GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  KeepSidesApart(p);
  if (!IsGameSide(b.PlayOffenseSide)) b.PlayOffenseSide = g.OffenseSide;
  if (!IsGameSide(b.PlayDefenseSide)) b.PlayDefenseSide = g.DefenseSide;
}

void FillPlayDefenseSide(Program& p) {
  BookingState& b = p.session.booking;
  if (!IsGameSide(b.PlayDefenseSide)) b.PlayDefenseSide = p.session.game.DefenseSide;
}

void PutOffenseSide(Program& p, Side side) { p.session.game.OffenseSide = side; }

void ClearCourtSpotsTaken(Program& p) { p.session.offenseSet.CourtSpotTaken.fill(0); }

void SetCourtSpot(Program& p, Side side, RosterPlace player, int code) {
  p.session.game.CourtSpot[side][player.Index()] = code;
}

void SetPlayBallHandlerSlot(Program& p, int slot) {
  p.session.booking.PlayBallHandlerSlot = static_cast<decltype(p.session.booking.PlayBallHandlerSlot)>(slot);
}

void SetHelpDefenderSlot(Program& p, int slot) {
  p.session.booking.HelpDefenderSlot = static_cast<decltype(p.session.booking.HelpDefenderSlot)>(slot);
}

void SetInboundSlots(Program& p, int inbounder, int receiver) {
  p.session.possession.InbounderSlot = inbounder;
  p.session.possession.InboundReceiverSlot = receiver;
}

void SetActiveMatchup(Program& p, Side side, int slot, int defenderSlot) {
  p.session.coach.ActiveMatchups[side][Ix(slot)] = defenderSlot;
}

void SetJumpBallPlayer(Program& p, Side side, int player) { p.session.flow.JumpBallPlayer[side] = player; }

void SetTipWinnerSide(Program& p, Side side) { p.session.flow.TipWinnerSide = side; }

void ClearShotBlocked(Program& p) { p.session.possession.ShotBlocked = false; }

void ResetInboundForDisplay(Program& p, bool timeout, bool periodStart) {
  const Situation s = p.session.game.Situation;
  PossessionState& ps = p.session.possession;
  ps.InboundPhase = 0;
  p.session.flow.BackcourtPhase = 0;
  if (s == Situation::OffensiveRebound || s == Situation::Fastbreak) ps.InboundSpot = 0;
  if (timeout && (ps.InboundSpot == 0 || ps.InboundSpot >= 3)) ps.InboundSpot = 2;
  if (periodStart) ps.InboundSpot = 4;
}

void ClearBackcourtStart(Program& p) { p.session.booking.BackcourtStart = 0; }

void SetBackcourtPhase(Program& p, int on) { p.session.flow.BackcourtPhase = on; }

void SetCurrentMonth(Program& p, int month) {
  p.session.game.CurrentMonth = static_cast<std::int16_t>(month);
}

void SetMilestoneLine(Program& p, const std::string& line) { p.session.booking.MilestoneLine = line; }

void SetSideTurnovers(Program& p, Side side, int turnovers) {
  p.session.booking.SideTurnovers[side] = static_cast<std::int16_t>(turnovers);
}

void ClearSubstitutionCall(Program& p) { p.session.lineups.SubstitutionCallText.clear(); }

}  // namespace ZQGAMECALLS
