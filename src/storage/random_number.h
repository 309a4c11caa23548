// The random helper through which the whole program draws, and the phrase-variant roll.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "program/program.h"

namespace ZQLOAD {

// A whole number from 1 to n, each equally likely: floor(f * n) + 1 for one fraction f of the program's
// generator. For n <= 0 the result lies between n + 1 and 1. Inline: the engine draws over a hundred
// thousand times a game.
[[gnu::always_inline]] inline int RandomWhole(Program& p, std::int16_t n) { return p.rng.nextWhole(n); }

// Several whole numbers in a row, one of each bound in order, the numbers RandomWhole would draw one
// by one: for a run of draws that nothing between them reads.
template <std::size_t N>
[[gnu::always_inline]] inline std::array<std::int32_t, N> RandomWholes(Program& p,
                                                                       const std::int16_t (&bounds)[N]) {
  return p.rng.nextWholes(bounds);
}

// Draws of the bounds in order whose numbers nothing reads: made, so that every later draw is as it was.
inline void SkipRandomWholes(Program& p, std::initializer_list<std::int16_t> bounds) {
  p.rng.skipWholes(bounds);
}

// The same number as a float, as callers of the program's random helper expect (every value lies in
// the 16-bit range, which a float holds exactly).
inline float RandomNumber(Program& p, std::int16_t n) { return static_cast<float>(RandomWhole(p, n)); }

// One uniform fraction 0 <= f < 1 of the program's generator, for the few places that use the fraction
// itself rather than a whole number.
inline float RandomFraction(Program& p) { return p.rng.next(base::ScriptedDraw::kFraction); }

// The variant 1 to 20 of a narration phrase, drawn by the description-usage level of the settings
// (QXsetup.DescriptionUsage): level 4 spreads evenly, lower levels favour variant 1 (the built-in
// wording). The argument is not read. Inline: every phrase the narration fetches draws one.
inline int PickPhraseVariant(Program& p, std::int16_t /*unused*/ = 0) {
  const int level = p.settings.QXsetup.DescriptionUsage;
  if (level == 4) return RandomWhole(p, 20);
  // Upper ends of bands 1 to 3 of a roll of 1..100; band 4 runs to 100. Level 0 and any value that is
  // not a level use the first row. A roll always lies in 1..100, so one band always takes it.
  static constexpr int kBands[4][3] = {{50, 90, 95}, {35, 75, 90}, {20, 60, 80}, {15, 35, 60}};
  const int* bands = kBands[(level >= 1 && level <= 3) ? level : 0];
  const int r = RandomWhole(p, 100);
  if (r <= bands[0]) return 1;
  if (r <= bands[1]) return 1 + RandomWhole(p, 4);
  if (r <= bands[2]) return 5 + RandomWhole(p, 5);
  return 10 + RandomWhole(p, 10);
}

}  // namespace ZQLOAD

// The draws every area makes, through the program's random helper.
namespace draws {

// A whole number from 1 to n, as RandomWhole draws it; a bound outside the 16-bit range is drawn at the
// range's nearer end, and a fractional bound loses its fraction.
template <class T>
requires std::is_arithmetic_v<T>
[[gnu::always_inline]] inline int Roll(Program& p, T n) {
  if constexpr (std::is_floating_point_v<T>) {
    return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(std::clamp<double>(n, -32768.0, 32767.0)));
  } else if constexpr (std::is_unsigned_v<T>) {
    return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(std::min<unsigned long long>(n, 32767)));
  } else {
    return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(std::clamp<long long>(n, -32768, 32767)));
  }
}

// A uniform fraction 0 <= f < 1: the generator's float, exactly, as a double.
inline double Fraction(Program& p) { return static_cast<double>(ZQLOAD::RandomFraction(p)); }

}  // namespace draws
