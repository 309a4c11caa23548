// The sorted schedule save: the schedule table written to the schedule file in date order.
#pragma once

struct Program;

namespace ZQSCHEDULE {

// Writes the schedule file (the rules' schedule file name in the league folder) with the games
// 1..ScheduleCount sorted by date: months from October to September, days 1 to 31, games of one date in
// table order. A game is written when its status is not "D" and both its teams are teams of the league
// (in use and named), so that the schedule load accepts the file again; one whose month is not 1..12 or
// whose day is not 1..31 (a damaged date) follows the sorted games, in table order, rather than being
// lost. Every field of a written game is kept as it is. The file is rewritten whole (it ends with the
// last game written) and its copy SKED becomes the same bytes, so that an emptied schedule stays empty
// when it is next loaded. Schedule and ScheduleCount do not change. Gives the number of games written.
// Errors reach the caller (base::FileError).
int UnloadSortedSchedule(Program& p);

}  // namespace ZQSCHEDULE
