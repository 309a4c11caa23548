// The dashboard's standings panel: the teams of up to six standings groups (divisions, or the two
// conferences) with wins, losses, percentage and games behind, as rows of news labels with the team each
// row stands for.
#pragma once

#include <array>
#include <cstdint>

#include "program/league_limits.h"

struct Program;
struct DashboardState;

namespace ZqStandingsByDate {
struct StandingsByDateTable;
}

namespace ZQMAINMENU {

// The news panel's picture and the design sizes of its controls, in twips.
struct NewsArea {
  double Width = 0;                 // the news picture's width
  double Height = 0;                // its height
  std::int32_t LabelHeight = 240;   // every news label's height
  std::int32_t ScrollWidth = 4515;  // the standings scroll bar
  std::int32_t ScrollHeight = 240;
};

// A won-lost record per team number 0..720, the records the standings list.
struct StandingsRecords {
  std::array<std::int16_t, kLeagueTeams + 1> Wins{};
  std::array<std::int16_t, kLeagueTeams + 1> Losses{};
};
// The records of the dashboard pass (StandingsWins and StandingsLosses).
StandingsRecords PassStandings(const DashboardState& d);
// The records counted up to a date or within a month.
StandingsRecords DatedStandings(const ZqStandingsByDate::StandingsByDateTable& table);
// Hands the records counted up to a date (or within a month) to the next dashboard paint, which lists
// them in place of the teams' own without recomputing the season aggregates (NewsRefresh off); then
// repaints the dashboard when a main window is there to do it.
void ShowDatedStandings(Program& p, const ZqStandingsByDate::StandingsByDateTable& table);

// Where the standings scroll bar goes and whether it shows; the window applies it.
struct StandingsScroll {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  bool Visible = false;
  int Max = 0;  // the new maximum, 0 to keep the one it has
  // A league without teams: both game lists are hidden.
  bool HideGameLists = false;
};

// Fills the news labels from label 1 with the standings: first the standings groups of the teams in use
// (TeamDivision, DivisionActive, DivisionTeamCount and the played flags, and ListCount, the teams in
// use), then up to six groups from the rules' scroll position on, wrapping past group 36, each a header
// row and up to 20 team rows in TeamGrid's order, placed in two columns so that no group is drawn over
// another, and within the 500 labels. Each team row's five labels stand for its team, and the first team
// of a group that has played gets its logo. Gives the number of groups shown.
int PaintStandings(Program& p, const NewsArea& area, const StandingsRecords& records);

// The whole standings panel: PaintStandings, then the closing stage (a league without teams, the labels
// shown and measured, the scroll bar).
StandingsScroll PaintStandingsPanel(Program& p, const NewsArea& area, const StandingsRecords& records);

}  // namespace ZQMAINMENU
