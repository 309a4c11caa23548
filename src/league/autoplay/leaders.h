// The auto-play window's league leaders: eight small grids of the top five in scoring, rebounds, assists,
// steals, blocks and the three shooting percentages, from the leaders file as stored (its order and
// entries), the per-game figures worked out again from each listed player's record in the player file.
#pragma once

#include <array>
#include <string>

#include "storage/records/leaders_record.h"

struct Program;

namespace ZQAUTOPLAY {

inline constexpr int kLeaderGrids = 8;
inline constexpr int kLeaderRows = 6;  // the heading row and ranks 1..5
// Headings of grids 1..8 (index 0 unused).
inline constexpr std::array<const char*, kLeaderGrids + 1> kLeaderHeadings{
    "", "Scoring", "Rebounds", "Assists", "Steals", "Blocks", "Field Goal%", "Free Throw%", "Three Point%"};

// The three column widths of a leader grid `width` wide: 0.52, 0.21 and 0.25 of it.
std::array<int, 3> LeaderColumnWidths(double width);

struct LeadersView {
  LeadersRecord Lists{};  // record 1 of the leaders file as read
  // Grids[k].Cells[row][column] for grids 1..8: name, team, figure; row 0 holds the heading.
  struct Grid {
    std::array<std::array<std::string, 3>, kLeaderRows> Cells{};
  };
  std::array<Grid, kLeaderGrids + 1> Grids{};
};

// Reads the leaders file (a missing file is created empty) and fills the grids. A rank shows when its
// stored value is above 0: the name and team as stored and, for the percentages, the value / 1000 as
// ".523"; for the per-game categories the player's record is read again from the player file into the
// league-wide player table and his season total over his games (at least 1) shows as "21.0". While the
// day's results are hidden (HideScores) every shown rank holds asterisks and the player file is not read.
LeadersView DisplayLeaders(Program& p);

}  // namespace ZQAUTOPLAY
