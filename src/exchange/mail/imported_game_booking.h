// The booking of one imported game into the league as if it had been played here, from its box record
// alone: the players' season figures, the teams' counters, the playoff state and series lines, the
// last-game lines and team totals, the results and standings, the record books, the leader and top-40
// lists and the teams' highs and lows; and, once both teams are saved, its schedule entry and playoff
// series.
#pragma once

struct BoxScoreRecord;
struct Program;

namespace ZQIMPORTGAMES {

// Books the game of `box` into the teams loaded in slots 1 (visitor) and 2 (home), with their players,
// in memory, and writes the record books, the leader lists and the top-40 lists. Each line's further
// counters are limited in `box` as they are booked. The game is booked as a league game, into the
// schedule's date and playoff state that its record gives.
void UpdateTeamAndPlayerData(Program& p, BoxScoreRecord& box);

// After the teams are saved: a scheduled game's schedule entry is marked played with its score, leaders,
// records and box file (the schedule read again and saved), and a playoff game of a series counts for
// its winner, with its result, box file and date, a decided series placing its winner in the next
// series of the bracket (the playoff record read again and saved). ResultCount is the game's results
// row.
void BookScheduleAndPlayoffs(Program& p, const BoxScoreRecord& box);

}  // namespace ZQIMPORTGAMES
