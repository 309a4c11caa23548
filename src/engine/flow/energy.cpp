#include <algorithm>

#include "base/numtext.h"
#include "engine/flow/clock.h"
#include "engine/flow/energy_rule.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"

namespace ZQclock {

using coach::Ix;

void UpdatePlayerEnergy(Program& p, Side side, int player) {
  detail::UpdateEnergy(p, side, Ix(player), coach::CourtSlotOf(p, side, player) != 0);
}

std::string ClockText(int c, bool displayTenths) {
  const int m = static_cast<int>(numtext::Int(c / 600.0));
  int s = static_cast<int>(numtext::Int((c - 600.0 * m) / 10));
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
  auto active = [&](Side side, int player) {
    return p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[Ix(SideNumber(side))] &&
           p.teamSlots.PlayerInactive[Ix(SideNumber(side))][Ix(player)] == 0;
  };
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      if (!active(side, player)) continue;
      if (coach::CourtSlotOf(p, side, player) != 0) {
        p.session.flow.StintCourtTime[side][Ix(player)] -= 150;
      } else {
        p.session.flow.StintBenchTime[side][Ix(player)] += 150;
      }
    }
  }
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      if (active(side, player)) ZQclock::UpdatePlayerEnergy(p, side, player);
    }
  }
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, 3);
}

}  // namespace ZQGAMETOOLS
