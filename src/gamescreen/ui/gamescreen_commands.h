// The main window's commands that open the game screen's windows: the game set-ups of the Play menu,
// the saved games, the game preferences (also the command row's "Setup"), the films list, the play analysis,
// the phrase editor and the narrator translation editor.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterGamescreenCommands(CommandRegistry& registry);

}  // namespace ui
