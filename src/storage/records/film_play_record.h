// FilmPlayRecord: one play of a game film, as captured while the game is presented and as stored in a
// film file (".flm" in the league folder): one record per 2000-byte slot, play i in slot i.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

// Slot length of a film file; a record fills the first 1869 bytes of its slot.
constexpr std::size_t kFilmRecordLength = 2000;
// The version word of every record written to a film file (older films have 1000-byte records).
constexpr std::int16_t kFilmVersion = 2017;
// The marker byte of every captured record.
constexpr std::uint8_t kFilmMarker = 99;
// Lines of narration one record holds.
constexpr int kFilmLinesPerRecord = 30;

#pragma pack(push, 1)

struct FilmPlayRecord {
  FieldArray<FixedText<15>, 1, 2> TeamNames;  // first 15 characters of each side's team name
  std::uint8_t PlayPeriod;
  std::int16_t PlayClock;  // tenths of a second left in the period
  FieldArray<std::uint8_t, 1, 2> PlayScores;
  std::uint8_t LineCount;  // lines of the play (of all its records, in the first one)
  FieldArray<FixedText<60>, 1, kFilmLinesPerRecord> Lines;
  std::uint8_t Marker;
  FieldArray<std::uint8_t, 1, kFilmLinesPerRecord> LineCodes;  // the side whose colours each line takes
  std::int16_t Version;
};

#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<FilmPlayRecord> && std::is_standard_layout_v<FilmPlayRecord>);
static_assert(sizeof(FilmPlayRecord) == 1869);
static_assert(offsetof(FilmPlayRecord, TeamNames) == 0);
static_assert(offsetof(FilmPlayRecord, PlayPeriod) == 30);
static_assert(offsetof(FilmPlayRecord, PlayClock) == 31);
static_assert(offsetof(FilmPlayRecord, PlayScores) == 33);
static_assert(offsetof(FilmPlayRecord, LineCount) == 35);
static_assert(offsetof(FilmPlayRecord, Lines) == 36);
static_assert(offsetof(FilmPlayRecord, Marker) == 1836);
static_assert(offsetof(FilmPlayRecord, LineCodes) == 1837);
static_assert(offsetof(FilmPlayRecord, Version) == 1867);
