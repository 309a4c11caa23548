// RecordBookRow: the five best marks of one record-book category, one column (season or game) of one
// row of the book. The file ZQRECORDS keeps each 200-byte row in a 300-byte slot; a write keeps the
// last 100 bytes of the slot as they were.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t kRecordBookRecordLength = 300;
constexpr const char* kRecordBookFileName = "ZQRECORDS";
// Rows 1 to 200 are player categories, 201 to 400 team categories (category = row - 200).
constexpr int kRecordBookRows = 400;
// Columns: 2 the season marks, 3 the single-game marks.
constexpr int kRecordBookSeasonColumn = 2;
constexpr int kRecordBookGameColumn = 3;

// The file record that holds row i, column j (2 or 3): records 2 to 801 are used, record 1 never.
constexpr std::int64_t RecordBookRecordNumber(int row, int column) {
  return static_cast<std::int64_t>(row - 1) * 2 + column;
}

#pragma pack(push, 1)

// Places 1 to 5, best first.
struct RecordBookRow {
  FieldArray<std::int16_t, 1, 5> Values;  // the mark; below 1 = empty place
  FieldArray<FixedText<20>, 1, 5> Names;  // the holder, player or team
  FieldArray<FixedText<3>, 1, 5> Teams;   // abbreviation of the holder's team
  FieldArray<FixedText<3>, 1, 5> Opponents;
  FieldArray<FixedText<12>, 1, 5> Dates;  // month/day/season year
};

#pragma pack(pop)

static_assert(sizeof(RecordBookRow) == 200);
static_assert(std::is_trivially_copyable_v<RecordBookRow> && std::is_standard_layout_v<RecordBookRow>);
static_assert(offsetof(RecordBookRow, Values) == 0);
static_assert(offsetof(RecordBookRow, Names) == 10);
static_assert(offsetof(RecordBookRow, Teams) == 110);
static_assert(offsetof(RecordBookRow, Opponents) == 125);
static_assert(offsetof(RecordBookRow, Dates) == 140);
static_assert(RecordBookRecordNumber(1, 2) == 2 && RecordBookRecordNumber(kRecordBookRows, 3) == 801);
