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

#include "program/side.h"
#include "storage/records/net_game_data_record.h"

struct Program;

namespace ZQINTCHOOSETEAM {

// The window's activation: neither side is chosen, and the captions of the buttons 1 and 2,
// "Opponent coach " and the city of the team of that side.
std::array<std::string, 3> Form_Activate(Program& p);
// Button `side`: the internet opponent coaches that side, the host the other, and the opponent has the
// first call.
void TeamCommand_Click(Program& p, Side side);

}  // namespace ZQINTCHOOSETEAM

namespace ZQINTSENDDATA {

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
// (SetupGame with the values held before it) and marks the game in progress and the client's side;
// "PLAYERGAMEDATA" counts the rosters of the players it brings.
bool ReceiveGameData(Program& p, std::string_view payload);
bool ReceiveTeamGameData(Program& p, std::string_view payload);
bool ReceivePlayerGameData(Program& p, std::string_view payload);
// "PLAYERGAMEDATA" counts the home side last and leaves its slot (2) current, as the guest's game screen
// finds it when the game goes on.
void LeaveCountedSideSlot(Program& p, Side side);
bool ReceiveTeamCoachData(Program& p, std::string_view payload);

}  // namespace ZQINTGETDATA
