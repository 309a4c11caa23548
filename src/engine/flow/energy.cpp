#include <algorithm>

#include "base/vb.h"
#include "engine/coach/coach_draws.h"
#include "engine/flow/clock.h"

namespace ZQclock {

using coach::Ix;

void UpdatePlayerEnergy(Program& p, int side, int player) {
  const std::size_t S = Ix(side), P = Ix(player);
  FlowState& f = p.flow;
  std::int32_t& court = f.StintCourtTime[S][P];
  std::int32_t& bench = f.StintBenchTime[S][P];
  const double c = court, t = p.teamSlots.MinutesTarget[S][P], b = bench, r = p.teamSlots.RestTarget[S][P];
  double energy = 100;
  if (c >= t + 30) {
    energy = std::clamp(vb::CLng(80 - (c - t + 30) / 60), 0, 79);
  } else if (c >= vb::CLng(0.1 * t)) {
    energy = std::clamp(vb::CLng(100 - 20 * (c - 0.1 * t) / ((t + 30) - 0.1 * t)), 80, 99);
  }
  if (coach::CourtSlotOf(p, side, player) == 0) {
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

std::string ClockText(int c, bool displayTenths) {
  const int m = static_cast<int>(vb::Int(c / 600.0));
  int s = static_cast<int>(vb::Int((c - 600.0 * m) / 10));
  const int d = c - 600 * m - 10 * s;
  if (!displayTenths && s == 0 && d > 0) s = 1;
  const std::string minutes = m < 1 ? "" : std::to_string(m) + ":";
  const std::string seconds = s == 0 ? "00" : s <= 9 ? "0" + std::to_string(s) : std::to_string(s);
  if (displayTenths) {
    std::string text = minutes + seconds;
    if (m < 2) text += "." + std::to_string(d);
    return text;
  }
  return m == 0 ? ":" + seconds : minutes + seconds;
}

}  // namespace ZQclock

namespace ZQGAMETOOLS {

using coach::Ix;

void ApplyTimeoutRest(Program& p) {
  auto active = [&](int side, int player) {
    return p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[Ix(side)] &&
           p.teamSlots.PlayerInactive[Ix(side)][Ix(player)] == 0;
  };
  for (int side = 1; side <= 2; ++side) {
    for (int player = 1; player <= 30; ++player) {
      if (!active(side, player)) continue;
      if (coach::CourtSlotOf(p, side, player) != 0) {
        p.flow.StintCourtTime[Ix(side)][Ix(player)] -= 150;
      } else {
        p.flow.StintBenchTime[Ix(side)][Ix(player)] += 150;
      }
    }
  }
  for (int side = 1; side <= 2; ++side) {
    for (int player = 1; player <= 30; ++player) {
      if (active(side, player)) ZQclock::UpdatePlayerEnergy(p, side, player);
    }
  }
  p.teamSlots.SlotIndex = 3;
}

}  // namespace ZQGAMETOOLS
