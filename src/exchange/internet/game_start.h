// The four messages with which the host of a head-to-head game tells the client which game to
// prepare: the game itself ("GAMEDATA"), the two teams ("TEAMGAMEDATA"), their players
// ("PLAYERGAMEDATA") and their game plans ("TEAMCOACHDATA"). Each payload is built from the host's
// game; the client checks every value that indexes a table before it stores anything.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/field_array.h"
#include "base/fixed_text.h"

struct Program;

namespace ZQINTCHOOSETEAM {

// The window's activation: neither side is chosen, and the captions of the buttons 1 and 2,
// "Opponent coach " and the city of the team of that side.
std::array<std::string, 3> Form_Activate(Program& p);
// Button `side`: the internet opponent coaches that side, the host the other, and the opponent has the
// first call.
void TeamCommand_Click(Program& p, int side);

}  // namespace ZQINTCHOOSETEAM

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

// Slot lengths of the four payloads.
inline constexpr std::size_t kGameDataSlot = 1000;
inline constexpr std::size_t kTeamSlot = 1500;
inline constexpr std::size_t kPlayerSlot = 1500;
inline constexpr std::size_t kCoachSlot = 15000;

// The payloads, built from the host's game.
std::string GameDataPayload(const Program& p);
std::string TeamGameDataPayload(const Program& p);
std::string PlayerGameDataPayload(const Program& p);
std::string TeamCoachDataPayload(const Program& p);

// The four start messages, in the order the client must handle them, sent through the open
// connection (nothing when there is none).
void SendGameStart(Program& p);

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

// The receivers: each takes the whole payload, checks it and stores it; false (nothing stored) when a
// value lies outside the tables it indexes, which ends the connection. "GAMEDATA" prepares the game
// (SetupGame with the values held before it) and marks the game in progress and the client's side.
bool ReceiveGameData(Program& p, std::string_view payload);
bool ReceiveTeamGameData(Program& p, std::string_view payload);
bool ReceivePlayerGameData(Program& p, std::string_view payload);
bool ReceiveTeamCoachData(Program& p, std::string_view payload);

}  // namespace ZQINTGETDATA
