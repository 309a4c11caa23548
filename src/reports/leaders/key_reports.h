// The custom leader-board window's logic: up to 50 key reports kept in the settings record, each an
// optional primary average list and 15 sections of three statistics, edited cell by cell and built
// into the report file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/leader_boards_state.h"

struct Program;

namespace ZQLEADERBOARD {

inline constexpr int kReports = 50;
inline constexpr int kCells = 45;
inline constexpr int kSections = 15;
inline constexpr int kDefaultReports = 7;  // reports 1..7 are rewritten by the settings load
inline constexpr const char* kDefaultRefusal = "You may not change default reports 1 thru 7";
inline constexpr const char* kRealRefusal = "This report is not available for real statistics";
inline constexpr const char* kBanner = "   Veltro! Ruduvadodu Leader Boards";

// The value of statistic `category` (an index of StatisticNames) for the player at `place` of
// AllPlayers and statistics set `set` (1 real, 2 replay); 0 for a player who fails the
// statistic's minimum and for a category without a rule.
double FindTestVal(Program& p, const LeaderBoardsState& t, int place, int set, int category);

// Teams whose players a key report lists: entry 0 all league teams, d the team numbers
// 12(d - 1) + 1 .. 12d, whatever the rules call the division.
std::vector<std::int16_t> TeamsOfChoice(int entry);

// The ranked players of each cell of a report: values and places by cell 1..45 and rank 1..N.
struct KeySections {
  std::array<std::array<double, 51>, kCells + 1> SectionValues{};
  std::array<std::array<int, 51>, kCells + 1> SectionPlayers{};
};

// Text lines of a report being built: items are written one after the other, a tab to a column
// pads it or ends the line first.
class ReportText {
 public:
  ReportText& text(const std::string& s);
  ReportText& tab(int column);
  void endLine();
  // The lines written, the open line included when it holds text.
  std::vector<std::string> lines() const;

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

// The primary list of `category` (1 "Scoring Average" .. 5 "Block Average") with the length of report
// `report`, for statistics set `set` and the included teams, printed into `out` (header and ranked
// lines).
void BuildMain(Program& p, int set, int report, int category, const std::vector<std::int16_t>& teamIncluded,
               ReportText& out);

// The sections of report `report` for statistics set `set` and the included teams: each cell ranked,
// then printed into `out`.
KeySections BuildSubs(Program& p, const LeaderBoardsState& t, int set, int report,
                      const std::vector<std::int16_t>& teamIncluded, ReportText& out);
void PrintSubs(const Program& p, int report, const KeySections& sections, ReportText& out);

// The window's state while it is loaded.
struct LeaderBoard {
  int ReportNumber = 1;
  int KeyStat = 0;
  int StatChoice = 1;  // 1 real, 2 replay (LoopL)
  int TeamChoice = 0;
  std::vector<std::int16_t> TeamIncluded = std::vector<std::int16_t>(1000);
  int MainDisplay = 0;  // primary category entry: 0 None .. 5 Block Average
  int MainList = 0;     // primary length entry: 0 None, k top 5k
  int SubList = 0;      // section length entry
  std::vector<std::string> TeamItems;
  std::vector<std::string> ReportItems;
  std::vector<std::string> KeyItems;
  // DisplayKeyReport's view: the grid's texts (16 rows by 4 columns) and the captions.
  std::array<std::array<std::string, 4>, 16> Grid;
  std::string Frame2Caption;
  std::string ReportText;
};

inline constexpr const char* kPrimaryCategories[6] = {"None",           "Scoring Average", "Rebound Average",
                                                      "Assist Average", "Steal Average",   "Block Average"};

// The window's loading and activation, its display of the current report and its acts.
void Load(Program& p, LeaderBoard& b);
void Activate(Program& p, LeaderBoard& b);
void DisplayKeyReport(Program& p, LeaderBoard& b);
void ChooseReport(Program& p, LeaderBoard& b, int entry);
void RenameReport(Program& p, LeaderBoard& b, const std::string& name);
void ChooseKeyStat(Program& p, LeaderBoard& b, int entry);
// A press on grid cell (row, col) with a mouse button: on reports 1..7 refused whatever the button; the
// left button enters KeyStat, the right one empties the cell, any other does nothing.
enum class CellButton { Left, Right, Other };
void PressCell(Program& p, LeaderBoard& b, int row, int col, CellButton button);
void ClearGrid(Program& p, LeaderBoard& b);
void ChooseMainDisplay(Program& p, LeaderBoard& b, int entry);
void ChooseMainList(Program& p, LeaderBoard& b, int entry);
void ChooseSubList(Program& p, LeaderBoard& b, int entry);
void ChooseStatistics(Program& p, LeaderBoard& b, int entry);
void ChooseTeams(Program& p, LeaderBoard& b, int entry);
// "E&xit": the settings record written as it stands.
void Exit(Program& p);
// "&Build/View Report": false (the user told) when the report is not available or its file cannot be
// written; otherwise the settings written, the report written into the report file and ReportType
// "LEADERS".
bool BuildViewReport(Program& p, const LeaderBoardsState& t, LeaderBoard& b);

}  // namespace ZQLEADERBOARD
