// TickerRecord: one snapshot of a game in progress in the news ticker file ZqTicker. The record is 45
// bytes in a 50-byte slot; the last 5 bytes of a slot are never written.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kTickerFileName = "ZqTicker";
constexpr std::size_t kTickerRecordLength = 50;

#pragma pack(push, 1)

// Game side 1 is the visitor, 2 the home team; the pairs are stored from element 0 and TeamsAt and
// ScoresAt take the side 1 or 2. Packed as on disk, with no pad byte before Teams.
struct TickerRecord {
  std::uint8_t Number;      // sequence number within the game
  std::uint8_t MonthOrder;  // season month, 1 = September .. 12 = August
  std::uint8_t Day;
  std::uint8_t Period;
  std::int16_t Clock;  // tenths of a second left in the period
  std::uint8_t Final;  // 1 = the game is over
  std::int16_t Teams[2];
  std::int16_t Scores[2];
  FixedText<30> Text;

  std::int16_t& TeamsAt(int side) {
    assert(side >= 1 && side <= 2);
    return Teams[side - 1];
  }
  std::int16_t TeamsAt(int side) const {
    assert(side >= 1 && side <= 2);
    return Teams[side - 1];
  }
  std::int16_t& ScoresAt(int side) {
    assert(side >= 1 && side <= 2);
    return Scores[side - 1];
  }
  std::int16_t ScoresAt(int side) const {
    assert(side >= 1 && side <= 2);
    return Scores[side - 1];
  }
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
