// The league-leaders window's logic: per tab a primary leader list and up to twelve secondary lists of
// the real or the replay statistics, for the whole league or one division, shown in two panels with a
// chosen team's rows in its colours, and the text report of the ticked tabs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "program/leader_boards_state.h"

struct Program;
struct Top40Record;

namespace ZQLeaders2010 {

inline constexpr int kTabCount = 11;
inline constexpr int kPrimaryLabels = 51;  // MainLeaderLabel 0..50: 0 the header, 1..35 the lines
inline constexpr int kPrimaryShown = 35;
inline constexpr int kSecondaryLabels = 72;  // SecLabel 0..71: two columns of 36 rows
inline constexpr int kSecondaryCategories = 14;
inline constexpr const char* kComputerOnlyText = "This Report Is Only Available For Replay Statistics.";

// Caption of tab 0..10: "Basic", "Per " and the game length, "Per Game", "Scoring", "Defense", "High",
// "Home", "Road", "Shooting", "Misc", "Special".
std::string TabCaption(const Program& p, int tab);

// One label of a panel.
struct PanelLabel {
  std::string Caption;
  std::int32_t BackColor = 0xFFFFFF;
  std::int32_t ForeColor = 0x000000;
  bool Bold = false;  // bold and underlined
};

// Everything the window holds while it is loaded: its choices, the lists its computations leave and
// the two panels.
struct LeadersWindow {
  LeadersWindow();
  ~LeadersWindow();

  bool FormLoading = true;
  int SelectedTab = 0;
  int ConferenceChoice = 0;            // entry of ConferenceList: 0 "All Teams", d division d
  int StatChoice = 1;                  // 1 real, 2 replay statistics (LeaderZlist's entry + 1; LoopL)
  std::string HighlightText;           // HighlightList's text
  std::array<bool, 11> LeaderCheck{};  // 1..10: tab k - 1 goes into the report
  std::vector<std::string> ConferenceItems;
  std::vector<std::string> HighlightItems;

  // What the primary computation leaves.
  std::vector<std::int16_t> TeamIncluded = std::vector<std::int16_t>(1000);
  std::string GameMinutesText;
  int PrimaryRows = 0;
  std::vector<int> LeaderRowPlayers;
  std::string Label3;                  // caption of the tab computed
  std::string Label4;                  // its column header
  std::vector<std::string> List1;      // primary lines in rank order
  std::vector<std::string> List3;      // the tab's secondary category names
  int List3Current = -1;               // List3's current item: the category built last, -1 none
  std::unique_ptr<Top40Record> Top40;  // the top-40 lists as the "High" tab read them

  // What the secondary computation leaves.
  std::vector<std::string> List2;  // lines of the category built last
  int SecondaryRows = 0;
  // By category position 0..13 and place 1..: the trimmed lines ("0" for a place without a line).
  std::array<std::vector<std::string>, kSecondaryCategories> SecondaryLines;

  // The panels.
  std::array<PanelLabel, kPrimaryLabels> MainLeaderLabel;
  std::array<PanelLabel, kSecondaryLabels> SecLabel;
  bool ComputerOnlyVisible = false;
};

// The primary list of the selected tab into List1, its header into Label4 and its secondary category
// names into List3.
void SortOptionMain(Program& p, const LeaderBoardsState& t, LeadersWindow& w);

// The secondary list of category List3[category] into List2 and SecondaryLines[category].
void SortOptionSecondary2012(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int category);

// Recomputes the selected tab and fills both panels.
void DisplayLeadersByTab(Program& p, const LeaderBoardsState& t, LeadersWindow& w);

// Loading, once per window: the stored statistics choice corrected (to 1 unless 1 or 2) and saved.
void Load(Program& p, LeadersWindow& w);
// Activation, each showing: the division and team lists refilled, stored choices corrected and saved,
// and the selected tab displayed.
void Activate(Program& p, const LeaderBoardsState& t, LeadersWindow& w);

// The window's acts.
void ChooseTab(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int tab);
void ChooseConference(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int entry);
void ChooseStatistics(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int entry);
void ChooseHighlight(Program& p, const LeaderBoardsState& t, LeadersWindow& w, const std::string& text);
// The highlight list's text as typed: the next display compares with it; nothing is stored.
void EditHighlight(LeadersWindow& w, const std::string& text);
void ChoosePrimaryLength(Program& p, int entry);
void ChooseSecondaryLength(Program& p, int entry);

// The report of the ticked tabs: the header, then for each ticked box its tab selected (displayed
// when that changes the tab), its primary list computed anew and its section appended. Returns the
// report's lines.
std::vector<std::string> ViewCommandRoutine(Program& p, const LeaderBoardsState& t, LeadersWindow& w);
// Appends the section of the selected tab to `lines`.
void PrintLeagueLeaders(Program& p, LeadersWindow& w, std::vector<std::string>& lines);
// "Build/View Report": settings saved, the report written into the report file and ReportType set to
// "LEADERS" (the caller hands the file to the report router).
void BuildViewReport(Program& p, const LeaderBoardsState& t, LeadersWindow& w);

}  // namespace ZQLeaders2010
