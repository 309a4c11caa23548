// The player database: the grid of the league's players in the columns of a key report (a named list of
// statistic categories of the settings), filtered by team, division, position, name, college, years
// and a minimum; the category catalogue that gives each category's cell; the printed grid; and the
// player search.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;
struct PlayerRecord;

namespace ZQVIEWDATAPLAYER {

inline constexpr int kMaxScanned = 25000;
inline constexpr int kKeySlots = 25;
inline constexpr int kHeaderSlots = 21;

// The cells of the category columns of key report `report` for `player`, statistics set `set` (1 real,
// 2 replay): one per slot holding a number 1..350, in slot order; a category without a row leaves its
// cell empty, a pair row fills the cell to its right too.
std::vector<std::string> CategoryCells(Program& p, PlayerRecord& player, int report, int set);

// The optional columns of the grid.
struct Display {
  bool year = false, position = false, college = false, age = false, salary = false;
};

struct Column {
  std::string header;
  int width = 0;  // twips, after the 1.05 scaling
};
// The columns of key report `report` (DisplayHeader).
std::vector<Column> Columns(const Program& p, int report, const Display& display);

// The filters of the viewer.
struct Filter {
  int report = 1;           // CurrentKeyReport 1..100
  int statSet = 1;          // Zlist + 1
  int teamChoice = 0;       // TeamList position: 0 all, 1..36 a division, then the teams, last free agents
  bool freeAgents = false;  // FreeAgentCheck
  int position = 0;         // PositionList position
  std::string minimum = "None";
  std::string firstName, lastName, college, firstYear, lastYear;
  Display display;
};

// The TeamList entries: "All Teams", the 36 divisions, the teams by name, "Free Agents Only"; and the
// team numbers of the team entries.
struct TeamChoices {
  std::vector<std::string> items;
  std::vector<int> teams;
};
TeamChoices TeamListItems(const Program& p);
// Which team numbers 0..1720 the team choice lists.
std::vector<bool> TeamIncluded(const Program& p, int teamChoice, const TeamChoices& choices);

inline const std::array<const char*, 23> kMinimums = {
    "None",         "10 Games",     "20 Games",    "30 Games",     "40 Games",     "50 Games",
    "60 Games",     "70 Games",     "500 Minutes", "1000 Minutes", "1500 Minutes", "2000 Minutes",
    "2500 Minutes", "3000 Minutes", "250 FGA",     "500 FGA",      "1000 FGA",     "50 F3A",
    "100 F3A",      "200 F3A",      "100 FTA",     "200 FTA",      "300 FTA"};

struct Grid {
  std::vector<Column> columns;
  std::vector<std::vector<std::string>> rows;  // the player rows (row 0, the header, is the columns)
  std::string message, title;                  // a refresh refused
};

// The refresh: the listed players of AllPlayers with their cells, sorted by the report's saved sort.
Grid RefreshReport(Program& p, const Filter& filter, const TeamChoices& choices);

// A header click on `column`: sorts the rows (the hidden salary for a salary header while the data
// grid's current row `currentRow` is 0 or 1), keeps the direction for the report and saves the
// settings. `sortToggle` is the last click's direction.
void HeaderClick(Program& p, Grid& grid, int report, int column, int currentRow, int& sortToggle);

// The "DATABASE" report of the grid, at most `printMax` rows (0 = all).
std::vector<std::string> PrintLines(const Grid& grid, const std::string& reportName, int printMax);

// The entry of AllPlayers that listed row `row` (0 = the first) shows, 0 for none.
int RowEntry(const Grid& grid, int row);
// The entry of AllPlayers a row's name ("Last,First") names: the first such entry, 0 for none.
int RowPlayer(const Program& p, const std::string& name);
// Team slot 1 holds AllPlayers entry `entry` as it stands in memory, alone, as the roster's one row and
// its picked player, for the player card.
void LoadRowPlayer(Program& p, int entry);

}  // namespace ZQVIEWDATAPLAYER

namespace ZQPLAYERSEARCH {

struct Criteria {
  std::string first, last, college, yearStart, yearEnd, ageStart, ageEnd, games, minutes, rebounds, assists,
      points;
};

// Reads the league's player file into AllPlayers and lists the players of league teams in use and the
// free agents that meet every criterion: rows of 11 cells (the player number first), by name.
std::vector<std::vector<std::string>> Search(Program& p, const Criteria& criteria);

const std::vector<std::string>& Captions();

// The sort of a caption press: ascending or descending by the column's kind and the button.
bool SortsAscending(int column, bool rightButton);
void SortRows(std::vector<std::vector<std::string>>& rows, int column, bool ascending);

}  // namespace ZQPLAYERSEARCH
