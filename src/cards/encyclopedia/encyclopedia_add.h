// ZQENCADD's logic: whole seasons (league folders under the seasons folder) appended to the current
// encyclopedia. Each season's teams come in through the team load with LeagueFolder pointed at its
// folder (the load may bring the folder's team file up to date); the open league's folder and teams come
// back at the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Program;

namespace ZQENCADD {

// The subfolders of `folder` (FolderList's entries), in the order the folder's listing gives them.
std::vector<std::string> ListFolders(const std::string& folder);

// The window's texts for the current name: its caption, CurrentEncyclopediaLabel and Label2.
std::string Caption(const Program& p);
std::string CurrentEncyclopediaLabel(const Program& p);
std::string InstructionLabel(const Program& p);

// AddPlayerData: each season folder's player records, in record order, with the team abbreviation
// ("FA " without a league team), the draft-team marker (99 for a team whose draft flag is "D") and the
// playoff marker (99 while the open league is a playoff league) set, appended to the player file. Each
// season's records pass through AllPlayers 1..AllPlayersCount, which keeps the last season's.
void AddPlayerData(Program& p, const std::vector<std::string>& seasonFolders);
// AddTeamData: each season folder's in-use teams 1..720 as its team file holds them after the load, in
// team order, appended to the team file.
void AddTeamData(Program& p, const std::vector<std::string>& seasonFolders);

// What an add did: nothing (a refusal or a No), the seasons appended, or also the files emptied first.
enum class AddResult { Nothing, Added, ErasedAndAdded };

// AddDataCommand_Click with the selected folders (full paths) and the three boxes: the checks and
// questions, the optional erase, the appends, "Encyclopedia Update Complete!" and the season flags
// rebuilt. A file that cannot be written is told (the seasons written before it stay). `working` is told
// when the work starts (after the confirmation) and when it ends (before the closing message).
AddResult AddDataCommand_Click(Program& p, const std::vector<std::string>& seasonFolders, bool playerData,
                               bool teamData, bool deleteCurrent,
                               const std::function<void(bool working)>& working = {});

}  // namespace ZQENCADD
