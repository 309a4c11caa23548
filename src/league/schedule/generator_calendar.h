// The finishing stage of the computer schedule generator: every round gets a date, teams of one
// division exchange their games and rounds exchange their dates at random, the games become the
// schedule table, and unless a new league is being built the schedule is saved, read back and the
// outcome told.
#pragma once

#include <string>
#include <vector>

#include "league/schedule/schedule_generator.h"

struct Program;

namespace ZQCOMPUTERSCHEDULE {

struct RoundDate {
  int Month = 0;  // calendar month 1..12
  int Day = 0;
};

// The dates of rounds 1..gamesPerTeam + 10 (entry 0 unused). Round 1 is the chosen start, a day past
// the month's end taken back to its last day; each later round comes 2 days after the one before, 3
// when the season has fewer than 50 games. February always has 28 days; the calendar has no year.
std::vector<RoundDate> RoundCalendar(GeneratorStart start, int gamesPerTeam);

// The closing message of a run: "Schedule complete!" or the games missing, then the notes on added
// division games and on an unbalanced league, each after a carriage return.
std::string ClosingMessage(const Pairing& pairing, int gamesPerTeam);
// Dates, shuffles and writes the paired games into the schedule table; then, unless a new league is
// being built (p.fiction.NewLeagueBatch), saves the schedule, reads it back and shows the closing
// message. A schedule past the table's room is refused with a message, nothing changed.
GeneratorRun FinishSchedule(Program& p, Pairing& pairing, GeneratorStart start,
                            const ProgressHook& progress = {});

}  // namespace ZQCOMPUTERSCHEDULE
