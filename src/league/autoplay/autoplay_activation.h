// What the auto-play window does each time it becomes active: the display options restored, the league's
// rules, schedule and teams read again, the team lists filled and the day to show chosen (the earliest
// open date, or the latest played one with "Season Complete"). The window then redraws the day.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQAUTOPLAY {

struct ActivationView {
  // False while a game is in progress and not over: the window changes nothing.
  bool Proceeded = false;
  // The display options the window sets: the ticker box (set by code, so it redraws nothing), the side
  // tab remembered in the settings, the record option and whether the record frame is enabled.
  bool Ticker = false;
  int SideTab = 0;
  int StandingsOption = 0;
  bool StandingsEnabled = true;
  std::string LeagueName;  // trimmed
  // False when the window skipped its reload once after a panel's box score: the day shown stays.
  bool Reloaded = false;
  std::vector<std::string> TeamNames;  // the two team lists, as stored
  bool SeasonComplete = false;
  int Month = 0, Day = 0;  // the day now shown (ShownMonth, ShownDay)
  int CalendarYear = 0;    // the calendar's year for that month; 0 = no team has a season year
};

// The activation. With a reload: the day shown becomes the earliest open date and the teams are read
// again; the window redraws the day and the standings afterwards.
ActivationView Form_Activate(Program& p);

}  // namespace ZQAUTOPLAY
