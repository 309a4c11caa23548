// The main window's own commands: the active season, the internet and help commands, the about box,
// Exit and the command row's "Season".
#pragma once

namespace ui {

class CommandRegistry;

void RegisterShellCommands(CommandRegistry& registry);

}  // namespace ui
