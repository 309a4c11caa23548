// The club-level facts of a league game that no player line holds: the season team turnovers, the two
// sides' game totals, the opponents' shooting by shot kind and each club's single-game highs and lows,
// own and opponents'. All in memory; the clubs' save writes them.
#pragma once

#include <array>
#include <cstdint>

#include "program/side.h"

struct Program;
struct TeamRecord;

namespace ZQGAMEDONEMODULE {

// Adds each side's team turnovers to its club's own season pair and the other side's to its opponents'.
void BookTeamTurnovers(Program& p);
// Clears the twelve side totals and sums them from the game lines of each side's players who played.
void TallySideTotals(Program& p);
// Adds the other side's players' shot attempts and makes of the game, by shot kind, to each club's
// opponent shooting counters.
void BookOpponentShooting(Program& p);
// Raises each club's single-game highs and lowers its lows, own and opponents'. The lows of an element
// are all set from the game first while its points low is 0 (no game booked yet, or only games of 0
// points). Values beyond a byte are kept at 255.
void BookHighsAndLows(Program& p);

// The steps of the highs and lows. A side's game values in the order points, field goals attempted and made,
// threes attempted and made, free throws attempted and made, rebounds, assists, blocks, turnovers, steals,
// fouls; kept within a byte.
inline constexpr int kHighLowStats = 13;
using HighLowValues = std::array<std::uint8_t, kHighLowStats>;
HighLowValues GameHighLowValues(const Program& p, Side side);
// Raises element 1 (own) or 2 (opponents') of each of the club's highs to `values` where they are
// greater.
void RaiseHighs(TeamRecord& club, int element, const HighLowValues& values);
// Whether the points low of element 1 or 2 is 0.
bool PointsLowUnset(const TeamRecord& club, int element);
// Lowers element 1 or 2 of each of the club's lows to `values` where they are smaller, every low of
// the element first set to `values` when `seed`.
void LowerLows(TeamRecord& club, int element, const HighLowValues& values, bool seed);

}  // namespace ZQGAMEDONEMODULE
