// The auto-play window's standings grid: six divisions side by side, each team with its wins, losses and
// games behind its division leader, in standings order; hidden while the current date's results are.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQAUTOPLAY {

// While a game is being played and not over, or while the bulk replay test runs (its frame shown), the
// day display and the standings paint nothing.
bool DayDisplayBlocked(const Program& p, bool bulkTestShown);

// Counts the date's games (month and day; the year is not compared) into DayUnplayedCount ("U" or "N")
// and DayPlayedCount ("P"), and sets HideScores: 1 when the hide-scores option is on and the date has
// both played and unplayed games.
void CountDayGames(Program& p, int month, int day);

// The standings order key: 100 x w / (w + l) + w - l for a team with games, then plus w when the key is
// 1 or more, minus l when it is 0 or less (10-0 gives 120, 5-5 gives 55, 0-10 gives -20).
double StandingsKey(int wins, int losses);

// Games behind as shown: "-" for none, else the number with at most one decimal ("1.5", "2", "-1.5").
std::string GamesBehindText(double gamesBehind);

inline constexpr int kStandingsRows = 13;  // the heading row and 12 teams of a division
inline constexpr int kStandingsColumns = 24;
// Widths in twips of the four columns of each division group: name, W, L, GB.
inline constexpr std::array<int, 4> kStandingsGroupWidths{1858, 395, 395, 475};
inline constexpr std::array<const char*, 4> kStandingsGroupHeadings{"", "  W", "   L", "  GB"};

struct StandingsView {
  // Cells[row][column]; row 0 holds the headings and the division names (columns 0, 4, 8, ...).
  std::array<std::array<std::string, kStandingsColumns>, kStandingsRows> Cells{};
};

// Rebuilds the standings grid for tab `tab` (0..5: divisions 6 x tab + 1 to 6 x tab + 6). Returns false,
// changing nothing, while DayDisplayBlocked. Counts the games of the shown day (ShownMonth and
// ShownDay of the auto-play state) first (CountDayGames); then reads
// each team in use again from the team file into the team table (the grid shows the records as stored
// after the last game), clears the split counters and streak of a team without games (in memory), and
// recomputes its division. Conference records (division wins and losses) are used when the rules ask
// for them and the league plays at most two periods. While HideScores is 1 the teams stand in team-number
// order and every record cell holds asterisks.
bool DisplayStandings(Program& p, bool bulkTestShown, int tab, StandingsView& view);

}  // namespace ZQAUTOPLAY
