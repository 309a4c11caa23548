// The dashboard's refresh: the season aggregates of players and teams, the teams in name order, the view
// list and the program-wide factors that the refresh sets for other areas, and the repaint requests
// that other areas make of it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/league_limits.h"

// A table of text cells by row and column, row 0 its one fixed header row. Readers sort rows 1.. by a
// column and read cells back as numbers.
struct DashboardTable {
  std::vector<std::vector<std::string>> Cells;

  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }
  // Empties every cell and sets the size; rows and columns added are empty.
  void Reset(int rows, int cols) {
    Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(cols));
  }
  void SetRows(int rows) { Cells.resize(static_cast<std::size_t>(rows), std::vector<std::string>(Cols())); }
  std::string& At(int row, int col) {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  const std::string& At(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
};

// One label the dashboard places (a `Slab` of the news panel or an `Llab` of a view): positions and
// sizes in twips, colours as 0xBBGGRR. A cleared label is empty, hidden, black on white, not bold and
// left-aligned.
struct NewsLabel {
  std::string Caption;
  std::string ToolTip;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t BackColor = 0xFFFFFF;
  std::int32_t ForeColor = 0x000000;
  bool FontBold = false;
  std::int16_t Alignment = 0;  // 0 left, 1 right, 2 centre
  bool Visible = false;

  void Clear() { *this = NewsLabel{}; }
};

// A picture the dashboard places (a division leader's logo, a view's leader photo): the image file and
// its place in twips. A leader photo whose file is missing or cannot be read shows the generic picture
// of GenericPosition (1..5; 0 none).
struct NewsImage {
  std::string File;
  std::string ToolTip;
  int GenericPosition = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool Visible = false;
};

// The painted dashboard: the news panel's and the view's labels (entry i is label i, 1..500; entry 0
// unused) with the click tables that say what each stands for, and the division leaders' logos.
struct NewsLabels {
  static constexpr int kLabels = 500;
  std::array<NewsLabel, kLabels + 1> Slab{};
  std::array<NewsLabel, kLabels + 1> Llab{};
  std::array<NewsImage, 37> DivisionLeaderImage{};  // 1..36
  // The view's leader photos 1..5: scoring, rebounds, assists, steals, blocks. Each keeps its size and
  // place between paints (a later photo is sized from an earlier one); a paint hides them.
  std::array<NewsImage, 6> LeaderImage{};
  // A team's page: its title bar (name and record) and its coach, in the team's colours; hidden by a
  // paint.
  NewsLabel TeamLabel;
  NewsLabel CoachLabel;
  int SlabCount = 0;
  double LowestSlabTop = 0;  // greatest Top among the used Slab labels
  int LabelIndex = 0;        // the highest Llab label to be shown
  std::int32_t LayoutX = 0;  // layout cursor, twips
  std::int32_t LayoutY = 0;
  // Click tables, entries 0..1000: what label i stands for.
  std::array<std::int16_t, 1001> SlabKind{};  // 1 a team
  std::array<std::int16_t, 1001> SlabTeam{};
  std::array<std::int16_t, 1001> LlabKind{};  // 1 a team, 2 a player, 3 a game
  std::array<std::int16_t, 1001> LlabNumber{};
  std::array<std::string, 1001> LlabBoxFile{};
};

struct DashboardState {
  // What other areas ask of the dashboard (program/dashboard_requests.h).
  bool NewsRefresh = false;                // recompute the aggregates before the next paint
  std::int16_t DashboardPaintBlocked = 0;  // 1: the paint does nothing (SkipDashboardRepaint)
  // The main window's paint, set while the main window exists (nothing otherwise).
  std::function<void()> RepaintDashboard;
  // The main window's season-mode label shown at once with a caption on red (nothing otherwise).
  std::function<void(const std::string&)> PaintSeasonModeNotice;
  // The main window's pointer: the hourglass (true) or the default one (false), while the window exists.
  std::function<void(bool)> ShowBusyPointer;
  // One row of per-game averages for each player the refresh keeps (columns "PLAYER-ID" .. "BK/G").
  DashboardTable PlayerGrid;
  // One row per team in use with its standings key and season figures, ordered by the key.
  DashboardTable TeamGrid;
  // The view chooser's entries: the seven view names, then the teams' names in name order.
  std::vector<std::string> LeaderPictureList;
  // Entries 1..ListCount: the teams in use in name order; the others 0.
  std::array<int, kLeagueTeams + 2> TeamsByName{};
  // The teams in use, as the refresh and the standings' paint last counted them.
  int ListCount = 0;
  // The statistics line the dashboard uses: 1 real, 2 replay (the main window's DefaultStatLine: the
  // player database opens on it).
  int DashboardStatSet = 1;
  // Multiplier of the minimum-games rule of the leaders: 0.4 in a league with women, else 1. Also named
  // QualifyingGamesFactor and GamesQualifyFactor.
  double LeaderGamesFactor = 1.0;
  // Multiplier of the era's games per season for a shortened season, else 1. Also named
  // EraGamesFactor.
  double SeasonGamesFactor = 1.0;
  // The latest results, newest first (columns: box file name, date, game line), header row 0.
  DashboardTable RecentGamesGrid;
  // The next unplayed games in date order (columns: date, matchup, short spread, long spread, full
  // date), header row 0.
  DashboardTable UpcomingGamesGrid;
  // The schedule game number of each row of UpcomingGamesGrid; 0 for the header and past the list.
  std::array<std::int16_t, 1000> UpcomingGameRows{};
  // The number of records of the player file when the refresh or a new fictional player last counted
  // them: nothing reads it (the readers count to AllPlayersCount, or count the file themselves).
  int PlayerFileCount = 0;
  // What the last paint placed.
  NewsLabels News;
  // 1 while the paint restores the view list's selection: the list's click does nothing then.
  std::int16_t ViewListRestoring = 0;
  // Each team's record for the standings (entries 0..kLeagueTeams): season wins and losses, or the
  // real-life record while no game has been played.
  std::array<std::int16_t, kLeagueTeams + 1> StandingsWins{};
  std::array<std::int16_t, kLeagueTeams + 1> StandingsLosses{};
  // The standings as of a date, handed over by the standings-by-date window for the next paint only:
  // that paint lists these records in place of the teams' own, which stay as stored.
  bool DatedStandingsPending = false;
  std::array<std::int16_t, kLeagueTeams + 1> DatedWins{};
  std::array<std::int16_t, kLeagueTeams + 1> DatedLosses{};
};
