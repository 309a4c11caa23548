// The dead-ball bench panel of the game in progress and the substitution windows: the panel's
// contents as last built, the substitutes behind its grid cells and free-throw list, its once-skip and
// internet flags, and the quick substitution window's picked player.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side; court slots 1..5.
// The defense's bench visit at a trip's last free throw is FlowState::LastFreeThrowBreak, the chosen
// free-throw shooter's substitute PossessionState::FreeThrowSub.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "program/side.h"

// A strategy list of the panel: its items, the code each item stores and the row shown (-1 = none,
// when the side's code has no item in the list as built).
struct BenchListView {
  std::vector<std::string> Items;
  std::vector<int> Codes;
  int Row = -1;
};

// What the bench panel shows, as the last build left it. The game screen draws it.
struct DeadBallBenchView {
  std::string TeamLabelCaption;                         // " " + nickname + " Bench"
  std::int32_t TitleForeColor = 0, TitleBackColor = 0;  // the team's road colours; the fixed cells too
  std::int32_t AccentColor = 0;                         // the team's third colour: border and line
  // The grid's cells [row 0..5][column 0..12]: row 0 the header, rows 1..5 the court slots.
  std::array<std::array<std::string, 13>, 6> GridText{};
  BenchListView TypeList, PressureList, HelpList, OffPaceCombo, InsideOffenseList, CrashBoardsList;
  int UseRotationGridCheck = 0, AutoSubFoulTroubleCheck = 0, AutoSubTiredCheck = 0;  // 1 ticked
  bool TimeoutFocusShown = false;  // the timeout-focus label and list
  std::string TimeoutFocusText;
  bool FatigueWarningShown = false;
  std::string FatigueWarningCaption;
  std::vector<std::string> FreeThrowShooterSubItems;  // "None" first
  bool FreeThrowShooterSubEnabled = false;
  int FreeThrowShooterSubRow = 0;
};

struct BenchState {
  // 1 = the next bench call only clears it (the court-marker clicks set it before a player card opens).
  int SkipBenchScreenOnce = 0;
  int BenchOnClient = 0;  // 1 = the internet client shows its own bench panel
  // The substitute shown as rank 1..5 in the row of court position 1..5; 0 = none.
  std::array<std::array<int, 10>, 6> BenchCells{};
  std::array<int, 100> FreeThrowSubList{};  // the player of each free-throw list item; item 0 "None" = 0
  int BenchHoverPlayer = 0;                 // whose details the grid's hover display shows last
  std::optional<Side> BenchHoverSide;       // his side; none while the pointer is off the grid
  // 1 when a lineup change takes effect at once on the internet host: set by its rotation receiver, as
  // the rotation asks for new lineups (LineupRerun), which the receive loop then chooses.
  int LineupChangeNow = 0;
  int SelectedRosterPlayer = 0;  // the quick substitution's roster player last picked, 0 = none
  DeadBallBenchView BenchView;   // the panel as last built
  int BenchTeam = 0;             // the team the panel was last built for
};
