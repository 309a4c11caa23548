// The main window's commands that open the post-game windows: the game recaps.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterPostgameCommands(CommandRegistry& registry);

}  // namespace ui
