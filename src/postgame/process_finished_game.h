// The post-game processing: books one finished game into the league, once, at the final buzzer.
#pragma once

#include "postgame/results_update.h"

struct Program;

namespace ZQGAMEDONEMODULE {

// The results row's twelve totals of each side from the side totals, with the team rebounds and team
// turnovers added to the players'.
ResultTotals SideResultTotals(const Program& p);

// The steps of the booking, in order, each under its own condition: the ticker entry and the highlight
// lines (not for an exhibition), the text box score (every game), then for a league game the team
// totals, highs and lows, power values, game film, last-game lines, season statistics, winner and loser,
// record books and the save of both clubs; the schedule entry of a scheduled game (any type); for a
// league game the results row and the box record; the playoff entry of a playoff game; the leader
// lists. An exhibition thus writes only the text box score (and its schedule entry when scheduled).
// Errors reach the caller.
void BookFinishedGame(Program& p);

// Runs BookFinishedGame as one procedure under the league folder's rollback journal: all or nothing.
// When a step fails, the files are put back as they were before the game, the records in memory that
// the steps changed are restored, the user is told, and false is returned: the game can be booked
// again. True once the game is booked. The journal's crash stop (a test hook) ends it like a crash.
// Inside a procedure that already holds the league journal (one journal may cover a day of computer
// games), the booking writes under that journal and a failure, with the memory restored, goes to that
// procedure, whose journal puts the files back.
bool ProcessFinishedGame(Program& p);

}  // namespace ZQGAMEDONEMODULE
