// The energy rule of one player, shared by the clock's run-down and the timeout rest, inline so that
// the run-down, which applies it to every active player after every play step, does not call out.
#pragma once

#include <algorithm>
#include <cstddef>

#include "base/vb.h"
#include "program/program.h"

namespace ZQclock::detail {

// Whether the whole number c reaches CLng(y): away from the rounding band the answer needs no rounding,
// since CLng(y) lies within half a unit of y.
inline bool ReachesRounded(double c, double y) {
  if (c >= y + 1) return true;
  if (c <= y - 1) return false;
  return c >= vb::CLng(y);
}

// Recomputes the energy of the player at side index S, place P from his stint counters; `onCourt`
// tells whether he stands in one of the side's five court slots.
inline void UpdateEnergy(Program& p, std::size_t S, std::size_t P, bool onCourt) {
  std::int32_t& court = p.flow.StintCourtTime[S][P];
  std::int32_t& bench = p.flow.StintBenchTime[S][P];
  const double c = court, t = p.teamSlots.MinutesTarget[S][P], b = bench, r = p.teamSlots.RestTarget[S][P];
  double energy = 100;
  if (c >= t + 30) {
    energy = std::clamp(vb::CLng(80 - (c - t + 30) / 60), 0, 79);
  } else if (ReachesRounded(c, 0.1 * t)) {
    energy = std::clamp(vb::CLng(100 - 20 * (c - 0.1 * t) / ((t + 30) - 0.1 * t)), 80, 99);
  }
  if (!onCourt) {
    if (b >= r) {
      energy = 100;
      court = 0;
      bench = 0;
    } else if (b >= r - 900) {
      court -= 300;
    }
  }
  p.game.Energy[S][P] = std::clamp(energy, 0.0, 100.0);
  if (court < 0) court = 0;
  if (bench > 4800) bench = 4800;
}

}  // namespace ZQclock::detail
