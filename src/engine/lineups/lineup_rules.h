// The rules inside one lineup call: the removal rules, the fill of the empty slots and the
// corrections of the five, with the small player helpers they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/indexed_array.h"
#include "program/coach_draws.h"
#include "program/game_tables.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace lineups {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

// The sides the current lineup call recomputes.
inline SideRange NarrateSides(const LineupState& l) {
  return SidesFromTo(l.NarrateSideFrom, l.NarrateSideTo);
}
inline PlayerRecord& Rec(Program& p, Side side, int player) { return p.teamSlots.Player(side, player); }
inline int& Slot(GameState& g, Side side, int slot) { return g.OnCourt[side][Ix(slot)]; }
inline int Slot(const GameState& g, Side side, int slot) { return g.OnCourt[side][Ix(slot)]; }
inline double EnergyOf(const GameState& g, Side side, int player) { return g.Energy[side][Ix(player)]; }
// Read from the packed line in place, without copying the line.
inline int Fouls(Program& p, Side side, int player) {
  return Rec(p, side, player).Stats[kGameSet].PersonalFouls;
}
inline int Depth(Program& p, Side side, RosterPlace player, int pos) {
  return Rec(p, side, player.Number()).DepthRank[pos];
}
inline bool Fits(Program& p, Side side, RosterPlace player, int pos) {
  const PlayerRecord& r = Rec(p, side, player.Number());
  return r.PrimaryPosition == pos || r.SecondaryPosition == pos || r.SpotPosition == pos;
}
inline bool OnSide(Program& p, Side side, int player) {
  return Rec(p, side, player).TeamNumber == p.teamSlots.SlotTeam[side];
}
inline bool StandsOnCourt(const GameState& g, Side side, int player) {
  for (int j = 1; j <= 5; ++j) {
    if (Slot(g, side, j) == player) return true;
  }
  return false;
}
inline int MaxStint(const Program& p, Side side, int player) {
  return p.teamSlots.LineupPlayTarget[side][Ix(player)];
}
inline int MinRest(const Program& p, Side side, int player) {
  return p.teamSlots.LineupRestTarget[side][Ix(player)];
}
inline std::int32_t CourtStint(const FlowState& f, Side side, int player) {
  return f.StintCourtTime[side][Ix(player)];
}
inline std::int32_t BenchStint(const FlowState& f, Side side, int player) {
  return f.StintBenchTime[side][Ix(player)];
}
inline bool FreeThrowSituation(const GameState& g) { return IsFreeThrow(g.Situation); }
inline bool ComputerPlays(const GameState& g) { return g.ComputerPlaysUntil != StopPoint::None; }
inline int PeriodsPerGame(const Program& p) { return p.league.LeagueRules.PeriodsPerGame; }
inline int FullPeriod(const Program& p) { return p.league.LeagueRules.MinutesPerPeriod * 600; }
inline int FoulOutLimit(const Program& p) { return p.league.LeagueRules.DisqualificationLevel; }
// A player with `fouls` is out of the game under the limit (0: nobody fouls out).
inline bool FoulsReachLimit(int fouls, int limit) { return limit != 0 && fouls >= limit; }
inline bool FouledOut(Program& p, Side side, int player) {
  return FoulsReachLimit(Fouls(p, side, player), FoulOutLimit(p));
}
// The ball handler stands among the side's five.
inline bool HandlerOnCourt(const GameState& g, Side side) {
  return g.BallHandler > 0 && StandsOnCourt(g, side, g.BallHandler);
}
inline int Margin(const GameState& g) {
  const int m = g.Score[Side::Visitor] - g.Score[Side::Home];
  return m < 0 ? -m : m;
}

// A side's rows of the tables the lineup rules read by place, read by place without their checks: for
// a place already known to be one of 0..31 (a member of the side, or a court player checked with
// CheckedPlace).
struct SideRows {
  const PlayerRecord* records;  // place 0 first
  const double* energy;
  const std::int32_t *played, *courtStint, *benchStint;
  const std::int16_t *playTarget, *restTarget;
  const int *inactive, *injured;
};
inline SideRows RowsOf(Program& p, Side side) {
  const TeamSlot slot = side;
  const GameSession& s = p.session;
  return {&Rec(p, side, 0),
          s.game.Energy[side].begin(),
          s.game.PlayingTime[side].begin(),
          s.flow.StintCourtTime[side].begin(),
          s.flow.StintBenchTime[side].begin(),
          p.teamSlots.LineupPlayTarget[slot].data(),
          p.teamSlots.LineupRestTarget[slot].data(),
          p.teamSlots.PlayerInactive[slot].data(),
          s.possession.InjuredInGame[side].begin()};
}
// The place, which must be one of 0..31 as the place tables' checks require.
inline int CheckedPlace(int place) {
  if (!ByPlace<double>::Contains(place)) [[unlikely]]
    base::ThrowTableIndex(place, ByPlace<double>::kLower, ByPlace<double>::kUpper);
  return place;
}

// Personal fouls in this game at which a player counts as in foul trouble at this moment (99 = none).
int FoulTroubleLimit(const Program& p);
// Blowout and CrunchTime of the moment, from the score margin, the period and the clock.
void SetBlowoutAndCrunchTime(Program& p);

// Reads the roster places of both sides' players into LineupState::Members for the call.
void ReadMembers(Program& p);
// Removal rules for the sides of the pass.
void TakePlayersOff(Program& p);
// Fills the sides of the pass from `side` on; `resume` starts that side at the slot choice of a
// tired exchange instead of the rotation placement.
void FillSides(Program& p, Side side, bool resume);

}  // namespace lineups
