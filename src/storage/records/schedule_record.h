// ScheduleGameRecord: one game of the schedule file (record n = game number) or one row of the results
// file SCORES (record n = result number). The record is 198 bytes in a 200-byte slot; a write keeps the
// last 2 bytes of the slot as they were.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t kScheduleRecordLength = 200;
// The schedule file's name is kept in the rules; this is its default.
constexpr const char* kDefaultScheduleFileName = "Sked.skd";
// Byte-for-byte copy of the schedule file, refreshed by every schedule save.
constexpr const char* kScheduleCopyFileName = "SKED";
constexpr const char* kResultsFileName = "SCORES";

// The twelve game totals of ScheduleGameRecord.GameStats, in their stored order (1 to 12): the box
// record's order, each shooting total's attempts before its makes.
namespace GameStat {
constexpr int FieldGoalsAttempted = 1;
constexpr int FieldGoalsMade = 2;
constexpr int ThreesAttempted = 3;
constexpr int ThreesMade = 4;
constexpr int FreeThrowsAttempted = 5;
constexpr int FreeThrowsMade = 6;
constexpr int Rebounds = 7;  // team rebounds included
constexpr int Assists = 8;
constexpr int Turnovers = 9;
constexpr int Steals = 10;
constexpr int BlockedShots = 11;
constexpr int PersonalFouls = 12;
}  // namespace GameStat

#pragma pack(push, 1)

// Side 1 is the visitor, side 2 the home team; every pair lists side 1 first.
struct ScheduleGameRecord {
  FieldArray<std::uint8_t, 1, 2> OldTeams;  // older layout's team numbers, 0 = none
  FieldArray<FixedText<1>, 1, 2> Coaches;   // "H" human, "C" computer
  std::uint8_t Month;                       // calendar month 1 to 12
  std::uint8_t Day;
  std::int16_t SeasonYear;
  FixedText<12> PlayedOn;  // results only: the computer's date, month-day-year
  FixedText<20> PointsLeader;
  FixedText<20> ReboundsLeader;
  FixedText<20> AssistsLeader;
  FixedText<1> Status;  // "U" unplayed, "N" marked, "P" played, "D" deleted
  FieldArray<std::int16_t, 1, 2> Scores;
  FieldArray<FixedText<7>, 1, 2> Records;  // each side's won-lost record after the game
  FixedText<15> BoxFile;
  FieldArray<std::int16_t, 1, 2> Teams;  // team numbers 0 to 999
  std::uint8_t Neutral;                  // 1 = neutral court
  FixedText<1> Playoff;                  // "Y" or "N"
  std::uint8_t Overtime;                 // 1 = beyond the regulation periods
  FixedText<20> StealsLeader;
  FixedText<20> BlocksLeader;
  FixedText<1> PlayoffMark;          // results: "P" = a booked playoff game, dropped by "Clear Playoffs"
  std::uint8_t PlayoffSeriesNumber;  // results: the playoff series 1 to 15 of a playoff game, 0 = none
  // Results only: by (side, game total 1 to 12, see GameStat); the two sides of a total lie together.
  FieldArray2<std::uint8_t, 1, 2, 1, 12> GameStats;
  FixedText<11> Reserved187;
};

#pragma pack(pop)

static_assert(sizeof(ScheduleGameRecord) == 198);
static_assert(std::is_trivially_copyable_v<ScheduleGameRecord> &&
              std::is_standard_layout_v<ScheduleGameRecord>);
static_assert(offsetof(ScheduleGameRecord, OldTeams) == 0);
static_assert(offsetof(ScheduleGameRecord, Coaches) == 2);
static_assert(offsetof(ScheduleGameRecord, Month) == 4);
static_assert(offsetof(ScheduleGameRecord, Day) == 5);
static_assert(offsetof(ScheduleGameRecord, SeasonYear) == 6);
static_assert(offsetof(ScheduleGameRecord, PlayedOn) == 8);
static_assert(offsetof(ScheduleGameRecord, PointsLeader) == 20);
static_assert(offsetof(ScheduleGameRecord, ReboundsLeader) == 40);
static_assert(offsetof(ScheduleGameRecord, AssistsLeader) == 60);
static_assert(offsetof(ScheduleGameRecord, Status) == 80);
static_assert(offsetof(ScheduleGameRecord, Scores) == 81);
static_assert(offsetof(ScheduleGameRecord, Records) == 85);
static_assert(offsetof(ScheduleGameRecord, BoxFile) == 99);
static_assert(offsetof(ScheduleGameRecord, Teams) == 114);
static_assert(offsetof(ScheduleGameRecord, Neutral) == 118);
static_assert(offsetof(ScheduleGameRecord, Playoff) == 119);
static_assert(offsetof(ScheduleGameRecord, Overtime) == 120);
static_assert(offsetof(ScheduleGameRecord, StealsLeader) == 121);
static_assert(offsetof(ScheduleGameRecord, BlocksLeader) == 141);
static_assert(offsetof(ScheduleGameRecord, PlayoffMark) == 161);
static_assert(offsetof(ScheduleGameRecord, PlayoffSeriesNumber) == 162);
static_assert(offsetof(ScheduleGameRecord, GameStats) == 163);
static_assert(offsetof(ScheduleGameRecord, Reserved187) == 187);
