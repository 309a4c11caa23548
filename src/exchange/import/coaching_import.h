// The coaching import window "Import Coaches" as logic: coaching files (".coa", one game plan record as
// the roster screen's export writes it) of the open league's folder go to the team whose number they
// carry: the game plan replaces the team's, and each roster place's rotation, depth chart, situational
// lineups, availability, usage preferences and daily lineups reach whoever now holds that place.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQIMPORTCOACHES {

// The coaching files of the league folder (names holding ".coa" in any letter case, as the pattern
// "*.COA*" takes them), sorted by name without regard to letter case.
std::vector<std::string> CoachingFiles(const Program& p);

// "The folder <league folder> doesn't contain any .coa files!", or empty when the folder holds some.
std::string EmptyFolderMessage(const Program& p);

// Imports coaching file `fileName` of the league folder into the team it names and saves that team.
// A file whose team is not 1..720 changes nothing. Leaves the imported team current in slot 1
// (LeaveImportedCoachTeam); returns its number, or 0 when nothing was imported.
int ImportCoach(Program& p, const std::string& fileName);

// The coaching import leaves the team it imported current in slot 1 (SlotTeam(1) too), where the next
// import's message and the windows opened after it find it.
void LeaveImportedCoachTeam(Program& p, int team);

// A click on a file: ImportCoach, then "<team name> Gameplan Is Updated." (shown, and returned).
std::string ImportOne(Program& p, const std::string& fileName);

// "Import All": each of `files`, the window's list, once, then "1 gameplan is updated." or "<n> gameplans
// is updated.". An empty list imports nothing: a file that came into the folder after the list was
// made is not taken.
std::string ImportAll(Program& p, const std::vector<std::string>& files);

}  // namespace ZQIMPORTCOACHES
