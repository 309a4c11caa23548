// Top40Record: the forty best single-game performances of the league in thirteen categories, record 1
// of the league folder's file ZqTop40 (30000-byte slots). Lists 1 to 12 keep value, player, game text
// and box file name by (category, rank), the category index running fastest; list 13 (three-point
// attempts) keeps no box file names. The record fills the first 29881 bytes of its slot; a write keeps
// the rest of the slot as it was.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kTop40FileName = "ZqTop40";
constexpr std::size_t kTop40RecordLength = 30000;
constexpr std::uint8_t kTop40Marker = 22;  // lists 1 to 12 are in the current layout
constexpr int kTop40Ranks = 40;

// Categories: 1 points, 2 rebounds, 3 assists, 4 steals, 5 blocks, 6 game score, 7 field goals made,
// 8 three-pointers made, 9 free throws made, 10 turnovers, 11 field goals attempted, 12 free throws
// attempted, 13 three-pointers attempted.
#pragma pack(push, 1)

struct Top40Record {
  std::uint8_t Marker;
  FieldArray2<float, 1, 12, 1, 40> Values;             // (category, rank), rank 1 the highest
  FieldArray2<FixedText<15>, 1, 12, 1, 40> Players;    // short names
  FieldArray2<FixedText<20>, 1, 12, 1, 40> GameTexts;  // "ABC vs XYZ  3/5"
  FieldArray2<FixedText<20>, 1, 12, 1, 40> BoxFiles;   // the game's box file name
  FieldArray<float, 1, 40> ThreeAttemptValues;         // list 13 by rank
  FieldArray<FixedText<15>, 1, 40> ThreeAttemptPlayers;
  FieldArray<FixedText<20>, 1, 40> ThreeAttemptGameTexts;
};

#pragma pack(pop)

static_assert(sizeof(Top40Record) == 29881);
static_assert(std::is_trivially_copyable_v<Top40Record> && std::is_standard_layout_v<Top40Record>);
static_assert(offsetof(Top40Record, Marker) == 0);
static_assert(offsetof(Top40Record, Values) == 1);
static_assert(offsetof(Top40Record, Players) == 1921);
static_assert(offsetof(Top40Record, GameTexts) == 9121);
static_assert(offsetof(Top40Record, BoxFiles) == 18721);
static_assert(offsetof(Top40Record, ThreeAttemptValues) == 28321);
static_assert(offsetof(Top40Record, ThreeAttemptPlayers) == 28481);
static_assert(offsetof(Top40Record, ThreeAttemptGameTexts) == 29081);
