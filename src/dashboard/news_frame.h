// The dashboard paint's frame: when a paint runs, the preparation that reloads the league and clears the
// news panel, the hand-over to the panel, the closing section that places the game lists and runs the
// chosen view, and the handlers of the three dashboard controls. The window draws what these leave in
// p.dashboard.News and in the values returned here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dashboard/news_standings.h"

struct Program;
struct NewsLabel;
struct NewsLabels;

namespace ZQMAINMENU {
struct ViewArea;
}

namespace ZQMAINMENU {

// The design of the news panel's first label, which every label of both arrays copies at load: twips.
inline constexpr std::int32_t kSlabDesignLeft = 315;
inline constexpr std::int32_t kSlabDesignTop = 360;
inline constexpr std::int32_t kSlabDesignWidth = 1185;
inline constexpr std::int32_t kSlabDesignHeight = 240;

// Colours of the season-mode label (red + 256 green + 65536 blue).
inline constexpr std::int32_t kPlayoffModeColor = 255;                // red
inline constexpr std::int32_t kRegularSeasonColor = 255 + 256 * 128;  // orange

// Gives every label of both arrays the first label's design, cleared: the window's load step.
void LoadNewsLabels(NewsLabels& news);

// Clears one label: no caption, hidden, black on white, not bold, left-aligned. Its place, size and
// tooltip stay as they were.
void ClearNewsLabel(NewsLabel& label);

// True when a paint must return at once: while a report from another window is being routed, or while
// a game is in progress.
bool NewsPaintBlocked(const Program& p);

// The dashboard's views, as the view list's selected text chooses them.
enum class DashboardView { Snapshot, Teams, Scoring, Best, LeagueAnalysis, FavoriteTeam };

// The view the text of the view list's selected entry stands for: the seven view names compared exactly
// (case and blanks count); any other text is a team entry.
DashboardView ViewOf(const std::string& selectedText);

// What the preparation decided for the window's controls besides the labels.
struct NewsFrame {
  // The season-mode label: the league name (or the season year of team 1 when the name is shorter than
  // 3 characters), a carriage return and the mode; its colour, which its shape takes too.
  std::string SeasonModeCaption;
  std::int32_t SeasonModeColor = kRegularSeasonColor;
  std::string SwitchModeCaption;  // the menu item that switches to the other mode
  // The game menus enabled by the mode; empty (unchanged) for a playoff-module flag other than 0 and 1.
  std::optional<bool> ScheduledPlayoffGames;
  std::optional<bool> UnscheduledPlayoffGames;
  std::optional<bool> TournamentGame;
  std::optional<bool> LeagueGame;
  std::optional<bool> ScheduledGame;
  std::optional<bool> CreatePlayoffFolder;
  bool PlayoffBracketsVisible = false;
  bool AlternateRealityVisible = false;
  // The playoff panel runs in place of the standings (the playoff-module flag is 1).
  bool PlayoffPanel = false;
  // The view list's entry to select: the saved choice, or 0 when it lies outside the list.
  int ViewIndex = 0;
};

// The preparation of a paint that has passed its early return: the settings, teams and rules reloaded,
// the season mode and game menus decided, the saved view choice restored (0 in memory when outside the
// list), NewsRefresh cleared, the results reloaded, each team's record for the standings (the real-life
// record while no game has been played), the schedule reloaded, the leaders' logos hidden, the news
// labels and their click tables cleared, TeamGrid sorted by its key column and the layout cursor at the
// first label's left.
NewsFrame PrepareNews(Program& p);

// The news panel: the playoff panel in a playoff module, else the standings with the division leaders'
// logos and the panel's closing stage (no-teams message, labels shown, scroll bar placed). It fills
// Slab 1..SlabCount and sets LowestSlabTop. Gives the standings scroll bar's place, none after the
// playoff panel (the bar is left as it is).
std::optional<StandingsScroll> RunNewsPanel(Program& p, const NewsFrame& frame, const NewsArea& area);

// The window's measures the closing section reads, in twips.
struct NewsMeasures {
  double NewsWidth = 0;
  double NewsHeight = 0;
  double ScrollTop = 0;
  double ScrollHeight = 0;
  bool ScrollVisible = false;
};

// Where the closing section puts the two game lists (twips), and whether it shows them.
struct GameListPlacement {
  std::int32_t RecentLeft = 0;
  std::int32_t UpcomingLeft = 0;
  std::int32_t Top = 0;
  std::int32_t Height = 0;  // both lists; at least one label high
  bool Show = false;        // both lists shown (a league with teams); else left as they are
};

// The first step of the closing section: the layout cursor below the panel and the game lists placed
// from it.
GameListPlacement PlaceGameLists(Program& p, const NewsMeasures& m);

// The rest of the closing section: the view's labels and click tables cleared and LabelIndex 0, player
// records 1..30 reread into AllPlayers, the view of `selectedText` run, and Llab 1..LabelIndex shown.
// Returns the view chosen.
DashboardView RunNewsView(Program& p, const std::string& selectedText);
// The same with the window's measures of the two panels (the design's by default).
DashboardView RunNewsView(Program& p, const std::string& selectedText, const ViewArea& area);

// AllPlayers 1..30 from records 1..30 of the player file; a record the file does not hold is left as it
// was, and a missing file is not created.
void RefreshFirstPlayers(Program& p);

// A choice in the view list: nothing while the paint restores the list (returns false); otherwise the
// choice is saved in the settings and a paint is due (returns true).
bool LeaderPictureList_Click(Program& p, int listIndex);

// A move of the standings scroll bar: the first group the standings start from (1..36) is saved in the
// rules; a paint is due.
void StandingsScroll_Change(Program& p, int value);

}  // namespace ZQMAINMENU
