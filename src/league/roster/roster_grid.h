// The roster screen's player grid: the grid reset, the finishing of the view's titles and widths, the
// rows of the shown players with their status and usage marks, the sort by the tab's remembered column
// and the rebuild of the display order. The views (roster_views.h) add their columns; the window shows
// the model.
#pragma once

#include <string>
#include <vector>

#include "engine/booking/player_rates.h"
#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQROSTER {

// RosterGrid (body) and RosterGridHeader (its one title row): texts by [row][column], widths in twips.
struct RosterGridModel {
  std::vector<std::vector<std::string>> Cells;
  std::vector<int> ColWidths;
  std::vector<std::string> HeaderTitles;
  std::vector<int> HeaderWidths;
  int SortColumn = 0;  // the current column of both grids after the sort

  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return static_cast<int>(ColWidths.size()); }
  void SetCols(int cols);  // columns added are empty and 0 wide
  void SetRows(int rows);  // rows added are empty
  std::string& Text(int row, int col);
  const std::string& Text(int row, int col) const;
  void SetWidth(int col, int twips);
  // Whether no player row was written: one row whose column 1 still holds the title "Status".
  bool NoPlayerRow() const;
};

// What a view's cells read of the row being filled.
struct RosterRowContext {
  int Row = 0;    // display row 0..
  TeamSlot Slot;  // the team slot
  int Place = 0;  // roster place 1..30 of the player (LoopI)
  int Line = 1;   // statistic line: 1, or 2 when the rules hide the real statistics (LoopL)
  const PlayerRecord* Player = nullptr;
  ZQFORMULAS::PlayerRates Rates;  // of line Line
  std::string PositionText;       // "PG", "PG-SG", "SF-PF-C"
  int TeamScheduleGames = 0;      // the schedule's games of the slot's team
};

// A view: its title code (columns, titles and widths into row 0) and its cells of one row.
struct RosterView {
  void (*Titles)(Program& p, RosterGridModel& grid) = nullptr;
  void (*Cells)(Program& p, RosterGridModel& grid, const RosterRowContext& row) = nullptr;
};

// The player's positions joined with "-" (primary, then secondary and spot when not 0).
std::string PositionText(const Program& p, const PlayerRecord& player);

// The status text of place `place` of slot `slot`: "NA" inactive, "IA" made inactive by the user,
// "Inj" hurt in this game, "Susp-3" suspended ("Susp" when also ejected in this game), the return date
// ("Jan 15", "?" when uncertain) unless a league game is in progress; each later rule replaces the
// earlier text.
std::string StatusText(const Program& p, TeamSlot slot, int place);

// The usage warning level 0..3 of a player by his replay games and minutes against his real ones and
// the rules' thresholds; `playingTime` (tenths of a second) of the game in progress adds to his minutes.
int UsageWarningLevel(const Program& p, const PlayerRecord& player, int playingTime);

// Fills the grid for the tab `tabIndex` captioned `caption` with the players in p.roster.RosterOrder
// 1..RosterRowCount (ListRosterCandidates) of slot `slot` for team `team`: the reset (season
// column shown by `showSeasonColumn`), the view's titles (`view`, none when its Titles is null), the
// finishing of titles and widths scaled to a window `windowWidth` twips wide, the rows, the sort by the
// tab's stored column and direction (out-of-range settings become column 0, ascending), the header copy
// and RosterOrder from the sorted rows, then the heights and salaries rewritten for display
// (RewriteHeightAndSalary) and the dates (RewriteDates). RosterRowCount keeps the count of candidates:
// with inactive players hidden it exceeds the rows, and RosterOrder past the rows keeps its entries. With
// no game in progress the game's playing times are cleared.
void FillRosterGrid(Program& p, TeamSlot slot, int team, RosterGridModel& grid, int tabIndex,
                    const RosterView& view, int windowWidth, bool showSeasonColumn);

}  // namespace ZQROSTER
