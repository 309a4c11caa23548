// The active league ("season"): the main window's list of league folders in the seasons folder, and
// the active season window's opening of a league folder, which a pick from the list also runs.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Program;

namespace ZQMAINMENU {

// The main window's list of league folders.
struct SeasonFolderList {
  std::vector<std::string> names;  // every folder of the seasons folder, in the file system's order
  // Entry k holds the k-th name for k = 1 to 998; entries 0 and 999 and those past the count stay empty.
  std::array<std::string, 1000> SeasonFolderNames;
  // The list's text when no entry is picked: the open league folder behind as many characters as the
  // seasons folder's path with its separator has, or "" when the league folder is not longer.
  std::string text;
};

// Lists the folders of p.folders.SeasonsFolder (plain files and installations' staging folders are
// left out), in the order the file system returns them. A missing or unreadable seasons folder gives
// the names found so far.
SeasonFolderList ListSeasonFolders(const Program& p);

// Rebuilds the main window's list: ListSeasonFolders, whose table becomes p.folders.SeasonFolderNames.
SeasonFolderList RebuildSeasonFolderList(Program& p);

// A pick from the main window's list: the league folder is the open league folder's first characters,
// as many as the seasons folder's path with its separator has, followed by `name` with the blanks
// around it removed. Returns true when the league was opened.
bool SwitchToSeason(Program& p, const std::string& name);

}  // namespace ZQMAINMENU

namespace ZQSETUPFORM {

// True when the last eight characters of `path`, in upper case, read "/SEASONS" or "SEASONS/" (either
// separator): the seasons folder itself rather than a league in it.
bool NamesSeasonsFolder(const std::string& path);

// Makes the league in `folder` (a full path) the open league: the settings file keeps it as the last
// league, and the rules, all teams, the schedule and the record book are loaded from it. NewsRefresh is
// set, DashboardPaintBlocked 0 and GameInProgress cleared. A switch (a pick from the main window's list,
// and the program's own switches) takes the leading blanks off the league name in memory; the active
// season window's Save keeps them.
// Any folder opens as the loaders open it: a missing folder is made and its league files are made empty,
// and rules that cannot be read or written open the data root as the league instead. A league file that
// cannot be read is reported to the user and changes nothing: the league open before stays open (also
// in memory) and the settings file is left as it was found. Returns true when a league was opened.
enum class OpenedBy { Switch, SaveCommand };
bool OpenLeagueFolder(Program& p, const std::string& folder, OpenedBy by = OpenedBy::Switch);

// Points the league folder, and the record book with it, at `folder` without loading anything: the
// caller then saves the settings and loads the league as it needs.
void SetLeagueFolder(Program& p, const std::string& folder);

}  // namespace ZQSETUPFORM
