// The auto-play window's date and selection lists: marking and unmarking games by date or by team
// without starting play, the texts of the two range lists and of the range buttons for the shown day,
// and taking a new date from the calendar.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQAUTOPLAY {

// "Select All Games For:" at position 0 the day, 1 the month, 2 the month through the day, 3 every
// game: the matching unplayed games are marked "N" (position -1 matches nothing). Then the now-playing
// frame is shown when any game is marked and no game is in progress, hidden when none is marked, and
// the day redrawn. Nothing is saved and no play starts.
void SelectList_Click(Program& p, int position);
// "Deselect All Games For:" at position 0 the day, 1 the month, 2 every game: the matching marked games
// are "U" again; the day is redrawn.
void UnselectList_Click(Program& p, int position);
// The team lists, at position k the team TeamListNumbers[k + 1]: every unplayed game of the team is
// marked; unmarking turns every unplayed or marked game of the team to "U". The day is redrawn.
void SelectTeamList_Click(Program& p, int position);
void UnselectTeamList_Click(Program& p, int position);

// The teams in use, in team-number order, into TeamListNumbers (entry k + 1 for list position k);
// returns the names the two team lists show, each as stored (20 characters, not trimmed).
std::vector<std::string> FillTeamLists(Program& p);

// The texts of the two range lists for the shown day ("September 15 only", "All of September",
// "Through September 15", "All Games"; "September 15", "September", "All Games").
std::vector<std::string> SelectListItems(const Program& p);
std::vector<std::string> UnselectListItems(const Program& p);
// The captions of range buttons 1 to 3 for the shown day ("Play Sep 15", "Play Through Sep 15",
// "Play September"); button 4 keeps "Play All Games".
std::array<std::string, 3> RangeButtonCaptions(const Program& p);
// The date label: the month's name and the day ("September 15").
std::string DateLabelText(const Program& p);

// The windows shown besides the auto-play window, which hold the calendar's date changes off.
struct ShownWindows {
  bool AutoPlay = false;
  bool GameScreen = false;
  bool Roster = false;
  bool PlayerCard = false;
  bool StatReport = false;
  bool GameDone = false;
};

// The calendar's date becomes the shown day, unless the game screen, the roster, the report viewer or
// the game-finished window is shown (then nothing happens and it returns false): the rules are written
// and the day redrawn. The window then refreshes its lists, captions and label from the texts above.
bool UpdateAutoplayCalendarDates(Program& p, const ShownWindows& shown, int month, int day);

// A click on a calendar date takes it as the shown day while the auto-play window is shown and neither
// the game screen nor the game-finished window is.
bool DateClickTakesDate(const ShownWindows& shown);

// A change of the calendar's selection: the date label names the calendar's month and day, and the
// date is taken as the shown day unless a game is in progress (then only the label changes). Nothing at
// all while the auto-play window is hidden or the roster, the player card, the game screen, the report
// viewer or the game-finished window is shown.
struct SelectionChange {
  bool LabelChanged = false;
  std::string Label;
  bool TakeDate = false;
};
SelectionChange MonthView_SelChange(const Program& p, const ShownWindows& shown, int month, int day);

}  // namespace ZQAUTOPLAY
