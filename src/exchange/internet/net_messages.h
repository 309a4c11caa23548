// The messages of head-to-head play after the game start: each builder fills its record from the
// program's state and gives the whole payload (the record, then zeros to the slot's length); each
// receiver checks every side, slot, place, count, index and code of a payload before it stores
// anything, and returns false for a payload it refuses (the caller then ends the connection). Values
// narrowed into a byte or a 16-bit field saturate.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/internet/message_framing.h"
#include "storage/records/net_records.h"

struct Program;

namespace ZQINTSENDDATA {

// "PLAYCALL" (client): the call in NetPlayCode and its values; the late-game fields only late in the
// game.
std::string BuildPlayCall(const Program& p);
// "CLIENT-LINEUP" (client): the deciding side's five on court and switches.
std::string BuildClientLineup(const Program& p);
// "ROTATION" (client): the rotation and depth bytes of the client's side's players 1..30.
std::string BuildRotation(const Program& p);
// "LINEUP" (host): both sides' five on court.
std::string BuildLineup(const Program& p);
// "STRATEGY" (either): this computer's side's strategy and its coverage of the other side.
std::string BuildStrategy(const Program& p);
// "PLAYBYPLAY" (host): the play's lines (at most 50), cues, spoken texts and animation values.
std::string BuildPlayByPlay(const Program& p);
// Before the play is sent, the host's own count of the play's lines is lowered to the 50 that travel.
void CapPlayLines(Program& p);
// "UPDATE" (host): the visible game state.
std::string BuildUpdate(const Program& p);
// "PLAYBOX" (host): the filled play box and the state the client's prompt draws.
std::string BuildPlayBox(const Program& p);
// After the play box is built, the host hides the frames whose decision is the client's.
void HideClientFramesOnHost(Program& p);
// Whether the host sends its play boxes and updates now: not while the computer calls the users' plays
// ahead (the update at the moment that run ends is sent by the clock).
bool SendsPlayState(const Program& p);

// The payload of the play message `code` as this computer sends it now: the builder's payload (after a
// play box the host hides the frames whose decision is the client's); none for a code not built here
// and for a play box or update while the computer calls the users' plays ahead.
std::optional<std::string> BuildPlayPayload(Program& p, std::string_view code);

}  // namespace ZQINTSENDDATA

namespace ZQINTGETDATA {

// Each takes the message's payload; false when the payload is refused (nothing stored then).
bool ReceivePlayCall(Program& p, std::string_view payload);
bool ReceiveClientLineup(Program& p, std::string_view payload);
bool ReceiveRotation(Program& p, std::string_view payload);
bool ReceiveLineup(Program& p, std::string_view payload);
bool ReceiveStrategy(Program& p, std::string_view payload);
bool ReceivePlayByPlay(Program& p, std::string_view payload);
bool ReceiveUpdate(Program& p, std::string_view payload);
// Stores the play box's state, then draws the client's prompt (client_prompt.h).
bool ReceivePlayBox(Program& p, std::string_view payload);

// Whether the received rotation asks for new lineups: at a stoppage, while play is stopped, or before
// the opening tip. The rotation receiver keeps the answer as LineupChangeNow.
bool RotationAsksForLineups(const Program& p);

}  // namespace ZQINTGETDATA

namespace ZQINTERNET {

// Runs the receiver of a message of the codes of play (the play-call, lineup, rotation, strategy,
// play-by-play, update and play-box messages): stores it and carries on as the receiving side does
// (the host runs the client's call; the client redraws). False for a refused payload, a code this role
// does not receive, and a code not handled here: the caller ends the connection or handles the code
// itself. A received play is stored only: the session then sends "CLIENT-RECEIVED-PBP" and presents it.
bool HandleMessage(Program& p, Role role, const Message& message);

}  // namespace ZQINTERNET
