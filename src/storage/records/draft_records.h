// The draft's records: its settings and pick log (file DraftLog, records 1 and 2) and the
// round-by-round register (file ZqDraftRegister, one row a round). They hold numbers only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

// DraftLog: record 1 holds DraftSettingsRecord at its start (the rest of the slot keeps what it
// held), record 2 holds DraftLogRecord, which fills the slot.
constexpr const char* kDraftLogFileName = "DraftLog";
constexpr std::size_t kDraftLogRecordLength = 32000;
constexpr std::int64_t kDraftSettingsRecordNumber = 1;
constexpr std::int64_t kDraftPicksLogRecordNumber = 2;
// ZqDraftRegister: record r (1 to 15) holds the register row of round r in its first 2880 bytes.
constexpr const char* kDraftRegisterFileName = "ZqDraftRegister";
constexpr std::size_t kDraftRegisterRecordLength = 4000;
constexpr int kDraftRegisterRounds = 15;

#pragma pack(push, 1)

struct DraftSettingsRecord {
  FieldArray<std::uint8_t, 1, 2> Reserved0;
  std::uint8_t ListChoice;
  FieldArray<std::uint8_t, 1, 2> Reserved3;
  std::uint8_t DraftMode;   // 1 manual, 2 round by round
  std::uint8_t Rounds;      // rounds of a round-by-round draft
  std::uint8_t DraftStyle;  // 1 loop, 2 standard
  std::uint8_t PauseMode;   // 1 after each pick, 2 after each round, 3 after the draft
  std::uint8_t DisplayChoice;
  std::uint8_t Reserved10;
  // By (team t 1 to 720, setting s 0 to 4); the team index runs fastest on disk. s = 0 the general
  // manager (0 human, 1 computer); 1 to 4 the computer general manager's priorities 0..10 for
  // scoring, rebounding, passing and defence.
  FieldArray2<std::uint8_t, 1, 720, 0, 4> GeneralManagers;
};

// Picks of a manual draft in the order made, entries 1 to 8000. A team of 0 is a free entry.
struct DraftLogRecord {
  FieldArray<std::int16_t, 1, 8000> Teams;
  FieldArray<std::int16_t, 1, 8000> Players;  // player-file record numbers
};

// One round of a round-by-round draft, picks 1 to 720.
struct DraftRegisterRow {
  FieldArray<std::int16_t, 1, 720> PickTeams;    // team holding the pick, 0 = none
  FieldArray<std::int16_t, 1, 720> PickPlayers;  // player taken with it, 0 = not yet taken
};

#pragma pack(pop)

static_assert(sizeof(DraftSettingsRecord) == 3611);
static_assert(std::is_trivially_copyable_v<DraftSettingsRecord> &&
              std::is_standard_layout_v<DraftSettingsRecord>);
static_assert(offsetof(DraftSettingsRecord, Reserved0) == 0);
static_assert(offsetof(DraftSettingsRecord, ListChoice) == 2);
static_assert(offsetof(DraftSettingsRecord, Reserved3) == 3);
static_assert(offsetof(DraftSettingsRecord, DraftMode) == 5);
static_assert(offsetof(DraftSettingsRecord, Rounds) == 6);
static_assert(offsetof(DraftSettingsRecord, DraftStyle) == 7);
static_assert(offsetof(DraftSettingsRecord, PauseMode) == 8);
static_assert(offsetof(DraftSettingsRecord, DisplayChoice) == 9);
static_assert(offsetof(DraftSettingsRecord, Reserved10) == 10);
static_assert(offsetof(DraftSettingsRecord, GeneralManagers) == 11);

static_assert(sizeof(DraftLogRecord) == 32000 && sizeof(DraftLogRecord) == kDraftLogRecordLength);
static_assert(std::is_trivially_copyable_v<DraftLogRecord> && std::is_standard_layout_v<DraftLogRecord>);
static_assert(offsetof(DraftLogRecord, Teams) == 0);
static_assert(offsetof(DraftLogRecord, Players) == 16000);

static_assert(sizeof(DraftRegisterRow) == 2880);
static_assert(std::is_trivially_copyable_v<DraftRegisterRow> && std::is_standard_layout_v<DraftRegisterRow>);
static_assert(offsetof(DraftRegisterRow, PickTeams) == 0);
static_assert(offsetof(DraftRegisterRow, PickPlayers) == 1440);
