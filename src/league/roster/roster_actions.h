// The roster screen's player actions on the team `team` held in slot `slot`: adding a player
// (create, copy), removing players (delete, release, release or delete all), the active mark, the
// computer general manager's switch, and what the trade window is opened with. Each tells the user why
// it refuses. An addition writes the player file and saves the team in one procedure, so that a failure
// leaves the files and the team as they were; a removal writes only the records that leave the team,
// the roster waiting in memory for the team's save when the roster screen is left.
#pragma once

#include <functional>

#include "league/roster/roster_window.h"
#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// "Create Player": a new player "Noname" on the team's lowest free place with the lowest free record
// number of the player file, saved with the team. Returns his place, for the player editor; 0 when
// refused (a draft team, a full team, a full player file) or when the save failed. `hourglass` turns the
// roster screen's hourglass on once the team is known not to be a draft team, and off again before a
// refusal is told and before the editor opens.
int CREATEPLAYER_Click(Program& p, TeamSlot slot, int team,
                       const std::function<void(bool on)>& hourglass = {});
// Back from the player editor opened on the created player: the team saved again.
void CreatePlayerDone(Program& p, TeamSlot slot, int team);

// "Copy Player": the highlighted player copied, statistics and team included, to the lowest empty
// roster entry under the record number after the player file's last; the team saved and loaded again.
// True when copied.
bool COPYPLAYER_Click(Program& p, TeamSlot slot, int team);

// "Delete Player": the highlighted player who has not played in the league, after asking; his record
// freed (team 0), his roster entry emptied; his place stays highlighted. True when deleted.
bool DELETEPLAYER_Click(Program& p, TeamSlot slot, int team);

// "Release Player": the highlighted player to the free agents after asking (one who has played leaves
// the team his record as its kept record of a former player); no player highlighted afterwards. True
// when released.
bool RELEASEPLAYER_Click(Program& p, TeamSlot slot, int team);

// "Release All Players" and, with `deleteAll`, "Delete All Players", after two questions: every player
// of the team released (those who have not played deleted by "Delete All Players"), all or nothing.
// True when done.
bool ReleaseAllPlayers(Program& p, TeamSlot slot, int team, bool deleteAll);

// "Active/Inactive": the highlighted player's active mark switched (made inactive during a game he
// leaves the court); no player highlighted afterwards. False when none was highlighted.
bool ActiveInactiveMenu_Click(Program& p, TeamSlot slot, int team);

// After "Active/Inactive" and the usage window: the roster of slot `slot` counted again, and the count
// line for ActivePlayersLabel (CountLineText).
std::string WriteCountLine(Program& p, TeamSlot slot);

// "Allow Computer GM To Make Roster Changes": the game plan's switch of team `team` turned from 1 to 0
// or from 0 to 1 (another value stays). Returns whether the entry is checked now.
bool AllowComputerGM_Click(Program& p, int team);

// "Trade Player": the highlighted player's place for the trade window, 0 (told) when none is
// highlighted. TradeDone leaves the roster's slot and team in the team slots again afterwards (the
// trade leaves its own there), with no player highlighted.
int TRADEPLAYER_Click(Program& p, TeamSlot slot, int team);
void TradeDone(Program& p, const RosterTeam& shown);

// "General Player Information" and "Player Statistics" (and, with `positions`, "Real Life Positions")
// open their editors only on a roster with players shown; false (told) otherwise.
bool EditorHasPlayers(Program& p, bool positions);

// A double-click on the roster grid: the tab `tab` stored in the settings in every case; false (told)
// when no player is highlighted, true when the player card opens on him.
bool RosterGrid_DblClick(Program& p, int tab);

// "Modify Team": the tab `tab` stored in the settings before the team editor opens on the roster's
// team (`team` in slot `slot`), which is returned; TeamEditorDone has the game screen of a game in
// progress load its court picture again and redraw, then leaves the roster's slot and team in the team
// slots again (the editor leaves the team it showed last there).
RosterTeam MODIFYTEAMMENU_Click(Program& p, TeamSlot slot, int team, int tab);
void TeamEditorDone(Program& p, const RosterTeam& held);

// "Draft Player": the team saved and made the drafting team (DraftPickTeam) for the draft room; false
// (told "<team> has a full roster!") without a free place. DraftDone loads the roster's team again into
// its slot and leaves both in the team slots again (the draft room leaves the team it showed last there).
bool DRAFTMENU_Click(Program& p, TeamSlot slot, int team);
void DraftDone(Program& p, const RosterTeam& shown);

// "Create Fictional Player(s)": the empty roster entries of team `team` counted for the fictional-player
// window. FictionalPlayersDone saves the slot's team with the players the window gave it.
void CreateFictionalPlayerMenu_Click(Program& p, int team);
void FictionalPlayersDone(Program& p, TeamSlot slot, int team);

}  // namespace ZQROSTER
