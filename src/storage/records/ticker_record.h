// TickerRecord: one snapshot of a game in progress in the news ticker file ZqTicker. The record is 45
// bytes in a 50-byte slot; the last 5 bytes of a slot are never written.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kTickerFileName = "ZqTicker";
constexpr std::size_t kTickerRecordLength = 50;

#pragma pack(push, 1)

// Game side 1 is the visitor, 2 the home team. Packed as on disk, with no pad byte before Teams.
struct TickerRecord {
  std::uint8_t Number;      // sequence number within the game
  std::uint8_t MonthOrder;  // season month, 1 = September .. 12 = August
  std::uint8_t Day;
  std::uint8_t Period;
  std::int16_t Clock;                     // tenths of a second left in the period
  std::uint8_t Final;                     // 1 = the game is over
  FieldArray<std::int16_t, 1, 2> Teams;   // by game side
  FieldArray<std::int16_t, 1, 2> Scores;  // by game side
  FixedText<30> Text;
};

#pragma pack(pop)

static_assert(sizeof(TickerRecord) == 45);
static_assert(std::is_trivially_copyable_v<TickerRecord> && std::is_standard_layout_v<TickerRecord>);
static_assert(offsetof(TickerRecord, Number) == 0);
static_assert(offsetof(TickerRecord, MonthOrder) == 1);
static_assert(offsetof(TickerRecord, Day) == 2);
static_assert(offsetof(TickerRecord, Period) == 3);
static_assert(offsetof(TickerRecord, Clock) == 4);
static_assert(offsetof(TickerRecord, Final) == 6);
static_assert(offsetof(TickerRecord, Teams) == 7);
static_assert(offsetof(TickerRecord, Scores) == 11);
static_assert(offsetof(TickerRecord, Text) == 15);
