// The point of the game until which the computer also calls the user's plays (GameState's
// ComputerPlaysUntil): off, or one of the 17 points of the game screen's stop-point menu, whose
// captions are the texts here, in the menu's order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "program/code_table.h"

enum class StopPoint : std::uint8_t {
  None,  // "NONE": the computer calls only its own sides' plays
  EndPeriod1,
  EndPeriod2,
  EndPeriod3,
  EndPeriod4,
  Period1SixMinutes,
  Period1TwoMinutes,
  Period1OneMinute,
  Period2SixMinutes,
  Period2TwoMinutes,
  Period2OneMinute,
  Period3SixMinutes,
  Period3TwoMinutes,
  Period3OneMinute,
  Period4SixMinutes,
  Period4TwoMinutes,
  Period4OneMinute,
  Period4ThirtySeconds,
};

namespace stop_point_detail {
struct Entry {
  std::string_view text;
  int period;      // the period in which the point lies
  int clockBelow;  // the point is reached when that period's clock (tenths) falls below this
};
// By value; entry 0 is "NONE", which is never reached.
inline constexpr std::array<Entry, 18> kPoints = {{
    {"NONE", 0, 0},
    {"End 1st Period", 1, 1},
    {"End 2nd Period", 2, 1},
    {"End 3rd Period", 3, 1},
    {"End 4th Period", 4, 1},
    {"1st Period - Six Minutes", 1, 3600},
    {"1st Period - Two Minutes", 1, 1200},
    {"1st Period - One Minute", 1, 600},
    {"2nd Period - Six Minutes", 2, 3600},
    {"2nd Period - Two Minutes", 2, 1200},
    {"2nd Period - One Minute", 2, 600},
    {"3rd Period - Six Minutes", 3, 3600},
    {"3rd Period - Two Minutes", 3, 1200},
    {"3rd Period - One Minute", 3, 600},
    {"4th Period - Six Minutes", 4, 3600},
    {"4th Period - Two Minutes", 4, 1200},
    {"4th Period - One Minute", 4, 600},
    {"4th Period - 30 Seconds", 4, 300},
}};
}  // namespace stop_point_detail

// The text of a stop point: "NONE" or its menu caption.
constexpr std::string_view StopPointCode(StopPoint s) {
  return stop_point_detail::kPoints[static_cast<std::size_t>(s)].text;
}

// The stop point a text names; nothing for a text that names none.
constexpr std::optional<StopPoint> StopPointFromCode(std::string_view code) {
  return ValueOfCode<StopPoint>(stop_point_detail::kPoints, code,
                                [](const stop_point_detail::Entry& e) { return e.text; });
}

// Whether the game has reached the point: its period is the current one and the clock (tenths left)
// is below the point's mark. "NONE" is never reached.
constexpr bool StopPointReached(StopPoint s, int period, int clock) {
  const stop_point_detail::Entry& e = stop_point_detail::kPoints[static_cast<std::size_t>(s)];
  return s != StopPoint::None && period == e.period && clock < e.clockBelow;
}
