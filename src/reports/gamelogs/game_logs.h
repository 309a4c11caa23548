// The game logs: the player and team lines of every played game read from their box files, limited by
// a team, a player and minimum statistics, and the games among chosen teams with their season series;
// each listing sorted by a column, written as a report, and any game opened as its box score.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace gamelogs {

// The team slot the game-log windows load the team chosen in their team list into; the player list
// (ZQPLAYERGAMELOGS::PlayerItems) reads its players there.
inline constexpr TeamSlot kChosenTeamSlot{1};

// The most lines one search lists; a search that finds more stops there and says so.
inline constexpr int kMaxLogLines = 30000;

// One listed line: its cells and the game it shows (its position in Results, or its box file).
struct LogRow {
  std::vector<std::string> cells;
  int result = 0;
  std::string boxFile;
};

struct LogSearch {
  std::vector<LogRow> rows;
  int refusedBoxes = 0;  // box files the load refused: their games list nothing
  bool stopped = false;  // the search stopped at kMaxLogLines lines
};

// What the search tells the user after it ran ("" when all went well).
std::string SearchNote(const LogSearch& search);

// "November 12": the name of season month `order` (1 September .. 12 August; none outside 1..12) and
// the day.
std::string MonthDayText(const Program& p, int order, int day);
// "January 5": the name of the season month of calendar month `month` (month + 4, less 12 when above 12)
// and the day.
std::string GameDateText(const Program& p, int month, int day);
// The league's teams in use (1..720) in the order of their 20-character names as stored.
std::vector<int> TeamsByName(const Program& p);
// A minimum box's value: the number its text begins with (0 or less sets no minimum).
double MinimumValue(const std::string& text);
// The grid's sort of the listed rows on `column`: cells that read as numbers by value, others as text.
void SortRows(std::vector<LogRow>& rows, int column, bool ascending);
// Each column's width for a window `windowWidth` twips wide: the base width × windowWidth / 12000,
// halves to even.
std::vector<int> ScaledWidths(const std::vector<int>& base, double windowWidth);

// Reads box file `name` for its figures only, without a word to the user; false when the load refuses it.
// The box record and the scoring plays of the game in memory are kept.
class QuietBoxReader {
 public:
  explicit QuietBoxReader(Program& p);
  ~QuietBoxReader();
  QuietBoxReader(const QuietBoxReader&) = delete;
  QuietBoxReader& operator=(const QuietBoxReader&) = delete;
  bool Read(const std::string& name);

 private:
  struct Kept;
  Program& p_;
  Kept* kept_;
};

}  // namespace gamelogs

namespace ZQPLAYERGAMELOGS {

inline constexpr int kColumns = 18;
const std::vector<std::string>& Captions();
const std::vector<int>& BaseWidths();

// The thirteen minimum boxes, by the statistic they limit.
enum Minimum { Pts, ST, FGA, FTA, F3A, Reb, BK, FGM, FTM, F3M, Ast, TO, PF, kMinimums };

struct Filter {
  int team = 0;    // SelectedTeam: 0 = all teams
  int player = 0;  // SelectedPlayer: 0 = all players
  std::array<std::string, kMinimums> minimums{};
};

// The places 1..30 of team slot 1 holding the team's players (his team or team + 1000), by short name,
// and each one's item "Last,First".
struct PlayerItem {
  int place = 0;
  std::string caption;
};
std::vector<PlayerItem> PlayerItems(const Program& p, int team);

// The search: every line of every played game (newest first with the game-log order 0) that passes the
// filter. Result team numbers outside 0..720 become 0 in memory.
gamelogs::LogSearch Search(Program& p, const Filter& filter);

// The "GAMELOGS" report of `rows` with the grid's present captions and widths: the caption line, a line
// of blanks and a line per row.
std::vector<std::string> ReportLines(const std::vector<gamelogs::LogRow>& rows,
                                     const std::vector<int>& widths,
                                     const std::vector<std::string>& captions);

}  // namespace ZQPLAYERGAMELOGS

namespace ZqTeamGameLogs {

inline constexpr int kColumns = 19;
const std::vector<std::string>& Captions();
const std::vector<int>& BaseWidths();

enum Minimum { Pts, Reb, Ast, ST, BK, TO, FGA, FGM, PF, FTA, FTM, F3A, F3M, kMinimums };

struct Filter {
  int team = 0;
  std::array<std::string, kMinimums> oneTeam{};
  std::array<std::string, kMinimums> bothTeams{};
};

gamelogs::LogSearch Search(Program& p, const Filter& filter);
// The widths of a search for a window `windowWidth` twips wide: the three-point columns are 0 in a
// league without the line.
std::vector<int> SearchWidths(const Program& p, double windowWidth);
// The report of `rows` with the grid's present captions and widths.
std::vector<std::string> ReportLines(const std::vector<gamelogs::LogRow>& rows,
                                     const std::vector<int>& widths,
                                     const std::vector<std::string>& captions);

}  // namespace ZqTeamGameLogs

namespace ZqTeamVsTeam {

struct Listing {
  std::vector<gamelogs::LogRow> games;          // 8 cells and the box file of each game
  std::vector<std::vector<std::string>> pairs;  // 7 cells of each pair of teams that met
  std::string message, title;                   // a search refused or that found nothing
};

const std::vector<std::string>& GridCaptions();
const std::vector<std::string>& SumCaptions();

// The teams of TeamList in its order: the teams in use by number, then each position against every
// later one swapped when its 20-character name is greater.
std::vector<int> ListTeam(const Program& p);

// The team that each activation and "Clear" select, and that activation chooses in MustIncludeList:
// while the roster window is shown, the team it shows (SlotTeam at the slot it left current); else 0.
int RosterTeam(const Program& p, bool rosterShown);

// The games among the teams `selected` (team numbers), only those with `mustInclude` when it is above 0,
// and each pair's series. `listOrder` is the team list's order, which the pair rows follow.
Listing Search(Program& p, const std::vector<int>& selected, int mustInclude,
               const std::vector<int>& listOrder);

// The "TEAM-VERSUS-GAME-LOGS" report: the pairs (their captions first), a blank line, the games.
std::vector<std::string> ReportLines(const Listing& listing);

}  // namespace ZqTeamVsTeam

namespace gamelogs {

enum class LogWindow { Players, Teams, TeamVsTeam };

// The box score of a logged game written as the "BOX" report and shown: a results position for the
// player and team logs, a box file name for the team-versus-team logs. False when nothing was shown.
bool ShowLoggedBoxScore(Program& p, LogWindow window, int result, const std::string& boxFile);

}  // namespace gamelogs
