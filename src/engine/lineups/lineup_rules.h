// The rules inside one lineup call: the removal rules, the fill of the empty slots and the
// corrections of the five, with the small player helpers they share.
#pragma once

#include <string>
#include <string_view>

#include "engine/coach/coach_draws.h"
#include "program/program.h"

namespace lineups {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

inline PlayerRecord& Rec(Program& p, int side, int player) { return p.teamSlots.Player(side, player); }
inline int& Slot(Program& p, int side, int slot) { return p.session.game.OnCourt[Ix(side)][Ix(slot)]; }
inline double EnergyOf(const Program& p, int side, int player) {
  return p.session.game.Energy[Ix(side)][Ix(player)];
}
// Read from the packed line in place, without copying the line.
inline int Fouls(Program& p, int side, int player) {
  return Rec(p, side, player).Stats[kGameSet].PersonalFouls;
}
inline int Depth(Program& p, int side, int player, int pos) { return Rec(p, side, player).DepthRank[pos]; }
inline bool Fits(Program& p, int side, int player, int pos) {
  const PlayerRecord& r = Rec(p, side, player);
  return r.PrimaryPosition == pos || r.SecondaryPosition == pos || r.SpotPosition == pos;
}
inline bool OnSide(Program& p, int side, int player) {
  return Rec(p, side, player).TeamNumber == p.teamSlots.SlotTeam[Ix(side)];
}
inline bool StandsOnCourt(Program& p, int side, int player) {
  for (int j = 1; j <= 5; ++j) {
    if (Slot(p, side, j) == player) return true;
  }
  return false;
}
inline int MaxStint(const Program& p, int side, int player) {
  return p.teamSlots.LineupPlayTarget[Ix(side)][Ix(player)];
}
inline int MinRest(const Program& p, int side, int player) {
  return p.teamSlots.LineupRestTarget[Ix(side)][Ix(player)];
}
inline std::int32_t CourtStint(const Program& p, int side, int player) {
  return p.session.flow.StintCourtTime[Ix(side)][Ix(player)];
}
inline std::int32_t BenchStint(const Program& p, int side, int player) {
  return p.session.flow.StintBenchTime[Ix(side)][Ix(player)];
}
inline bool FreeThrowSituation(const Program& p) { return IsFreeThrow(p.session.game.Situation); }
inline bool ComputerPlays(const Program& p) { return p.session.game.ComputerPlaysUntil != StopPoint::None; }
inline int PeriodsPerGame(const Program& p) { return p.league.LeagueRules.PeriodsPerGame; }
inline int FullPeriod(const Program& p) { return p.league.LeagueRules.MinutesPerPeriod * 600; }
inline int FoulOutLimit(const Program& p) { return p.league.LeagueRules.DisqualificationLevel; }
// A player with `fouls` is out of the game under the limit (0: nobody fouls out).
inline bool FoulsReachLimit(int fouls, int limit) { return limit != 0 && fouls >= limit; }
inline bool FouledOut(Program& p, int side, int player) {
  return FoulsReachLimit(Fouls(p, side, player), FoulOutLimit(p));
}
// The ball handler stands among the side's five.
inline bool HandlerOnCourt(Program& p, int side) {
  return p.session.game.BallHandler > 0 && StandsOnCourt(p, side, p.session.game.BallHandler);
}
inline int Margin(const Program& p) {
  const int m = p.session.game.Score[1] - p.session.game.Score[2];
  return m < 0 ? -m : m;
}

// Personal fouls in this game at which a player counts as in foul trouble at this moment (99 = none).
int FoulTroubleLimit(const Program& p);
// Blowout and CrunchTime of the moment, from the score margin, the period and the clock.
void SetBlowoutAndCrunchTime(Program& p);

// Removal rules for the sides of the pass.
void TakePlayersOff(Program& p);
// Fills the sides of the pass from `side` on; `resume` starts that side at the slot choice of a
// tired exchange instead of the rotation placement.
void FillSides(Program& p, int side, bool resume);

}  // namespace lineups
