// The game dates of a playoff series: FindStartDate dates every possible game of the series after the
// regular season, the two teams' last games and the previous round; VerifyPlayoffDate checks the dates
// before a game. Both work on series PlayoffSeries of the current bracket (PlayoffGame). Dates are
// (season month order, day): 1 = September .. 12 = August.
#pragma once

struct Program;

namespace ZqPlayoffs2011 {

// Season month order of calendar month 1..12 (September = 1), and back; 0 outside.
int SeasonMonthOrder(int calendarMonth);
int CalendarMonth(int monthOrder);

// Dates games 1 .. 2 x wins - 1 of the series two days apart, from the later of the floor (September 15,
// or March 19 for a league of halves) and the last scheduled game plus two days, then two days after
// the later of that and the last result of either team (or of an earlier round's series), then after
// the previous round's last games. Sets PlayoffRound, SlotTeam(1..2), CurrentMonthOrder and CurrentDay
// (the last possible game) and CurrentYear (the road team's season year + 1). Reloads the results.
// Changes the record in memory only.
void FindStartDate(Program& p);

// Whether the series' dates are complete, real days, in order and after every played result of its
// two teams (gives DatesValid). Sets PlayoffRound, and, once the dates themselves pass,
// SeriesGameNumber and reloads the results.
bool VerifyPlayoffDate(Program& p);

}  // namespace ZqPlayoffs2011
