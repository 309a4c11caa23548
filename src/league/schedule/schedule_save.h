// The sorted schedule save: the schedule table written to the schedule file in date order.
#pragma once

struct Program;

namespace ZQSCHEDULE {

// Writes the schedule file (the rules' schedule file name in the league folder) with the games
// 1..ScheduleCount sorted by date: months from October to September, days 1 to 31, games of one date in
// table order. A game is written when both its team numbers are not 0 and its status is not "D"; one
// whose month is not 1..12 or whose day is not 1..31 is left out. Every field of a written game is kept
// as it is. The file is rewritten whole (it ends with the last game written). Its copy SKED is made the
// same bytes only where it holds more than the file written. Schedule and ScheduleCount do not change.
// Gives the number of games written. Errors reach the caller (base::FileError).
int UnloadSortedSchedule(Program& p);

}  // namespace ZQSCHEDULE
