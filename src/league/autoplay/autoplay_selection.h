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

// The calendar's date becomes the shown day: the rules are written and the day redrawn. The window
// refreshes its lists, captions and label from the texts above.
void UpdateAutoplayCalendarDates(Program& p, int month, int day);

}  // namespace ZQAUTOPLAY
