// The playoff module of a league: a copy of the regular-season folder beside it, named after it with
// "-Playoffs" added, in which the playoffs are played; the creation of the module and the switch
// between the two folders (their names: folders/league_folders.h).
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

// Loads the schedule; when a game is unplayed, asks "There are unplayed games on the schedule.
// Continue?". False when the user said No (or the schedule cannot be read, which is reported).
bool UnplayedGamesCheck(Program& p);

// Creates the playoff module of the open regular-season league and opens it: the league records that
// its module exists, every file of its folder (not its subfolders) is copied into the playoff folder,
// each team's wins, losses, division losses and power value are kept in its saved regular-season
// fields there, the module's rules mark it as a module of the league and name the regular-season
// folder, and its playoff file starts empty unless team 1 is a college team. With `eraseStats` the
// module's statistics are zeroed (ZeroModuleStatistics) and its schedule starts empty. A file that
// cannot be copied is left out; a folder that cannot be made, or a module that cannot be opened, is
// reported.
void CreatePlayoffModule(Program& p, bool eraseStats);

// Zeroes the statistics of the module being created, the open league, through the league tools'
// statistics reset: its players' and teams' season statistics, its schedule back to unplayed, its
// results and their box files, leaders, top-40, ticker and highlights. The saved regular-season fields
// of its teams stay. Errors reach the caller.
void ZeroModuleStatistics(Program& p);

// "Create Playoff Folder": refuses in a playoff module and where the module exists, checks the
// unplayed games, asks, and creates the module keeping the regular-season statistics.
void CreatePlayoffFolder(Program& p);

// "Switch To Playoffs" / "Switch To Regular Season": from a regular season, checks the unplayed games
// and opens its module, creating it first (after asking, and asking whether to erase the statistics)
// when it does not exist; from a module, opens its regular season.
void SwitchSeasonMode(Program& p);

}  // namespace ZQMAINMENU
