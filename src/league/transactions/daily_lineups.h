// Daily lineups: the season dates on which each player of a loaded team does not dress, edited date by
// date for the team's games, with the game plan's two daily-lineup settings. Everything changes in
// memory; the roster screen saves the team.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;
struct DailyLineupRecord;

namespace ZqDailyLineups {

// A list of up to 100 dates (entries 1..100, 0 = free, repeats allowed). Adding takes the first free
// entry and is dropped when none is free; removing frees every entry holding the code.
void AddDate(DailyLineupRecord& list, int code);
void RemoveDate(DailyLineupRecord& list, int code);

// The date the calendar opens on: the team's first unplayed game (lowest date code, the first in
// schedule order among equals), as calendar month and day; October 1 when it has none.
struct CalendarDate {
  int Month = 10, Day = 1, Year = 0;
};
CalendarDate FirstUnplayedGame(const Program& p, TeamSlot slot, int team);

struct GridRow {
  int Place = 0;                       // RowPlayer: the roster place of the row
  std::array<std::string, 6> Cells{};  // "Today", "Pos", "Player", "    G", "  Tot Active", "Availability"
};
struct GridView {
  std::string Caption;  // "<team> Daily Lineups"
  std::string Opponent;
  std::vector<GridRow> Rows;  // grid rows 1..RowCount
  std::string Dressed;        // DressedLabel
  std::string AllActiveDate, AllInactiveDate;
  std::vector<std::string> PlayerEntries;  // both season lists, one per grid row
  bool AllowGmRosterChanges = false;
};
extern const std::array<const char*, 6> kGridHeadings;
extern const std::array<int, 6> kGridWidths;  // twips

// DisplayDailyGrid for the calendar date (calendar month, day): leaves the date in CurrentMonth,
// CurrentDay and CurrentMonthOrder, and an AllowGmRosterChanges above 1 stored back as 1.
GridView DisplayDailyGrid(Program& p, TeamSlot slot, int team, int month, int day);
// The players of the team who dress on `code`: active, not on their list, and inside their window and
// periods while transaction dates are in use.
int AvailableCount(const Program& p, TeamSlot slot, int team, int code);
std::string DressedText(int count);

// A click on row `row`'s "Today" cell, which reads `cell`, on date `code`: refused with a message when
// his window or periods keep him out; otherwise the date added to his list ("X") or taken off it.
// Returns the cell's new text.
std::string ClickToday(Program& p, TeamSlot slot, RosterPlace place, int code, const std::string& cell);

// The season tools.
void ActivatePlayerSeason(Program& p, TeamSlot slot, int place);
void InactivatePlayerSeason(Program& p, TeamSlot slot, RosterPlace place, int team);
void AllActiveDate(Program& p, TeamSlot slot, int code);
void AllInactiveDate(Program& p, TeamSlot slot, int code);
// Both ask first; true on Yes (the grid is then rebuilt).
bool AllActiveSeason(Program& p, TeamSlot slot);
bool AllInactiveSeason(Program& p, TeamSlot slot, int team);
// The game plan's check boxes: "Allow Computer GM To Make Roster Changes" at once, "Use Daily Lineups
// (If Available)" with "Ok".
void SetAllowGmRosterChanges(Program& p, int team, bool allow);
void Ok(Program& p, int team, bool useDailyLineups);
bool UsesDailyLineups(const Program& p, int team);

}  // namespace ZqDailyLineups
