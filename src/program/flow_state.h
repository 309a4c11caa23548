// The game flow of the game in progress: the main loop's per-pass values, the clock's bookkeeping, the
// timeouts, the energy counters, the per-game values of the game preparation and the court totals of
// the five on court. Sized once, so that a possession step allocates nothing.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side; court slots 1..5.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/game_state.h"

struct FlowState {
  template <class T>
  using BySide = GameState::BySide<T>;
  template <class T>
  using BySidePlace = GameState::BySidePlace<T>;

  // Rebounding strength of the five on court, worked out before each step.
  BySide<double> CourtOffReboundTotal{};
  BySide<double> CourtDefReboundTotal{};
};
