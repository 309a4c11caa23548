// The standings as they stood on a date, or the records won and lost within one month, recounted from
// the played results into a table of their own: the loaded teams and the team file are not touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Program;

namespace ZqStandingsByDate {

enum class ByDateMode { Date, Month };

// One team's record in the counted results.
struct DatedRecord {
  int Wins = 0;
  int Losses = 0;
  int HomeWins = 0;
  int HomeLosses = 0;
  std::string LastResult;  // "W" or "L" of the last counted result in results order, "" for none
  int PointsScored = 0;    // ByDatePointsScored
  int PointsAllowed = 0;   // ByDatePointsAllowed
};

struct StandingsByDateTable {
  ByDateMode Mode = ByDateMode::Date;
  int Month = 0;                    // calendar month 1..12
  int Day = 0;                      // in Date mode
  std::vector<DatedRecord> Teams;   // by team number 0..kTeamNumbers - 1
  std::vector<bool> ResultCounted;  // by result number 0..ResultCount (0 unused)
};

// The calendar month of the month list's entry `index` (0 September .. 11 August).
int MonthOfListIndex(int index);

// Whether result month m, day d is counted: in Date mode every result of the season up to the date (the
// season runs September to August; the year is not looked at), in Month mode every result of the month.
bool ResultCounted(ByDateMode mode, int month, int day, int m, int d);

// Loads the results file and recounts every team's record from the counted results: the visitor wins
// when it scored more, otherwise the home side wins (a tie counts as a home win). The game sides' team
// slots and scores are left holding the last counted result's teams and points.
StandingsByDateTable BuildStandingsByDate(Program& p, ByDateMode mode, int month, int day);

// A double-clicked calendar date: outside months 1..12 or days 1..31 the user is told "Please select a
// date to view!" and no standings are built.
std::optional<StandingsByDateTable> BuildForCalendarDate(Program& p, int month, int day);

}  // namespace ZqStandingsByDate
