// The team reports window's logic: the league's teams by name, one team's statistics grid on the tab
// chosen with the statistics line chosen, its roster list, totals, highs and lows and game list, the
// header sorts kept per tab in the settings, the team report texts, the game list's report and the box
// scores of listed games. The window (ui::ZQTEAMREPORTS) draws the view and forwards each act here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/team/team_grid_model.h"

struct Program;
struct TeamRecord;

namespace ZQTEAMREPORTS {

// What the window's controls show.
struct View {
  std::vector<std::string> TeamList;
  int TeamListIndex = -1;  // -1: no line chosen
  int Tab = 0;             // SSTab1: the statistics grid's tab
  int TeamTab = 0;         // TeamTab: roster list, team, highs, lows
  bool RealOption = true;  // "Real" chosen; otherwise "Replay"
  bool OneTeamOption = true;
  GridModel Grid, RosterGrid, TeamGrid, HighGrid, LowGrid;
  std::vector<std::string> BoxList;
  int BoxListIndex = -1;
  std::string TeamLabel, RecordLabel, CoachLabel, AbbrevLabel;
  std::string HeaderLabel = "Date";
  // TeamLabel's text and background colours, which the panel, the record, coach and abbreviation labels
  // and the game list's header take as well (the abbreviation reversed).
  std::int32_t LabelFore = 0;
  std::int32_t LabelBack = 0xFFFFFF;
  std::string LogoPicture;   // the logo's file; "" shows none
  std::string CoachPicture;  // the coach picture's file; "" hides it
  bool Playoffs = false;     // "Playoffs" on red, else "Regular Season"
};

// The widths in twips of the roster list and of the team, highs and lows grids, of which their columns
// take their shares.
struct Measures {
  int RosterWidth = 4500;
  int SideGridWidth = 4500;
};

// The statistics grid of team `team`, loaded in team slot 1, on the tab `tab` of SSTab1 for statistics
// line `line` (1 real, 2 replay): the players with games on that line, in roster order (RosterOrder and
// RosterRowCount list the candidates). False, with every text of the grid emptied and its rows, columns
// and widths as they were, when the team has no player to list. The team reports window and the web site's
// team pages both show it.
bool FillStatisticsGrid(Program& p, int team, int tab, int line, GridModel& grid);

// The window leaves the team it shows current in slot 1: the player card opened from its roster list
// and the main menu's logo read it from there. LeaveShownTeam leaves only the team (0 as the window
// opens); LeaveShownSlot only slot 1, as its statistics grid fills.
void LeaveShownTeam(Program& p, int team);
void LeaveShownSlot(Program& p);
void LeaveShownTeamInSlotOne(Program& p, int team);

class Window {
 public:
  explicit Window(Program& p, Measures m = Measures());

  const View& view() const { return v_; }

  // Once, when the window is made.
  void Form_Load();
  // Each time the window becomes the active window: nothing while SkipActivate is 1; otherwise the
  // teams are reloaded, listed by name and the first one chosen.
  void Form_Activate();
  void TeamList_Click(int index);
  void SSTab1_Click(int tab);
  void TeamTab_Click(int tab) { v_.TeamTab = tab; }
  // The options of the "Statistics" and "Build Report" frames, chosen by the user.
  void RealOption_Click();
  void ComputerOption_Click();
  void OneTeamOption_Click();
  void AllTeamsOption_Click();
  // A press on cell (row, col) of the statistics grid: its two top rows sort it by the column.
  void Grid_Click(int row, int col);
  // A press on row `row` of the roster list: the player of the row becomes the selected player of slot
  // 1 (SelectedPlayer) for his card. True when the card is to open.
  bool RosterGrid_Click(int row);
  // "&Ok": the settings are saved; the window is hidden after.
  void Command1_Click();
  // "View/Print": the team report of the team shown or of every listed team, then the team the list
  // marks shown again.
  void Command2_Click();
  // Called with true before an all-teams report shows the teams one after another and with false once
  // the last is shown, before the report goes out: the window's busy pointer and its locked controls.
  std::function<void(bool busy)> ShowAllTeamsBusy;
  // "View/Print Scores": the game list as a report.
  void ViewPrintGameScoreCommand_Click();
  void BoxList_Click(int index);
  // A double click on line `index` of the game list: the box score of a played game.
  void BoxList_DblClick(int index);

  // The public methods of the window: the team chosen (ShownTeam, loaded in slot 1) shown on the tab
  // chosen, its game list, its coach picture.
  void DisplayTeam();
  void DisplayScores();
  void DisplayCoachImage();

  // The window-level values.
  const std::vector<int>& ListedTeams() const { return listedTeams_; }  // entry i (from 1): line i - 1
  int SavedTeamIndex() const { return savedTeamIndex_; }
  int SavedGameIndex() const { return savedGameIndex_; }
  int PlayedGameLines() const { return playedGameLines_; }
  const std::vector<int>& GameResultIndex() const { return gameResultIndex_; }  // by line index
  int LastSortColumn() const { return lastSortColumn_; }
  int SortDirection() const { return sortDirection_; }
  int StatLine() const { return line_; }  // 1 real, 2 replay

 private:
  void SelectComputerOption();
  void ShowReport();
  void OptionChosen();
  void SortClick();
  void ShowTeamCaption(std::string caption);
  // The team label's colours, which the window's other labels and grid headings take too: the road
  // colours of team `t`.
  void ShowTeamColours(const TeamRecord& t);
  bool LoadShownTeam(int team, bool withScores);
  void FillSideGrids(int team);

  Program& p_;
  Measures m_;
  View v_;
  std::vector<int> listedTeams_ = std::vector<int>(1);
  int savedTeamIndex_ = 0;
  int savedGameIndex_ = 0;
  int playedGameLines_ = 0;
  std::vector<int> gameResultIndex_;
  int lastSortColumn_ = -1;  // none yet
  int sortDirection_ = 0;    // none yet
  int line_ = 1;
};

}  // namespace ZQTEAMREPORTS
