// The list of games in progress saved in the open league folder: listing, deleting one saved game's
// main file, and clearing them all.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQRESUMECHOICES {

// The saved games of the open league folder: the names of its files whose name holds ".ZAZ" (letter
// case aside), sorted by name without regard to case. The companion files do not match.
std::vector<std::string> ListSavedGames(const Program& p);

// The names of a saved game's three files: the main file, then the main file's name with its last four
// characters replaced by ".Ha2" and by ".Ha3".
std::vector<std::string> SavedGameFiles(const std::string& mainFile);

// Deletes the main file `mainFile` of a saved game in the league folder; its two companions stay (the
// next save under that name writes them afresh). `mainFile` must be a bare file name. A file that
// cannot be deleted is reported. Returns true when the main file is gone.
bool DeleteSavedGame(Program& p, const std::string& mainFile);

// The right button on a highlighted saved game: asks "Delete <name>" and deletes it on Yes.
void AskDeleteSavedGame(Program& p, const std::string& mainFile);

// "&Clear Saved Games": asks "Clear All Saved Games?"; on Yes deletes every saved game listed at the
// start. Returns true when the window closes (the user said Yes).
bool ClearSavedGames(Program& p);

}  // namespace ZQRESUMECHOICES
