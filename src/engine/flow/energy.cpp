#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/flow/clock.h"
#include "engine/flow/energy_rule.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"
#include "program/roster_place.h"

namespace ZQclock {

void UpdatePlayerEnergy(Program& p, Side side, int player) {
  detail::UpdateEnergy(p, side, RosterPlace{player}, coach::CourtSlotOf(p, side, player) != 0);
}

std::size_t WriteClockText(char (&text)[24], int c, bool displayTenths) {
  // Minutes (when 1 or more) and ":", two digits of seconds, ".d" under two minutes with tenths shown;
  // ":ss" under one minute with them hidden. Worked in 64 bits, so that no reading overflows.
  std::int64_t m = c / 600;  // the floor of c / 600
  if (c % 600 < 0) --m;
  const std::int64_t rest = c - 600 * m;  // 0..599
  std::int64_t s = rest / 10;
  const std::int64_t d = rest - 10 * s;
  if (!displayTenths && s == 0 && d > 0) s = 1;
  char* out = text;
  if (m >= 1) {
    out = std::to_chars(out, text + sizeof text, m).ptr;
    *out++ = ':';
  } else if (m == 0 && !displayTenths) {
    *out++ = ':';
  }
  *out++ = static_cast<char>('0' + s / 10);
  *out++ = static_cast<char>('0' + s % 10);
  if (displayTenths && m < 2) {
    *out++ = '.';
    *out++ = static_cast<char>('0' + d);
  }
  return static_cast<std::size_t>(out - text);
}

std::string ClockText(int c, bool displayTenths) {
  char text[24];
  return std::string(text, WriteClockText(text, c, displayTenths));
}

}  // namespace ZQclock

namespace ZQGAMETOOLS {

using coach::Ix;

void ApplyTimeoutRest(Program& p) {
  auto active = [&](Side side, int player) {
    return p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[side] &&
           p.teamSlots.PlayerInactive[side][Ix(player)] == 0;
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
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, ZQGAMETOOLS::kSlotPastTheSides);
}

}  // namespace ZQGAMETOOLS
