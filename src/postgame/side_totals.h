// The club-level facts of a league game that no player line holds: the season team turnovers, the two
// sides' game totals, the opponents' shooting by shot kind and each club's single-game highs and lows,
// own and opponents'. All in memory; the clubs' save writes them.
#pragma once

struct Program;

namespace ZQGAMEDONEMODULE {

// Adds each side's team turnovers to its club's own season pair and the other side's to its opponents'.
void BookTeamTurnovers(Program& p);
// Clears the twelve side totals and sums them from the game lines of each side's players who played.
void TallySideTotals(Program& p);
// Adds the other side's players' shot attempts and makes of the game, by shot kind, to each club's
// opponent shooting counters.
void BookOpponentShooting(Program& p);
// Raises each club's single-game highs and lowers its lows, own and opponents'. Lows are first set
// from a game when the club has no game booked yet. Values beyond a byte are kept at 255.
void BookHighsAndLows(Program& p);

}  // namespace ZQGAMEDONEMODULE
