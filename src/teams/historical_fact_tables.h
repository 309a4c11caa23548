// The tables of historical player facts and the lookups that apply a given table. The product's
// tables (BuiltInTable) hold no entries: real players' facts come with season data or from the user.
//
// A table is an ordered list keyed by the player's full name: FirstName trimmed, one blank, LastName
// trimmed, compared exactly (case counts); the first equal entry wins. Each lookup works on the player
// at `place` (0..31) of slot `slot`, first storing his first and last names back without leading
// blanks, and returns the value it found (empty without a match). Nothing happens, and an empty text
// is returned, when the slot or place is out of range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZqHistoricalUniformNumbers {

inline constexpr int kLastEarlyYear = 1970;  // an entry's first number serves base years up to this

struct Entry {
  std::string FullName;
  std::string Number;          // "0" to "99"
  std::string NumberFrom1971;  // when not empty: the number for base years from 1971 on
};

const std::vector<Entry>& BuiltInTable();

// On a match the uniform number becomes the entry's number, left-aligned in its two characters;
// without a match it is left as it is.
std::string SetHistoricalUniformNumber(Program& p, TeamSlot slot, int place, const std::vector<Entry>& table);

}  // namespace ZqHistoricalUniformNumbers

namespace ZqHistoricalNicknames {

struct Entry {
  std::string FullName;
  std::string Nickname;  // up to 28 characters
};

const std::vector<Entry>& BuiltInTable();

// On a match the player's Nickname and the place's PlayerNicknames entry become the nickname; without
// a match nothing changes.
std::string SetHistoricalNickname(Program& p, TeamSlot slot, int place, const std::vector<Entry>& table);

}  // namespace ZqHistoricalNicknames

namespace ZqHistoricalFavoriteShots {

// Shot kinds: 1 inside shot, 2 outside two-point jump shot, 3 three-point shot, 4 shot at the end of
// a drive, 5 dunk; 0 none.
struct Entry {
  std::string FullName;
  std::string OtherFullName;  // a second name the entry answers to, or empty
  std::string Shot;           // up to 20 characters
  std::uint8_t Kind = 0;
};

const std::vector<Entry>& BuiltInTable();

// Always writes FavoriteShotType and FavoriteShot: the entry's kind and text on a match, 0 and blanks
// without one.
std::string SetHistoricalFavoriteShot(Program& p, TeamSlot slot, int place, const std::vector<Entry>& table);

}  // namespace ZqHistoricalFavoriteShots
