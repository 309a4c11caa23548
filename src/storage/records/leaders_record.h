// LeadersRecord: the league leader lists, record 1 of the league folder's file ZqLeaders (30000-byte
// slots). Categories 0 to 30 by ranks 0 to 10, the category index running fastest; only categories 1 to
// 8 and ranks 1 to 10 carry data. The record fills the first 10913 bytes of its slot; a write keeps the
// rest of the slot as it was.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kLeadersFileName = "ZqLeaders";
constexpr std::size_t kLeadersRecordLength = 30000;
constexpr std::uint8_t kLeadersMarker = 22;  // the lists have been initialised
constexpr int kLeaderCategories = 8;         // categories 1..8 in use
constexpr int kLeaderRanks = 10;             // ranks 1..10 in use

// Categories: 1 points, 2 rebounds, 3 assists, 4 steals, 5 blocked shots per game (value x 100);
// 6 field-goal, 7 free-throw, 8 three-point percentage (value x 1000).
#pragma pack(push, 1)

struct LeadersRecord {
  std::uint8_t LeadersMarker;
  FieldArray2<FixedText<25>, 0, 30, 0, 10> LeaderName;     // (category, rank): the short name, trimmed
  FieldArray2<FixedText<3>, 0, 30, 0, 10> LeaderTeam;      // abbreviation of his team
  FieldArray2<std::int16_t, 0, 30, 0, 10> LeaderValue;     // -99 = does not qualify (categories 1 to 5)
  FieldArray2<std::int16_t, 0, 30, 0, 10> LeaderPlayerId;  // record number in the player file
};

#pragma pack(pop)

static_assert(sizeof(LeadersRecord) == 10913);
static_assert(std::is_trivially_copyable_v<LeadersRecord> && std::is_standard_layout_v<LeadersRecord>);
static_assert(offsetof(LeadersRecord, LeadersMarker) == 0);
static_assert(offsetof(LeadersRecord, LeaderName) == 1);
static_assert(offsetof(LeadersRecord, LeaderTeam) == 8526);
static_assert(offsetof(LeadersRecord, LeaderValue) == 9549);
static_assert(offsetof(LeadersRecord, LeaderPlayerId) == 10231);
