// The calibration tallies: counts and sums of play types, matchups and adjustments that grow while the
// program runs, over every game it plays. Only the maker's calibration report reads them; no game
// reads them back, and a new game does not clear them.
#pragma once

#include <array>
#include <cstdint>

struct CalibrationState {
  // Of the play booking.
  std::int32_t CalibrationMarginSum = 0;
  std::int32_t CalibrationPlays = 0;
  std::array<std::int32_t, 7> PlayTypeCount{}, PlayTypeRatingSum{};
  template <class T>
  using BySlotType = std::array<std::array<T, 7>, 6>;  // [court slot 0..5][play type 0..6]
  BySlotType<std::int32_t> SlotPlayCount{}, SlotDefManSum{}, SlotDefInSum{}, SlotInsideOptions{},
      HelpDefManInside{}, HelpDefInInside{}, HelpDefManOutside{}, HelpDefInOutside{}, OnBallMatchups{},
      OffBallInsideMatchups{}, OffBallOutsideMatchups{};
  std::int32_t FastbreakShots = 0;
  std::int32_t FastbreakThrees = 0;

  // Of the possession step.
  std::int32_t CoverageFactorTotal = 0;
  std::int32_t CoverageFactorCount = 0;
  std::array<std::int32_t, 10> ShotTypeAttempts{};
  std::array<std::int32_t, 10> ShotTypeAdjustmentSum{};
  std::int32_t TurnoverCallCount = 0;
  double TurnoverDForceSum = 0;
  std::int32_t FoulCallCount = 0;
  std::int32_t FoulCallAdjustmentSum = 0;  // the foul adjustment after the play call's raise
  std::int16_t EjectionCount = 0;          // players ejected in fights
};
