// The schedule editor ZQSCHEDULE: what its grid, team lists, team game list and file list show, and what
// the user's acts change in the schedule table. The window draws these views and forwards each act here.
//
// The editor works on the schedule table in memory (p.league.Schedule) and writes the file only on Save
// (the sorted save, schedule_save.h). Its selected date is the program's current game date
// (p.session.game): CurrentMonthOrder holds a calendar month while the editor works on it, and the date
// stays there after the window closes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Program;

namespace ZQSCHEDULE {

inline constexpr int kGridColumns = 9;
inline constexpr int kMaxGridRows = 3000;  // games shown for one date
inline constexpr int kMaxBoxLines = 199;   // games listed for one team

// The window's own values.
struct EditorState {
  std::vector<int> TeamOrder = std::vector<int>(721);  // team number at list position 1..TeamListCount
  int TeamListCount = 0;
  std::vector<int> GridRowGame{0};  // game shown in grid row 1.. (row 0 is the header)
  std::vector<int> BoxGames{0};     // game of team-list line 1..
  int ListedTeam = 0;               // the team whose games the team list shows (0 = none)
  bool FocusPending = false;  // a date was just picked: the next mouse movement focuses the visitor list
};

// The schedule files of the league folder (names holding ".skd", letter case aside), sorted by name as
// a file list shows them.
std::vector<std::string> ScheduleFileNames(const Program& p);

// The date of the earliest unplayed game in season order (September first; in one month the last of the
// games with the smallest day wins), as a calendar month and a day cut to the month's length. With no
// unplayed game: September 30.
std::pair<int, int> EarliestUnplayedDate(const Program& p);

// What UpdateScheduleLists shows besides the grid.
struct FileListView {
  std::vector<std::string> files;
  bool enabled = true;  // the schedule in use may be switched
  std::string text;     // the schedule in use, trimmed
  std::string label;    // "File: " and the name in capitals
};
// Reloads the schedule from its file (ZQLOAD::LoadSchedule) and moves the selected date to the earliest
// unplayed game (CurrentMonth and CurrentMonthOrder get its calendar month, CurrentDay its day). Gives
// the file list's view. Errors of the load reach the caller (base::FileError).
FileListView UpdateScheduleLists(Program& p);

// Fills TeamOrder with the teams in use in the league's organisation order, sorted by name (the stored
// 20 characters, by character code, exchange sort), and gives the names as the four team lists show
// them.
std::vector<std::string> BuildTeamLists(const Program& p, EditorState& s);

// The grid of the selected date: a header row and one row of nine cells per game of the date in game
// order (GridRowGame follows). A game whose status is not "U", "N", "P" or "D" is shown "Unplayed" and
// becomes "U". With no date selected yet the date becomes October 1.
std::vector<std::array<std::string, kGridColumns>> DisplaySked(Program& p, EditorState& s);
// The calendar's year for the selected month: the season year of the lowest-numbered team in use with a
// year after 1900 (written into the year of game slot 1), plus 1 for January to June; none without such
// a team.
std::optional<int> CalendarYear(Program& p, int calendarMonth);

// The user picked a date on the calendar: it becomes the selected date (CurrentMonthOrder gets the
// calendar month, CurrentDay the day), the rules are written, and the next mouse movement focuses the
// visitor list. The caller redraws the grid.
void UpdateCalendarDates(Program& p, EditorState& s, int calendarMonth, int day);

// A team's games (the team at list index `index` of SkedTeamList): one line per game, whatever its
// status, in table order, and the caption over the list. BoxGames follows the lines; the team becomes
// ListedTeam.
struct TeamGamesView {
  std::vector<std::string> lines;
  std::string label;
};
TeamGamesView SkedTeamList_Click(Program& p, EditorState& s, int index);
// The games of ListedTeam as the schedule table holds them now (after a reload, a generated or an
// imported schedule); empty when no team is listed.
TeamGamesView TeamGames(const Program& p, EditorState& s);

// The favourite team (list index `index`): each side of its games gets a human coach.
void FavoriteTeamList_Click(Program& p, const EditorState& s, int index);

// What a grid click asks of the window after it changed the table.
enum class GridAction { Redraw, BoxReport, Nothing };
// A click on the grid's cell (row >= 1, column): the game of the row becomes CurrentGame; the status
// column deletes or restores an unplayed game, the coach columns switch a side's coach, the location
// column switches the neutral court; the other columns ask for the game's box report. A played game
// shows its message and changes nothing.
GridAction Grid_Click(Program& p, const EditorState& s, int row, int column);

// "&Add Game" with the visitor list's and the home list's selected indexes (-1 = none): checks, in this
// order, two teams, two different teams and a selected date, telling the user what is missing; otherwise
// appends an unplayed game between the two teams with computer coaches on the selected date (its other
// fields cleared). A full table is told too. Gives true when a game was added.
bool AddGame(Program& p, const EditorState& s, int visitorIndex, int homeIndex);

// "Erase Schedule": asks "Delete All Games From The Schedule?" (Yes and No, the stop icon); any answer
// but No empties the schedule file and its copy and reloads it. Gives true when erased.
bool EraseSchedule(Program& p);

// Both coaches of every game become "C" (computer) or "H" (human).
void SetAllCoaches(Program& p, bool human);

}  // namespace ZQSCHEDULE
