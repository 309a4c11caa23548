// The energy rule of one player, shared by the clock's run-down and the timeout rest, inline so that
// the run-down, which applies it to every active player after every play step, does not call out.
#pragma once

#include <algorithm>
#include <cstddef>

#include "base/numtext.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQclock::detail {

// Whether the whole number c reaches CLng(y): away from the rounding band the answer needs no rounding,
// since CLng(y) lies within half a unit of y.
inline bool ReachesRounded(double c, double y) {
  if (c >= y + 1) return true;
  if (c <= y - 1) return false;
  return c >= numtext::CLng(y);
}

// Recomputes the energy of the player of `side` at `place` from his stint counters; `onCourt`
// tells whether he stands in one of the side's five court slots. A bench player whose rest has
// reached his rest target is fresh whatever his court time says: his counters restart at once.
inline void UpdateEnergy(Program& p, Side side, RosterPlace place, bool onCourt) {
  const std::size_t P = place.Index();
  std::int32_t& court = p.session.flow.StintCourtTime[side][P];
  std::int32_t& bench = p.session.flow.StintBenchTime[side][P];
  const TeamSlot slot = side;  // the side's team slot
  const int t = p.teamSlots.MinutesTarget[slot][P], r = p.teamSlots.RestTarget[slot][P];
  if (!onCourt) {
    if (bench >= r) {
      p.session.game.Energy[side][P] = 100;
      court = 0;
      bench = 0;
      return;
    }
    // Most of the bench have no court time left: below a tenth of a target of a second or more their
    // energy is 100 and the court counter stays at 0; only the rest is capped. The usual case of every
    // step, answered without the rule's arithmetic.
    if (court == 0 && t >= 10) {
      p.session.game.Energy[side][P] = 100;
      if (bench > 4800) bench = 4800;
      return;
    }
  }
  // The counters and targets are whole numbers: the comparisons without a fraction need no doubles.
  double energy = 100;
  if (court >= t + 30) {
    energy = std::clamp(numtext::CLng(80 - (court - t + 30) / 60.0), 0, 79);
  } else if (ReachesRounded(court, 0.1 * t)) {
    const double c = court;
    energy = std::clamp(numtext::CLng(100 - 20 * (c - 0.1 * t) / ((t + 30) - 0.1 * t)), 80, 99);
  }
  if (!onCourt && bench >= r - 900) court -= 300;
  p.session.game.Energy[side][P] = energy;
  if (court < 0) court = 0;
  if (bench > 4800) bench = 4800;
}

}  // namespace ZQclock::detail
