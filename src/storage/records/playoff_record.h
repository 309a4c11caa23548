// PlayoffRecord: the league's playoffs, five brackets of sixteen seeds and fifteen series each (series
// 0 receives a bracket's champion). Record 1 of the file ZqPlayoff holds the record at the start of
// its 30000-byte slot; a write keeps the rest of the slot as it was.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kPlayoffFileName = "ZqPlayoff";
constexpr std::size_t kPlayoffRecordLength = 30000;

#pragma pack(push, 1)

// Indices: bracket b 1 to 5, seed d 1 to 16, series s 0 to 15, game g 1 to 7 (0 to 7 in the date
// tables), game side k 1 (visitors) or 2 (home side of that game), round r 0 to 5. The tables are
// indexed (b, d) or (b, s[, g|k]); the bracket index runs fastest on disk.
struct PlayoffRecord {
  FieldArray2<std::int16_t, 1, 5, 1, 16> Seeds;          // team number of each seed, 0 = none
  FieldArray2<std::int16_t, 1, 5, 0, 15> HomeTeams;      // team with home court, 0 = not yet known
  FieldArray2<std::int16_t, 1, 5, 0, 15> AwayTeams;      // the other team, 0 = not yet known
  FieldArray2<std::int16_t, 1, 5, 0, 15> SeriesStarted;  // > 0 in any series 1 to 15: the bracket has started
  FieldArray2<std::uint8_t, 1, 5, 0, 15> AwayWins;
  FieldArray2<std::uint8_t, 1, 5, 0, 15> HomeWins;
  std::uint8_t SpareByte;
  FieldArray<std::uint8_t, 0, 5> SeriesLength;              // wins that decide a series, by round
  FieldArray3<std::uint8_t, 1, 5, 0, 15, 1, 2> LastScores;  // points of each side in the series' latest game
  FieldArray<std::uint8_t, 1, 3> Reserved967;
  FieldArray2<std::uint8_t, 1, 5, 0, 15> SpareSeriesBytes1;
  FieldArray2<std::uint8_t, 1, 5, 0, 15> SpareSeriesBytes2;
  FieldArray3<FixedText<20>, 1, 5, 0, 15, 1, 7> BoxFiles;     // box-score file of each game
  FieldArray3<FixedText<20>, 1, 5, 0, 15, 1, 7> GameResults;  // result line of each game
  FieldArray2<std::uint8_t, 1, 5, 0, 15> LastGameMonth;
  FieldArray2<std::uint8_t, 1, 5, 0, 15> LastGameDay;
  FieldArray3<std::uint8_t, 1, 5, 0, 15, 0, 7> GameMonths;  // list positions
  FieldArray3<std::uint8_t, 1, 5, 0, 15, 0, 7> GameDays;    // list positions
  std::uint8_t ReSeed;                                      // 1 = re-seed between rounds
  std::uint8_t DefaultsMarker;                              // 99 once the load's defaults were applied
  std::uint8_t FinalHomeSwap;                               // 1 = home court of the final swapped by the user
  std::uint8_t CurrentBracket;                              // 1 to 5
};

#pragma pack(pop)

static_assert(sizeof(PlayoffRecord) == 24974);
static_assert(std::is_trivially_copyable_v<PlayoffRecord> && std::is_standard_layout_v<PlayoffRecord>);
static_assert(offsetof(PlayoffRecord, Seeds) == 0);
static_assert(offsetof(PlayoffRecord, HomeTeams) == 160);
static_assert(offsetof(PlayoffRecord, AwayTeams) == 320);
static_assert(offsetof(PlayoffRecord, SeriesStarted) == 480);
static_assert(offsetof(PlayoffRecord, AwayWins) == 640);
static_assert(offsetof(PlayoffRecord, HomeWins) == 720);
static_assert(offsetof(PlayoffRecord, SpareByte) == 800);
static_assert(offsetof(PlayoffRecord, SeriesLength) == 801);
static_assert(offsetof(PlayoffRecord, LastScores) == 807);
static_assert(offsetof(PlayoffRecord, Reserved967) == 967);
static_assert(offsetof(PlayoffRecord, SpareSeriesBytes1) == 970);
static_assert(offsetof(PlayoffRecord, SpareSeriesBytes2) == 1050);
static_assert(offsetof(PlayoffRecord, BoxFiles) == 1130);
static_assert(offsetof(PlayoffRecord, GameResults) == 12330);
static_assert(offsetof(PlayoffRecord, LastGameMonth) == 23530);
static_assert(offsetof(PlayoffRecord, LastGameDay) == 23610);
static_assert(offsetof(PlayoffRecord, GameMonths) == 23690);
static_assert(offsetof(PlayoffRecord, GameDays) == 24330);
static_assert(offsetof(PlayoffRecord, ReSeed) == 24970);
static_assert(offsetof(PlayoffRecord, DefaultsMarker) == 24971);
static_assert(offsetof(PlayoffRecord, FinalHomeSwap) == 24972);
static_assert(offsetof(PlayoffRecord, CurrentBracket) == 24973);
