// The overall defence value of a player at a court position: his man-to-man and inside defence
// blended by the position, less a share when the position is not one of his own.
#pragma once

#include <span>
#include <string_view>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQLOAD {

// Record sources: a player of a loaded team slot, or an entry of the league-wide player table.
inline constexpr std::string_view kDefenseSourcePlayer = "PLAYER";
inline constexpr std::string_view kDefenseSourceData = "DATA";

// The value, 0 to 10, of `player` asked to defend at `position` (1 PG, 2 SG, 3 SF, 4 PF, 5 C):
// (1 - w) x ManDefense + w x InsideDefense with the inside weight w of the position, times 0.9 at his
// spot position, else 0.98 at his secondary, else 1 at his primary position, else 0.5. A position
// outside 1..5 gives 0.
double OverallDefenseValue(const PlayerRecord& player, int position);

// Sets the record source that later calls of CalculateOverallDefense use, until another caller sets
// one. It is compared exactly: any text other than "PLAYER" or "DATA" makes the value 0.
void SetOverallDefenseSource(Program& p, std::string_view source);

// ZQLOAD.CalculateOverallDefense: the overall defence value at `position` of the player that the
// source set last names: "PLAYER" the player at `place` (0..31) of team slot `slot` (0..4), "DATA" the
// entry `place` of `allPlayers` (the league-wide player table, which only "DATA" callers pass). Any
// other source, and a place or slot outside its table, gives 0. Reads and changes nothing else.
double CalculateOverallDefense(Program& p, int position, int place, TeamSlot slot,
                               std::span<const PlayerRecord> allPlayers = {});

}  // namespace ZQLOAD
