// The draft room's free-agent grid: one row per pool free agent who passes the eligibility ranges and
// the user's filters, in one of four displays with optional columns, and its sort by a heading click.
#pragma once

#include <string>
#include <vector>

struct Program;
struct PlayerRecord;
struct StatLine;

namespace ZQDRAFTFORM {

struct DraftRoom;

// The user's choices: display 0 Basic, 1 Per 48 Minutes, 2 Ratings, 3 Statistics; position 0 all, 1..5,
// 6 guards, 7 forwards; minimum 0 none, 1..3 1000..3000 minutes, 4..6 50..70 games.
struct AgentChoices {
  int display = 0;
  int position = 0;
  int minimum = 0;
  std::string positionText = "All Players";  // the heading of the name column
  std::string search, originalTeam, college, firstYear, lastYear;
  bool tendex = false, per = false, rating = false, salary = false, collegeColumn = false;
};

struct AgentGrid {
  std::vector<std::string> headings;
  std::vector<int> widths;  // twips for a grid 12500 twips wide, after the heading corrections
  std::vector<std::vector<std::string>> rows;  // the data rows; column 0 the pool index
  int TendexColumn = 0, PerColumn = 0, RatingColumn = 0, SalaryColumn = 0, SalarySortColumn = 0,
      CollegeColumn = 0;
};

// The entries of the three choice lists.
std::vector<std::string> DisplayEntries();
std::vector<std::string> PositionEntries(const Program& p);
std::vector<std::string> MinimumEntries();

// The Tendex of a real statistics line: contributions over minutes / 48, at least 1.
double Tendex(const StatLine& s);
// The "  Off" cell: offence / 10 + 0.5, whole part, at most 10.
int OffenseShown(int offense);

// The grid as the choices and the pool make it, rows in pool order. Listing sets the defence copies,
// positions above 5 (with a position filter), salaries below 300 and, with the Rating column, the
// default salary of the listed players in the pool.
AgentGrid DisplayAgents(Program& p, const AgentChoices& choices);

// A heading click on column `heading`: the grid column to sort (the hidden plain salary column for the
// Salary heading) and whether descending; a first click on a column sorts it descending, a repeated one
// reverses.
struct SortOrder {
  int column = 0;
  bool descending = true;
};
SortOrder HeaderClick(DraftRoom& room, const AgentGrid& grid, int heading);

// Sorts the rows by `column`: cells that read as numbers by value, others as text.
void SortAgents(AgentGrid& grid, int column, bool descending);

// The player of a grid row: the pool index in its column 0, rounded half to even; 0 for no row.
int RowPlayer(const AgentGrid& grid, int row);

}  // namespace ZQDRAFTFORM
