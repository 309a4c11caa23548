// The game in progress. Only the members that the storage procedures read are here so far; the game
// flow, the booking and the auto-play driver fill them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct GameState {
  // The current game date: season month (1 = September .. 12 = August) and day. Set by the auto-play
  // driver.
  std::int16_t CurrentMonthOrder = 0;
  std::int16_t CurrentDay = 0;
  // Tenths of a second left in the period. Set by the game clock.
  std::int32_t GameClock = 0;
  // The current period; overtime periods follow regulation. Set by the game flow.
  std::int16_t Period = 0;
  // Points by game side 1 (visitor) and 2 (home); entry 0 is not used. Set by the booking.
  std::array<std::int16_t, 3> Score{};
  // "Y" once the final buzzer has sounded. Set by the game flow.
  std::string GameOver;
  // 1 when the game runs without display (fast mode). Set by the game flow.
  std::int16_t FastMode = 0;
};
