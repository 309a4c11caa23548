// The random helper through which the whole program draws, and the phrase-variant roll.
#pragma once

#include <cmath>
#include <cstdint>

#include "program/program.h"

namespace ZQLOAD {

// A whole number from 1 to n, each equally likely: floor(f * n) + 1 for one fraction f of the program's
// generator, returned as a float as callers expect. For n <= 0 the result lies between n + 1 and 1.
// Inline: the engine draws about two hundred thousand times a game.
inline float RandomNumber(Program& p, std::int16_t n) {
  // In double precision the product of a float fraction below 1 and a 16-bit number is exact, so the
  // floor never reaches n + 1. For n >= 1 the value is at least 1, where truncation is the floor.
  double x = static_cast<double>(p.rng.next()) * static_cast<double>(n) + 1.0;
  if (n > 0) [[likely]]
    return static_cast<float>(static_cast<std::int32_t>(x));
  return static_cast<float>(std::floor(x));
}

// One uniform fraction 0 <= f < 1 of the program's generator, for the few places that use the fraction
// itself rather than a whole number.
inline float RandomFraction(Program& p) { return p.rng.next(); }

// The variant 1 to 20 of a narration phrase, drawn by the description-usage level of the settings
// (QXsetup.DescriptionUsage): level 4 spreads evenly, lower levels favour variant 1 (the built-in
// wording). The argument is not read.
int PickPhraseVariant(Program& p, std::int16_t unused = 0);

}  // namespace ZQLOAD
