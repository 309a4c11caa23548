// The league reports window's tables: each listed team's season totals or its opponents' totals with
// percentages and rates, the "League" row beneath, and the table printed as the "DATABASE" report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/league_limits.h"

struct Program;

namespace ZQLEAGUEREPORTS {

inline constexpr int kTotalsColumns = 23;

// The two tables as the window shows them. They are rebuilt in place by DisplayGrid: cells it does not
// write keep their row and column counts (emptied) and the League row keeps a cell it does not write.
struct TotalsGrid {
  std::vector<std::vector<std::string>> Cells{
      std::vector<std::string>(1)};  // [row][column], row 0 the header
  std::vector<int> Widths{0};        // column widths in twips
  std::vector<std::string> League;   // HeaderGrid's row 0: "League" and the league values
  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return static_cast<int>(Widths.size()); }
};

// IncludedTeams: one flag per team number 0..720.
using IncludedTeams = std::array<int, kLeagueTeams + 1>;

// The flags of the teams list's entry `index`: 0 all teams 1..720, 1..36 the teams of that division.
IncludedTeams TeamsOfListEntry(const Program& p, int index);

// DisplayGrid: the table for the report choice `reportText` ("Team" or "Opponent", compared without
// regard to case; any other text lists the team names only) over the included teams in use, and the
// League row. Sanitizes each listed team's OpponentTeamRebounds in memory.
void DisplayGrid(Program& p, TotalsGrid& grid, const std::string& reportText, const IncludedTeams& included);

// The printed width of a column: its width in twips / 100, rounded, one more for "Avg" and "Pts/100".
int ReportFieldWidth(const TotalsGrid& grid, int col);

// The table report's lines: the header, and the team rows 1..k of the grid's current order, where k is
// the current row - 1 (all rows when that is 0 or past the last; none when the current row is 0).
std::vector<std::string> TotalsReportLines(const TotalsGrid& grid, int currentRow);

// The grid's sort of its team rows (the League row apart) on column `col`, ascending or descending.
void SortTotals(TotalsGrid& grid, int col, bool descending);

// Grid_Click with the grid's current row after the click (a header click makes row 1 current): on row
// 0 or 1 the team rows are sorted on `col`, ascending unless the last sort was ascending
// (SortDirection 1), and SortDirection (1 ascending, 2 descending) and LastSortColumn are set. Gives
// whether it sorted.
bool TotalsGridClick(TotalsGrid& grid, int currentRow, int col, int& sortDirection, int& lastSortColumn);

}  // namespace ZQLEAGUEREPORTS
