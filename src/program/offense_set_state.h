// The offensive set of the current possession: how many of the five shoot inside, outside and from
// three, the court spots they hold, their places on the half-court grid, and what the fouler and
// help-defender searches leave behind. Sized once, so that a possession step allocates nothing.
#pragma once

#include <array>

#include "program/game_state.h"
#include "program/game_tables.h"

struct OffenseSetState {
  int InsideShooterCount = 0;  // the offense's five holding shot option 1, 2 and 3
  int OutsideShooterCount = 0;
  int ThreeShooterCount = 0;
  std::array<int, 310> CourtSpotTaken{};  // by spot code 0..309: 1 = held by one of the five
  int CourtSpotPasses = 0;  // passes the last court-spot placement made; nothing reads it but the tests
  ByCourtSlot<int> SlotRow{}, SlotColumn{};  // half-court grid place per slot (SlotGridRow, SlotGridColumn)
  int CourtIconStyle = 0;  // the court markers: 0 position .. 3 name (large icon), 4 photo

  // The inside offense per side (0 "0 Players" .. 4 "2 Players", 5 two or three players): the
  // strategy windows set it.
  BySide<int> InsideOffense{};

  int FoulerSlot = 0;  // court slot of the fouler, 0 until drawn
  int CheckSpotA = 0;  // the ball handler's spot and the spot weighed against it
  int CheckSpotB = 0;
  int SpotsAdjacent = 0;  // 1 when CheckSpotA counts as next to CheckSpotB
};
