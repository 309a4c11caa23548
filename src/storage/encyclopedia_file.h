// The current encyclopedia's player file: the player-seasons added to it, in the player record layout,
// in the data root. The league reset appends a season to it; the player card's history reads it.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZQLOAD {

// The trimmed name numbered CurrentEncyclopedia in the settings; empty when the number is outside 1..10
// or the name is not one file name (it never leaves the data root).
std::string EncyclopediaName(const Program& p);

// The path of that player file in the data root, matched without regard to case; empty when there is
// no usable name or no data root.
std::string EncyclopediaPlayerFilePath(const Program& p);

// The records a player file of `length` bytes holds: the whole part of length / 1500 + 0.5, since its
// last record is stored one byte short.
std::int64_t EncyclopediaRecordCount(std::uint64_t length);

}  // namespace ZQLOAD
