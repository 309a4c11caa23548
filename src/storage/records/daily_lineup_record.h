// The daily lineup record: the dates on which one player is held out of the lineup, as stored in the
// league's daily lineup file (record number = the player's PlayerId).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"

// Slot length of the daily lineup file. A record fills the first sizeof(DailyLineupRecord) = 203 bytes
// of its slot; a write leaves the rest of the slot as it was.
constexpr std::size_t kDailyLineupRecordLength = 500;
// The daily lineup file in the league folder.
constexpr const char* kDailyLineupFileName = "ZqDaily";
// DailyVersion of a record whose dates are in use; any other value means the dates are cleared on load.
constexpr uint8_t kDailyLineupVersion = 99;

// A date code: season month order (1 = September .. 12 = August) times 100 plus the day; 5 October is
// 205. Code 0 marks an empty entry and never matches a game day.
constexpr int DailyDateCode(int monthOrder, int day) { return monthOrder * 100 + day; }

#pragma pack(push, 1)
struct DailyLineupRecord {
  uint8_t DailyVersion;
  // Entries 1..100 hold the date codes he is held out on (0 = empty); entry 0 is cleared with the
  // others and not used otherwise.
  FieldArray<int16_t, 0, 100> InactiveDates;
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(std::is_trivially_copyable_v<DailyLineupRecord> &&
              std::is_standard_layout_v<DailyLineupRecord>);
static_assert(sizeof(DailyLineupRecord) == 203);
static_assert(sizeof(DailyLineupRecord) <= kDailyLineupRecordLength);
static_assert(offsetof(DailyLineupRecord, DailyVersion) == 0);
static_assert(offsetof(DailyLineupRecord, InactiveDates) == 1);
