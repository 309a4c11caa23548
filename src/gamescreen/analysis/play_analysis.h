// The play analysis as logic: two teams of the open league on a half court, one attacking and one
// defending, with the user's choices of players, shots, open status, defence, coverage, double teams,
// matchups, pace, fatigue and usage; after every change the possession engine's own chance routines
// give each offensive player's expected rates. The tool works on the program's game state itself, and
// what it sets there stays after it closes.
//
// Side 1 (team slot 1) is the offense, side 2 (team slot 2) the defense; court slots are 1..5. List
// positions count from 0; -1 = nothing selected.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace ZqPlayAnalysis {

constexpr int kSlots = 6;  // court slots 1..5

// The tabs of the kind of play analysed.
enum class PlayTabKind { Play, Inside, Outside, Three, Drive };

// The window's controls as plain values, and its own variables.
struct AnalysisWindow {
  AnalysisWindow();
  ~AnalysisWindow();
  AnalysisWindow(AnalysisWindow&&) noexcept;
  AnalysisWindow& operator=(AnalysisWindow&&) noexcept;

  bool Loading = false;
  bool ReturningFromCard = false;
  bool Shown = false;

  // Team lists (both hold the same texts) and the team behind each position (entry i + 1 for
  // position i).
  std::vector<std::string> TeamItems;
  std::vector<int> TeamListOrder;
  int OffenseTeamIndex = -1, DefenseTeamIndex = -1;
  std::array<std::string, 3> TeamLabel{"", "Offense", "Defense"};
  std::array<std::int32_t, 3> TeamLabelBack{}, TeamLabelFore{};
  std::array<bool, 3> TeamLabelShowsTeam{};  // a team is loaded: its name in its colours

  // Player lists per court slot: the texts (line 0 the dashes) and the player of each line.
  std::array<std::vector<std::string>, kSlots> OffensePlayerItems{}, DefensePlayerItems{};
  std::array<std::array<int, kSlots>, 31> OffenseListPlayers{}, DefenseListPlayers{};
  std::array<int, kSlots> OffensePlayerIndex{}, DefensePlayerIndex{};
  // Per-slot lists.
  std::array<int, kSlots> LocationIndex{}, OpenIndex{}, TiredIndex{}, UsageIndex{}, DefTiredIndex{},
      DefUsageIndex{};
  // The defence, the pace, global coverage and double teams.
  std::vector<std::string> TypeItems;
  int TypeIndex = -1, PressureIndex = -1, HelpIndex = -1, PaceIndex = -1;
  int InsideIndex = -1, OutsideIndex = -1, ThreeIndex = -1;
  int DoubleInIndex = -1, DoubleOutIndex = -1, DoubleThreeIndex = -1;
  PlayTabKind PlayTab = PlayTabKind::Play;

  // The grids: DefGrid rows 0..6 (row 1 hidden, rows 2..6 court slots 1..5) by columns 0..5;
  // ResultGrid rows 0..5 by columns 0..6.
  std::array<std::array<std::string, 6>, 7> DefGrid{};
  std::array<std::array<std::string, 7>, 6> ResultGrid{};
  bool LineupWarningVisible = false;
  std::string LineupWarning;

  // The matchup frame.
  std::vector<std::string> OffenseMatchupList, DefenseMatchupList;
  bool DefenseMatchupListEnabled = true, MatchByPositionEnabled = true, ComputerSuggestEnabled = true;
};

// The texts of the lists.
extern const std::array<const char*, 7> kCoverageNames;  // "------", "Off" .. "Foul"
std::string EnergyItem(int position);                    // "100", " 99", ..., "  0"

// "Real Inside%" R to the inside multiplier of the matchup scores: the listed values 0-20 0.92,
// 30 0.97, 40 1.0, 50-60 1.10, 70-80 1.14, 90-100 1.15, and in between on the straight line.
double InsideMultiplier(int realInside);

// The result cells 2..6 of a row from the chances per 1000 and the factor f.
std::array<std::string, 5> ResultCells(int shotChance, int makeChance, int turnoverChance, int foulChance,
                                       double f);

// Opening: sets the window up on the program-wide game state (nothing happens while a game is in
// progress).
void Show(Program& p, AnalysisWindow& w);
void Form_Load(Program& p, AnalysisWindow& w);
void Form_Activate(Program& p, AnalysisWindow& w);
// "Exit": hides the window; the teams in slots 1 and 2 and the choices it wrote into the game state
// stay, and the what-if mode ends.
void ExitCommand_Click(Program& p, AnalysisWindow& w);
// A double-click on a result row: the player for the player card (0 = none); the window keeps its
// state when it is activated again.
int ResultGrid_DblClick(Program& p, AnalysisWindow& w, int row);

void OffenseTeamList_Click(Program& p, AnalysisWindow& w, int position);
void DefenseTeamList_Click(Program& p, AnalysisWindow& w, int position);
void OffensePlayerList_Click(Program& p, AnalysisWindow& w, int slot, int line);
void DefensePlayerList_Click(Program& p, AnalysisWindow& w, int slot, int line);
void LocationList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void OpenList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void TiredList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void UsageList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void DefTiredList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void DefUsageList_Click(Program& p, AnalysisWindow& w, int slot, int position);
void TypeList_Click(Program& p, AnalysisWindow& w, int position);
void PressureList_Click(Program& p, AnalysisWindow& w, int position);
void HelpList_Click(Program& p, AnalysisWindow& w, int position);
void PaceList_Click(Program& p, AnalysisWindow& w, int position);
// Global coverage (kind 0 inside, 1 outside, 2 three) and double teams.
void CoverageList_Click(Program& p, AnalysisWindow& w, int kind, int position);
void DoubleList_Click(Program& p, AnalysisWindow& w, int kind, int position);
void DefGrid_Click(Program& p, AnalysisWindow& w, int row, int col);
void PlayTab_Click(Program& p, AnalysisWindow& w, PlayTabKind tab);
void NewCourtSetupCommand_Click(Program& p, AnalysisWindow& w);

// Matchups.
void MatchByPositionCommand_Click(Program& p, AnalysisWindow& w);
void ComputerSuggestMatchupsCommand_Click(Program& p, AnalysisWindow& w);
void DefenseMatchupList_MouseDown(Program& p, AnalysisWindow& w, int row);
void DefenseMatchupList_MouseUp(Program& p, AnalysisWindow& w, int row);

// The recomputation after every change, and the matchup lists.
void UpdateGrid(Program& p, AnalysisWindow& w);
void DisplayMatchupGrid(Program& p, AnalysisWindow& w);

}  // namespace ZqPlayAnalysis
