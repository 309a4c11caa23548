// The roster window's own acts that are logic: the roster-limit question of its Exit button, the Exit
// itself (the last tab and the team saved) and its closing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The slot and the team the roster works on: the window's own, set when it opens and moved by its
// team list (and by the windows it opens that hand a slot back).
struct RosterTeam {
  TeamSlot Slot;
  int Team = 0;
};

// The roster's slot and team left in the team slots (SlotIndex, CurrentTeam) for the readers that take
// them from there while the roster is shown: the rotation and depth chart grids and their commands, and
// the windows of other areas the roster opens without handing them a team (the player card, the print
// cards, the player import, the mailing, the game plan and its reports, the team editor, the ratings
// generator, the real team statistics).
void LeaveSlotAndTeam(Program& p, const RosterTeam& shown);

// The Exit button's question during a league game in progress when slot `slot` has more active
// players (as ZqGeneralManager::CountRosterAndPayroll last counted them) than the rules' roster limit
// (0 = none): "<team> is N Over The Roster Limit. Continue?". Empty when no question is asked.
std::string RosterLimitQuestion(const Program& p, TeamSlot slot);

// The Exit button, with the roster tab `currentTab` shown: asks the roster-limit question (title
// "Continue?"; No keeps the window open and saves nothing), stores the tab as the settings' last roster
// tab and saves the settings, puts team `team` back into SlotTeam(slot), and saves the team when
// no game is in progress (during a game changes stay in memory). A team save that fails is reported
// and keeps the window open; the league files are then as before the save. True when the window is to
// be hidden.
bool OkCommand_Click(Program& p, TeamSlot slot, int team, int currentTab);

// The window closing: team `team` back into SlotTeam(slot) and the team saved when no game is in
// progress; a failed save is reported. The closing goes on in every case.
void Form_QueryUnload(Program& p, TeamSlot slot, int team);

// The team list's entry `listIndex` chosen: with no game in progress, the team shown (`team` in slot
// `slot`) is saved, the chosen team (p.roster.TeamListTeams) is loaded into slot 1 and left there
// (LeaveSlotAndTeam), and no player is selected any more (the selection was a place of the other team).
// During a game nothing changes. A failed save is reported and keeps the team shown. Returns the slot
// and the team now shown when another team is (the window then redraws), nullopt otherwise.
std::optional<RosterTeam> TeamList_Click(Program& p, TeamSlot slot, int team, int listIndex);

// The activation's logic: with no game in progress the game's injury marks are cleared. Returns the
// tab to show: the settings' last roster tab, set to 0 when past the last tab.
int Form_Activate(Program& p);

// "Display All Players" and "Photos" changed: the setting stored and the settings saved (the window
// then redraws).
void DisplayCheck_Click(Program& p, bool checked);
void PhotosCheck_Click(Program& p, bool checked);

// The encyclopedia list: the ten names as stored (20 characters each), and the entry of the current
// encyclopedia (CurrentEncyclopedia - 1).
std::vector<std::string> EncyclopediaListNames(const Program& p);
int EncyclopediaListIndex(const Program& p);
// An encyclopedia chosen: CurrentEncyclopedia = listIndex + 1, settings saved (the history redraws).
void EncyclopediaList_Click(Program& p, int listIndex);

// "Default Ratings": the generator shown through `showGenerator` for the players of the team shown,
// which it reads from the team slots (left there before it opens and again afterwards, whatever team
// it leaves). The team stays in the slot, which the roster window saves when it is left.
void DEFAULTRATINGS_Click(Program& p, const RosterTeam& shown, const std::function<void()>& showGenerator);

// A click on row `row` of the roster grid: SelectedPlayer = the player of that row (RosterOrder), 0
// for a row past the list.
void RosterGrid_Click(Program& p, int row);

// The tab `tabIndex` chosen with the mouse: stored as the settings' last roster tab, settings saved.
void SSTab1_MouseUp(Program& p, int tabIndex);

}  // namespace ZQROSTER
