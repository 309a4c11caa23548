// The draft eligibility rules: the ranges of base year, age, games and minutes (real statistics) a
// draftable player lies in, kept in the league's rules record, and the window's reading of its boxes.
#pragma once

#include <array>
#include <string>
#include <utility>

struct Program;
struct PlayerRecord;

namespace ZqDraftEligibility {

// The boxes in their order: YearMin, YearMax, AgeMin, AgeMax, GMin, GMax, MMin, MMax.
using Boxes = std::array<std::string, 8>;

// The eight ranges' values as whole numbers.
Boxes BoxTexts(const Program& p);

// A range corrected: a least value below 0 or above the most value (as entered) becomes 0, then a
// negative most value becomes 0 (5..-3 gives 0..0, 50..20 gives 0..20).
std::pair<int, int> CorrectRange(int least, int most);

// "Ok": each box read as the number it starts with (rounded half to even, kept within -32768..32767),
// the ranges corrected in the order year, age, games, minutes, and the rules file written.
void StoreBoxes(Program& p, const Boxes& boxes);

// True when the player's base year, age, real games and real minutes lie in the league's ranges.
bool Eligible(const Program& p, const PlayerRecord& player);

}  // namespace ZqDraftEligibility
