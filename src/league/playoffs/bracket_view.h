// What the playoff window shows of the current bracket: the seed lists, the two team labels and three
// buttons of each series, the swap button and the seeding lock (DisplayGames), the series panel's game
// lines and date rows (ShowPlayoffDetail), and the bracket report written to the report file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/playoffs/bracket.h"

struct Program;

namespace ZqPlayoffs2011 {

struct SeriesLabel {
  std::string Caption;
  std::int32_t BackColor = 16777215;  // white while the place has no team
  std::int32_t ForeColor = 0;
};

struct SeriesView {
  SeriesLabel Visitor;  // the road team
  SeriesLabel Home;
  bool GameEnabled = false;
  bool AutoEnabled = false;
  bool BoxEnabled = false;
};

struct BracketView {
  int Bracket = 1;  // BracketList shows entry Bracket - 1
  bool ReSeed = false;
  bool SwapVisible = false;
  // Entry names of every seed list after its blank entry (trimmed), with the team of each entry (of the
  // first 719: a later entry chooses no team), and the entry each list selects (0 = the blank entry).
  std::vector<std::string> SeedEntries;
  std::vector<int> SeedEntryTeams;
  std::array<int, 17> SeedSelection{};  // by slot 1..16
  bool SeedingEnabled = true;           // the sixteen seed lists and "Set Pairings"
  std::array<SeriesView, 16> Series{};  // by series 1..15
};

// The view of the current bracket from the record and the sorted team list.
BracketView DisplayGames(Program& p, const SortedTeamList& teams);

// The series panel of series PlayoffSeries: caption, one line per played game, and the date rows of
// games 1 .. 2 x wins - 1 (a stored day above 31 is stored as 31).
struct DateRow {
  int Month = 0;  // list position: the season month order, 0 = the dash entry
  int Day = 0;
  bool Enabled = false;  // a game not yet played
};
struct SeriesDetail {
  std::string Caption;
  std::vector<std::string> GameLines;
  std::vector<DateRow> Dates;  // games 1..n
};
SeriesDetail ShowPlayoffDetail(Program& p);

// The box file name of played game g (1-based) of the series in the panel, trimmed; "" when none.
std::string GameBoxFileName(const Program& p, int game);

// The lines of the bracket report of the current bracket (heading first); empty when no series of the
// bracket has both teams.
std::vector<std::string> BracketReportLines(const Program& p);

// "View/Print Brackets": the report file written and routed with the key "TOURNAMENT", or, when no
// series is complete, the message "You must specify at least one game or series!". Gives whether
// the report was written.
bool ViewBrackets(Program& p);

// A double-click on game g of the panel's list: the game's box score written to the report file and
// routed with the key "BOX", or "Box file is not available!".
void ShowGameBox(Program& p, int game);

}  // namespace ZqPlayoffs2011
