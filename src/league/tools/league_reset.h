// The league tools' "Reset Statistics" frame as logic: the league reset that turns a played league into
// a fresh season, and the deletion of the league's playoff folder.
#pragma once

#include <string>
#include <vector>

#include "league/tools/statistics_zeroing.h"

struct Program;

namespace ZQLEAGUETOOLS {

// The frame's check boxes.
struct ResetChoices {
  bool ZeroStatistics = false;       // "Set Statistics To Zero"
  bool AddToEncyclopedia = false;    // "Add Data To Encyclopedia"
  bool ResetInjuries = false;        // "Reset Injuries"
  bool RestoreActiveStatus = false;  // "Set All Players To Original Active\Inactive Status"
  bool ResetLeagueRecords = false;   // "Reset LEAGUE Records"
  bool ResetAllTimeRecords = false;  // "Reset ALL-TIME Records"
};

// The league's saved unfinished games and game films: the names of the files of `leagueFolder` that
// hold ".ZAZ", then ".flm", then ".HA2" (without regard to case), each list sorted by name.
std::vector<std::string> SavedGameAndFilmFiles(const std::string& leagueFolder);

// The league reset, in this order: when the window is visible, deletes the saved games and films named
// in `savedGameFiles` (bare names in the league folder only); appends the season's players to the
// current encyclopedia; zeroes the statistics (zeroSTATS, with the results read from SCORES); resets the
// injuries; restores every player's original active status; cleans the rosters; empties the league
// and the all-time record books; each step as `choices` asks, the roster clean-up always. Sets
// NewsRefresh; when the window is visible, shows "League Reset Complete!". The busy pointer shows from
// the reading of the results to the end of the reset, not over its messages. True when the reset ran to
// its end (the window then hides); a step that fails stops it with a message, false.
bool ResetCommandChosen(Program& p, const ResetChoices& choices, bool windowVisible,
                        const std::vector<std::string>& savedGameFiles, const ProgressReport& progress = {},
                        const BusyPointer& busy = {});

// "Begin Reset": clears the game in progress, sets NewsRefresh, asks "Reset League?" and on Yes runs
// ResetCommandChosen with the window visible. True when the reset ran to its end.
bool BeginReset(Program& p, const ResetChoices& choices, const std::vector<std::string>& savedGameFiles,
                const ProgressReport& progress = {}, const BusyPointer& busy = {});

// Whether "Delete Playoff Folder For This League" is offered: in a regular-season league whose playoff
// folder was created.
bool CanDeletePlayoffFolder(const Program& p);

// "Delete Playoff Folder For This League": asks "Delete League Playoff Folder?"; on Yes empties the
// league's playoff file, clears the rules' playoff-folder flag and saves the rules, then deletes the
// league's own playoff folder (RemovePlayoffFolderOf), ignoring what cannot be deleted. True when the
// user said Yes and the playoff file and rules were written (the window then hides); a failure to write
// them is reported.
bool DeletePlayoffFolder(Program& p);

// Deletes the playoff folder of the league folder `leagueFolder` (its path without a trailing
// separator, followed by "-Playoffs"): the files in it, then the folder when that leaves it empty.
// Nothing is deleted unless that path is a real folder (not a link) beside the league folder; links in
// it are removed, never followed; errors are ignored.
void RemovePlayoffFolderOf(const std::string& leagueFolder);

}  // namespace ZQLEAGUETOOLS
