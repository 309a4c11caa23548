// Values the rating and salary routines share with their callers.
#pragma once

#include <cstdint>

struct RatingsState {
  // The season year the rating routines measure a player against: his base season year, set by the
  // caller before the routines run and again by the routines that say so.
  int RatingYear = 0;

  // Factors the caller sets for each player before the rating routines run (SetCallerFactors): 1.0 for
  // men; for women the era's shooting and usage are scaled and a pro game lasts 40 minutes. The
  // fictional-player generator names them RatingSexFactor1..4 and RatingMinutesFactor.
  double UsageAttemptFactor = 1.0;    // RatingSexFactor1
  double UsageFreeThrowFactor = 1.0;  // RatingSexFactor2
  double TwoPointPctFactor = 1.0;     // RatingSexFactor3
  double ThreePointPctFactor = 1.0;   // RatingSexFactor4
  double GameLengthFactor = 1.0;      // RatingMinutesFactor: 48 x this is a pro game's length

  // Set while the fictional-player generator rates the players it makes (also named
  // FictionRatingMode): the routines measure against the era instead of the player's real team.
  bool FictionalPlayerMode = false;

  // The generator's "Create Missing Data Only!" box: a routine that honours it leaves its outputs
  // alone when any of them is already set.
  bool MissingDataCheck = false;
};
