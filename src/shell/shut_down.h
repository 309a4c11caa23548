// Leaving the program from the main window. Escape ends it at once, as the other ways do, except while
// a game is under way: then one key would drop the game, so the user is asked first.
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

// A game is under way: it is in progress, its opening tip has been played and its final buzzer has not
// sounded.
bool GameBeingPlayed(const Program& p);

// The Exit menu and the main window's "Seasons" label end an internet game's connection before the
// program ends (the other ways of leaving drop it with the process).
void CloseConnectionBeforeExit(Program& p);

// Escape (the End button): true when the program is to end, at once or after the user said Yes to
// "A game is in progress. End the program anyway?"; false when the user chose No.
bool EndCommand_Click(Program& p);

}  // namespace ZQMAINMENU
