// The auto-play window's day display: the current date's games as grid rows and game panels, the
// panels' scroll range, the league leaders with their photos and the highlights list.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "league/autoplay/game_panel.h"
#include "league/autoplay/leaders.h"
#include "league/autoplay/leaders_photos.h"

struct Program;

namespace ZQAUTOPLAY {

inline constexpr int kDayGridColumns = 10;
inline constexpr std::array<const char*, kDayGridColumns> kDayGridHeadings{
    "Score", "Visitor", "", "Home", "", "Points", "Rebounds", "Assists", "Steals", "Blocks"};
// The most highlights the list reads from the highlights file.
inline constexpr int kHighlightCap = 10000;

// The day grid's column widths for a grid `gridWidth` wide: shares of 0.08, 0.18, 0.02, 0.18 and 0.02
// for the score, the sides and their coach flags, and a quarter of the rest for each leader column.
std::array<int, kDayGridColumns> DayGridColumnWidths(double gridWidth);

// The scroll bar's maximum for a day grid of `rowCount` rows (the header and one row a game): 1 up to
// 17 games, then one more for each started group of three games (18 games give 2, 21 give 3).
int ScrollMaximum(int rowCount);

// The highlights file's entries, newest first (the file holds them oldest first, one quoted entry a
// line), at most kHighlightCap of them; a missing file is created empty.
std::vector<std::string> ReadHighlights(const Program& p);

struct DayView {
  // Rows[0] holds the headings; row r shows game RowGame[r] and panel r - 1.
  std::vector<std::array<std::string, kDayGridColumns>> Rows;
  std::vector<GamePanelView> Panels;  // the panels the date uses; the rest are hidden
  int ScrollMax = 1;
  // With no date chosen yet, the calendar's day is set to the first.
  std::optional<int> CalendarDay;
  LeadersView Leaders;                      // the eight leader grids
  std::array<LeaderPhotoView, 6> Photos{};  // the five leader photos (1..5)
  // The highlights for the list, newest first, when the list held at most one row and the file has
  // entries; otherwise the list stays as it is.
  std::optional<std::vector<std::string>> Highlights;
};

// Repaints the day display for the day the window shows (ShownMonth and ShownDay of the auto-play state;
// with no month chosen yet the day becomes the first, the month stays unchosen and matches no game).
// Returns false, changing nothing, while a
// game is being played and not over or while the bulk replay test runs. Counts the date's games and the
// hide rule (CountDayGames), fills one row and one panel per game in game-number order (a game of an
// unknown status reads "Unplayed" and becomes "U" in the schedule table), fills the leader grids and
// photos, and reads the highlights when `highlightRows`, the rows the list holds, is at most 1.
bool DisplaySked(Program& p, bool bulkTestShown, int highlightRows, DayView& view);

}  // namespace ZQAUTOPLAY
