// DisplayPlayerData's logic: the player season search of the encyclopedia window. Every record of the
// current player file is read and filtered; each passing season (or, in career mode, each player with
// his summed seasons) is a row of the result grid, with a totals strip under it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace ZQENCYCLOPEDIA {

// The window's filter as the boxes and lists hold it (texts are read by the number at their start).
struct SearchFilter {
  int statLine = 1;     // PlayerZList + 1: 1 real, 2 replay, 3 playoff
  bool career = false;  // PlayerSingleCareerList "Career Stats"
  int position = 0;     // PositionList: 0 all, 1..5
  std::string first, last;
  std::array<std::string, 4> abbrevs;
  std::string startYear, lastYear;
  bool pro = true, college = true, draft = false;  // PlayerTypeCheck 0..2
  std::string games, minutes, points, rebounds, assists, turnovers, steals, blocks, average;
  int teamReport = 0;       // TeamReportList: 0 "General", 1 "Team Stats", 2 "Opponent Stats"
  bool teamTotals = false;  // TeamStatsTypeList "Totals" (else "Game Averages")
};

// What a search leaves in the window: the grid (row 0 the headings) with its column widths, the totals
// strip (empty when it is hidden), the result label and its colour, and the records listed.
struct SearchResult {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> widths;
  std::vector<std::string> totals;
  std::string label;
  std::int32_t labelColor = 0;
  std::vector<std::int32_t> found;
};

inline constexpr int kMaxSearchRows = 10000;

// The result label while a season search reads, in red.
inline constexpr const char* kSearchingRecords = "  Searching records..  ";
inline constexpr std::int32_t kSearchingColor = 255;

// The player search. The records listed become the found list of Delete Found Records.
SearchResult DisplayPlayerData(Program& p, const SearchFilter& filter);

// The totals strip of a result grid: "Total", then by each column's trimmed heading: empty for "YEAR"
// and "TEAM"; the ratio of the two columns to the left for "FG%", "FT%" and "F3%"; points over games
// for "AVG" (the columns `pointsColumn` and `gamesColumn`); otherwise the column's sum.
std::vector<std::string> TotalsStrip(const std::vector<std::vector<std::string>>& rows, int pointsColumn,
                                     int gamesColumn);

// Grid_Click's sort: the data rows (row 0 the headings) by `column`, ascending unless the last sort
// (`lastOrder`: 1 ascending, 2 descending, 0 none) was ascending. Gives the order of this sort.
int SortSearchGrid(std::vector<std::vector<std::string>>& rows, int column, int lastOrder);

// "  1 Record Found  ", " 2 Records Found ".
std::string FoundLabel(int count);

}  // namespace ZQENCYCLOPEDIA
