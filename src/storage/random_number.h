// The random helper through which the whole program draws, and the phrase-variant roll.
#pragma once

#include <cstdint>

struct Program;

namespace ZQLOAD {

// A whole number from 1 to n, each equally likely: floor(f * n) + 1 for one fraction f of the program's
// generator, returned as a float as callers expect. For n <= 0 the result lies between n + 1 and 1.
float RandomNumber(Program& p, std::int16_t n);

// One uniform fraction 0 <= f < 1 of the program's generator, for the few places that use the fraction
// itself rather than a whole number.
float RandomFraction(Program& p);

// The variant 1 to 20 of a narration phrase, drawn by the description-usage level of the settings
// (QXsetup.DescriptionUsage): level 4 spreads evenly, lower levels favour variant 1 (the built-in
// wording). The argument is not read.
int PickPhraseVariant(Program& p, std::int16_t unused = 0);

}  // namespace ZQLOAD
