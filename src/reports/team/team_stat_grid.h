// The team reports window's statistics grid: the tab kinds, each kind's columns and the cells of its
// player rows, the three-point columns hidden in a league without a three-point line, and the two rows
// of the team shooting tab.
#pragma once

#include <array>
#include <string>

#include "program/roster_place.h"
#include "reports/team/team_grid_model.h"

struct Program;

namespace ZQTEAMREPORTS {

// The captions of the tabs of the statistics grid, by tab index.
inline constexpr std::array<const char*, 8> kStatTabCaptions = {
    "Roster", "Stats", "Per 48", "Game Avg", "Ratings", "Status", "Shooting", "Team Shooting"};

enum class TabKind { Roster, GameAvg, Per48, Shooting, TeamShooting, Stats, Ratings, Status, Other };

// The kind of the tab captioned `caption`, compared in upper case ("GAME AVE" is the averages too).
TabKind KindOfCaption(const std::string& caption);

// The columns of `kind` on a grid whose columns 0 (hidden) and 1 (1200 twips) are set up: the column
// count, the headers of row 0 and the widths. The status tab has its three in-game columns while a game
// is in progress. Another kind keeps columns 0 and 1 only.
void LayOutColumns(const Program& p, TabKind kind, GridModel& grid);

// In a league without a three-point line, every column headed "F3M", "F3A", "3P%" or "3" (blanks
// around it aside, any case) is hidden: its width becomes 0, its cells stay.
void HideThreePointColumns(const Program& p, GridModel& grid);

// Columns 2 and on of row `r` for player `place` of team slot 1, on statistics line `line` (1 real, 2
// replay), for team `team`.
void FillPlayerRow(Program& p, TabKind kind, int r, RosterPlace place, int line, int team, GridModel& grid);

// The team shooting tab's three rows: "Shooting", the team's shots by kind summed over its own players
// who played replay games, and its opponents' shots by kind from the team record.
void FillTeamShooting(const Program& p, int team, GridModel& grid);

// A player's position text on the roster tab: the primary, secondary and spot positions joined by "-"
// ("PG-SG-SF"); with the league's traditional labels the letters of the guard, forward and centre
// places the three hold ("G F").
std::string RosterPositionText(const Program& p, int primary, int secondary, int spot);

// The abbreviation of position `position` (1..5); empty outside them.
std::string PositionText(const Program& p, int position);

}  // namespace ZQTEAMREPORTS
