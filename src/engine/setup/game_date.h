// The date of the game being prepared, looked at or checked: season month order (1 = September .. 12 =
// August), calendar month, day and calendar year, as the league's procedures outside the engine set it.
#pragma once

struct Program;

namespace setup {

// No day is chosen (the month stays).
void ClearGameDay(Program& p);
// The calendar month and day with their season month order.
void SetGameDate(Program& p, int calendarMonth, int day, int monthOrder);
// The calendar month; the season month order follows it when the month is 1..12.
void SetGameMonthFromCalendar(Program& p, int calendarMonth);
// The season month order with its calendar month.
void SetGameMonth(Program& p, int monthOrder, int calendarMonth);
// The season month order and day.
void SetGameDay(Program& p, int monthOrder, int day);
// The season month order alone (the calendar month stays).
void SetGameMonthOrder(Program& p, int monthOrder);
// The calendar year of the game date.
void SetGameYear(Program& p, int year);
// A playoff game's date: its year, season month order and day; a calendar month of 0 leaves the
// calendar month as it was.
void SetPlayoffGameDate(Program& p, int year, int monthOrder, int calendarMonth, int day);

}  // namespace setup
