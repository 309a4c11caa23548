// What a click on a dashboard label does: a team label opens the team's roster, a player label the
// player's card, a game label the game's box score. The windows are given by the caller.
#pragma once

#include <functional>
#include <string>

#include "program/team_slot.h"

struct Program;

namespace ZQMAINMENU {

// The slot the roster window and the player card opened from the dashboard work on.
inline constexpr TeamSlot kDashboardTeamSlot{1};

// The windows the labels open, each shown modally (the call returns when the window has closed).
struct DashboardWindows {
  // The roster window on the team left current (LeaveDashboardTeamInSlotOne), loaded into slot 1.
  std::function<void(Program&)> ShowRoster;
  // The player card of player SelectedPlayer of slot 1, opened from a dashboard label: the
  // player alone, with no player list and no usage frames.
  std::function<void(Program&)> ShowPlayerCard;
  // The box score of the game whose box file is named; false when the name is refused and nothing was
  // shown.
  std::function<bool(Program&, const std::string& boxFile)> ShowClickedBox;
};

// The dashboard leaves the team it opens a window on, or shows or points at, current: the roster window
// and the player card it opens read the team (and slot 1) from there, and the main menu's DisplayLogo
// shows that team's logo afterwards. LeaveDashboardTeam leaves the team alone, the other also slot 1
// holding it.
void LeaveDashboardTeam(Program& p, int team);
void LeaveDashboardTeamInSlotOne(Program& p, int team);

// Team `team` into slot 1 as the current team, then its roster window.
void OpenTeamRoster(Program& p, int team, const DashboardWindows& windows);

// The scratch file of the program folder through which a view label's player card takes its player:
// record 1, the player's, left in place afterwards.
inline constexpr const char* kTempPlayerFileName = "TempPlayer";

// Player `player` read afresh from the player file into AllPlayers and copied into slot 1, place 1 (with
// `scratchFile`, through record 1 of that file of the program folder), his team the current team and
// slot 1's, then his card. Nothing for player 0 (returns false).
bool OpenPlayerCard(Program& p, int player, const DashboardWindows& windows,
                    const char* scratchFile = nullptr);

// A click on view label `index` by what it stands for: a team's roster, a player's card or a game's
// box score; nothing during a game. Returns whether the mouse pointer goes back to the default: not
// during a game, nor after a player number 0 or a refused box file name.
bool Llab_Click(Program& p, int index, const DashboardWindows& windows);

// A click on news label `index`: a team label opens its roster. Nothing during a game (returns false);
// otherwise the mouse pointer goes back to the default whatever the label (returns true).
bool Slab_Click(Program& p, int index, const DashboardWindows& windows);

// A click on standings label `index` (1..100): the roster of the team of that row of the standings
// report built last. Nothing during a game or for a row without a team.
void StandingsLabel_Click(Program& p, int index, const DashboardWindows& windows);
// The pointer moving over standings label `index`: the row's team becomes the current team, and the
// label's tooltip is returned (" Click To View " + the team's city + " Roster "). Nothing during a game
// or for a row without a team: the tooltip returned is empty and the label keeps the one it has.
std::string StandingsLabel_MouseMove(Program& p, int index);

}  // namespace ZQMAINMENU
