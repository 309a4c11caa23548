// The schedule file (named in the rules, default "Sked.skd"), its copy SKED, and the results file
// SCORES, all in the league folder.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZQLOAD {

// The schedule file's path: the rules' schedule file name (a bare name; the default when it is not)
// in the league folder. Throws base::FileError when no league folder is set.
std::string ScheduleFilePath(const Program& p);

// Reads the schedule into p.league.Schedule 1..ScheduleCount (at most 20000 games) and sets SeasonYear
// and the August and September flags. A game counts once 50 bytes of its slot are in the file (the rest
// read as zeros). Moves old-layout team bytes into the team numbers (in memory). A missing file is
// created empty, and a "Sked.skd" (any case) of fewer than 50 bytes is first replaced by SKED when that
// copy holds more than 50. A game whose team numbers lie outside the team table (0..999) or whose month
// lies outside 1..12 is left out. Any other schedule, one cut short included, is read as it stands.
// Errors reach the caller (base::FileError).
void ReadSchedule(Program& p);
// Leaves team slot 3 current when the schedule holds a game: the schedule load's callers go on from it.
void LeaveScheduleLoadSlot(Program& p);
// ReadSchedule, then LeaveScheduleLoadSlot.
void LoadSchedule(Program& p);

// Rewrites the schedule file with the games 1..ScheduleCount whose two teams are in use and named and
// whose status is not "D", renumbered from 1, sets their season year to SeasonYear, and refreshes SKED
// as a copy of the new file. ScheduleCount is not changed. Returns the number of games written. Errors
// reach the caller (base::FileError).
int SaveSchedule(Program& p);

// The path of SCORES in the league folder, its name matched without regard to case.
std::string ResultsFilePath(const Program& p);
// The rows of a SCORES of `length` bytes: 200-byte slots, a tail of 100 bytes or more counted as a row.
int ResultsRowCount(std::uint64_t length);
// The length of SCORES in bytes, 0 when it is missing: one look at the file when it has its name as
// given.
std::uint64_t ResultsFileLength(const Program& p);

// Reads SCORES into p.league.Results 1..ResultCount (at most 20000 rows). A missing file is created
// empty. Errors reach the caller.
void LoadScores(Program& p);

// Writes Results 1..ResultCount as records 1..ResultCount of SCORES; rows past ResultCount and the two
// bytes behind each record keep what they held. Errors reach the caller.
void SaveScores(Program& p);

}  // namespace ZQLOAD
