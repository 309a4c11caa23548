// The record of the head-to-head message "GAMEDATA" with which the host tells the client which game to
// prepare: packed, numbers little-endian, one byte a character of a fixed text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/field_array.h"
#include "base/fixed_text.h"

namespace ZQINTSENDDATA {

// A byte per court slot 0..5 and side 0..2, element (k, s) at k + 6 s; only k 1..5, s 1..2 are filled.
using CourtSlotBytes = FieldArray<std::uint8_t, 0, 17>;

#pragma pack(push, 1)
struct NetGameDataRecord {
  std::int16_t VisitorTeam;                       // SlotTeam of side 1
  std::int16_t HomeTeam;                          // SlotTeam of side 2
  std::uint8_t OpponentSide;                      // NetOpponentSide: the side coached at the client
  std::uint8_t LocalSide;                         // NetLocalSide: the side coached at the host
  std::uint8_t MonthOrder;                        // CurrentMonthOrder
  std::uint8_t Month;                             // CurrentMonth
  std::uint8_t Day;                               // CurrentDay
  std::int16_t Year;                              // CurrentYear
  std::uint8_t DecidingSide;                      // the side whose call is pending
  FixedText<20> Situation;                        // the situation's code, blank-padded
  std::uint8_t Period;                            // always 1
  std::int32_t GameClock;                         // a full period, tenths of a second
  std::int16_t ShotClock;                         // tenths of a second
  FieldArray<std::int32_t, 0, 59> MinutesTarget;  // player p of side s at (p - 1) + 30 (s - 1)
  FieldArray<std::int32_t, 0, 59> RestTarget;     // same order
  CourtSlotBytes DefenseMatchups;                 // the defender's court slot for each offensive court slot
  FieldArray<std::uint8_t, 0, 2> TimeoutsLeft;    // by side, 0 unused
  std::uint8_t DisqualificationLevel;             // the rules' disqualification option
  std::uint8_t ThreePointShot;                    // the rules' three-point line
  CourtSlotBytes StartingLineup;                  // roster place of each court slot's starter
  CourtSlotBytes OnCourt;                         // roster place on court in each court slot
  std::uint8_t Unused[300];                       // zero bytes
};
#pragma pack(pop)

static_assert(sizeof(NetGameDataRecord) == 878);
static_assert(offsetof(NetGameDataRecord, OpponentSide) == 4);
static_assert(offsetof(NetGameDataRecord, Year) == 9);
static_assert(offsetof(NetGameDataRecord, DecidingSide) == 11);
static_assert(offsetof(NetGameDataRecord, Situation) == 12);
static_assert(offsetof(NetGameDataRecord, Period) == 32);
static_assert(offsetof(NetGameDataRecord, GameClock) == 33);
static_assert(offsetof(NetGameDataRecord, ShotClock) == 37);
static_assert(offsetof(NetGameDataRecord, MinutesTarget) == 39);
static_assert(offsetof(NetGameDataRecord, RestTarget) == 279);
static_assert(offsetof(NetGameDataRecord, DefenseMatchups) == 519);
static_assert(offsetof(NetGameDataRecord, TimeoutsLeft) == 537);
static_assert(offsetof(NetGameDataRecord, DisqualificationLevel) == 540);
static_assert(offsetof(NetGameDataRecord, ThreePointShot) == 541);
static_assert(offsetof(NetGameDataRecord, StartingLineup) == 542);
static_assert(offsetof(NetGameDataRecord, OnCourt) == 560);
static_assert(offsetof(NetGameDataRecord, Unused) == 578);

}  // namespace ZQINTSENDDATA
