// The player card: one player of a loaded team slot in full. Its header (name, team, positions, body
// data, career year, salary, health, pictures and the team's colours), the totals and ratings grids,
// the nine grids of the "Statistics" tab and the usage tab, as plain views that the window draws.
//
// The card shows the player at place SelectedPlayer (p.roster.SelectedPlayer) of the team slot it is
// given, in the colours and with the pictures of the team number it is given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "league/transactions/availability.h"
#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQPLAYERCARD {

// A grid's texts [row][column], its column widths in twips (-1: as laid out) and its text size in
// points (0: the layout font).
struct GridView {
  std::vector<std::vector<std::string>> Cells;
  std::vector<int> Widths;
  double FontPoints = 0;

  GridView() = default;
  GridView(int rows, int cols);
  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells[0].size()); }
  void Set(int row, int col, std::string text);
  const std::string& At(int row, int col) const;
};

// The widths in twips of the grids whose columns follow their width, and the window's width.
struct Layout {
  int WindowWidth = 17100;
  int PlayoffSeriesWidth = 6675;
  int GameGridWidth = 10860;
  int ShotGridWidth = 3570;
  int QuarterPointsWidth = 2040;
  int PositionGridWidth = 2175;
  int SpecialGridWidth = 6675;
};

// The card's state while the window exists.
struct Card {
  bool SkipNextDisplay = false;  // the next display does nothing but clear this
  bool CardLoading = false;      // the load step positions the history lists
  bool FreeAgentMode = false;    // the player belongs to no league team (reset only by the activation)
  int Tab = 0;                   // 0 "Statistics", 1 "Usage", 2 "Game Logs", 3 "History"
  // The windows around the card that change what it shows.
  bool DraftRoomVisible = false;
  bool RosterVisible = false;
  // The player shown last (his place and slot): 0 before the first display.
  TeamSlot Slot;
  int Place = 0;
};

// What the usage tab shows.
struct UsageView {
  bool FramesVisible = false;  // false: "This Function Only Available When Viewing A Roster" shows
  ZQAVAIL::PlayerView Controls;
  bool MinutesRed = false;
  std::string MinutesToolTip;
  bool ListsFilled = false;  // the shot-selection and period lists take the record's values
};

// What the header shows.
struct HeaderView {
  std::string Caption;  // the window caption
  std::string PLAYERLabel, CITYLabel, OriginalTeamLabel, PositionLabel, NicknameLabel;
  std::string YearLabel, AgeLabel, HeightWeightLabel, CollegeLabel, CareerYearLabel, PlayerTypeLabel;
  std::string MiscInfoLabel, MiscInfoLabel2, SalaryLabel;
  std::string InjuryLabel;
  bool InjuryRed = false;  // red background with a border; else transparent
  std::string UsageWarningLabel;
  bool UsageWarningVisible = false;
  std::string ReportButton, InternetButton;
  // Colours as stored (red + 256 green + 65536 blue): the name line, which the grid headings copy, the
  // team line and the two decorative lines.
  std::int32_t NameFore = 0, NameBack = 0, CityFore = 0, CityBack = 0, ThirdColor = 0;
  // The pictures tried in turn for PlayerImage (the photo, then the uniform), full paths of files of
  // their folders; when none loads, the generic picture of GenericPosition (0: no picture).
  std::vector<std::string> PictureFiles;
  int GenericPosition = 0;
  std::string LogoFile;  // empty: the logo is hidden
};

// The eleven grids the header's colours paint, and the others of the statistics tab.
struct CardView {
  HeaderView Header;
  GridView PlayoffSeriesGrid, RatingsGrid, Grid, GameGrid, HomeRoadGrid, HiGrid, ShotGrid, QuarterPointsGrid,
      PositionGrid, TripleDoubleGrid, SpecialGrid;
  UsageView Usage;
};

// The draft room's slot: the card shows its players only while the draft room is shown.
inline constexpr TeamSlot kDraftRoomSlot{3};

// DisplayPlayer: the card of the player at place SelectedPlayer of `slot`, in the colours of team
// number `team`. Nothing (nullopt) for a slot outside 1..3, slot 3 without the draft room, a place
// outside 0..31, or when SkipNextDisplay was set (which it clears). Corrects a few fields of the record in
// memory (the upgrade marker, a picture name as nickname, the road fouls, the derived defence, the usage
// bytes), sets card.FreeAgentMode for a team outside 1..720 (it never clears it), card.Slot and card.Place.
std::optional<CardView> DisplayPlayer(Program& p, Card& card, TeamSlot slot, int team,
                                      const Layout& layout = {});

// The card's activation: with fewer than 16,000 rows in the main window's player grid FreeAgentMode is
// whether the draft room is shown; with 16,000 rows or more it keeps its value.
void ActivateFreeAgentMode(const Program& p, Card& card);

// The season-mode label that each activation shows: "Playoffs" on red in the league's playoff module,
// else "Regular Season" on orange (colours as stored).
struct SeasonModeView {
  std::string Caption;
  std::int32_t Color = 0;
};
SeasonModeView SeasonMode(const Program& p);

// The parts of the display, each for the player at `place` of `slot`; the header in the colours and
// with the pictures of team number `team`.
HeaderView DisplayHeader(Program& p, Card& card, TeamSlot slot, RosterPlace place, int team, int windowWidth);
// The usage-penalty level 0..3 of the player (0 when the rule is off or during an exhibition game).
int UsagePenaltyLevel(const Program& p, TeamSlot slot, int place);
std::string CareerYearText(const PlayerRecord& r);
std::string SalaryText(const Program& p, const PlayerRecord& r);
std::string HealthText(const Program& p, const PlayerRecord& r, TeamSlot slot, int place, bool& red);

GridView PlayoffSeriesGrid(const PlayerRecord& r, int gridWidth);
// Derives the man-to-man and inside defence of the player first when they are not derived yet.
GridView RatingsGrid(Program& p, TeamSlot slot, int place);
GridView TotalsGrid(const Program& p, TeamSlot slot, int place);
GridView GameGrid(const Program& p, const PlayerRecord& r, int gridWidth, int windowWidth);
// Writes the road line's replay fouls (season less home) into the record first.
GridView HomeRoadGrid(PlayerRecord& r, const GridView& gameGrid);
GridView HiGrid(const PlayerRecord& r, int windowWidth);
GridView ShotGrid(const PlayerRecord& r, int gridWidth);
GridView QuarterPointsGrid(const PlayerRecord& r, int gridWidth);
GridView PositionGrid(const Program& p, const PlayerRecord& r, int gridWidth);
GridView TripleDoubleGrid(const Program& p, const PlayerRecord& r);
GridView SpecialGrid(Program& p, TeamSlot slot, RosterPlace place, int gridWidth);

// DisplayUsage: repairs the blowout, crunch-time and preferred-position bytes, then the view.
UsageView DisplayUsage(Program& p, TeamSlot slot, int place);

// PlayerList: the roster's players of `slot` in RosterOrder as "Last, First" (empty with the draft room
// visible or one roster row; a main-window opener leaves the rows as they were); PlayerList_Click: the place
// of list entry `index` (0 for a row outside the list).
std::vector<std::string> PlayerListEntries(const Program& p, const Card& card, TeamSlot slot);
int PlayerListPlace(const Program& p, int index);

// The web search for the player: an https address whose query q is " First Last Ruduvadodu" and his
// base season year with a leading blank.
std::string InternetAddress(const PlayerRecord& r);
// The query part of a web search: `text` after the page's "q=", as %XX of its UTF-8 bytes except the
// unreserved characters (the bytes a browser sends for the text as it stands, "&", "#", "+" and "%" apart).
std::string WebSearchAddress(const std::string& text);
inline constexpr const char* kWebSearchPage = "https://duckduckgo.com/";

// The name key of the history and the photo names: first name upper-cased and trimmed, then the last.
std::string NameKey(const PlayerRecord& r);

// The player report: the heading, the grids of the statistics tab, the special statistics and the
// ratings, as the lines of the report "PLAYERREPORT".
std::vector<std::string> PlayerReportLines(const Program& p, const CardView& view, TeamSlot slot, int place);
// ViewPrintPlayerReportCommand: writes and routes the report; a report file that cannot be written is
// told to the user and nothing is routed. True when routed.
bool ViewPrintPlayerReport(Program& p, const CardView& view, TeamSlot slot, int place);

}  // namespace ZQPLAYERCARD
