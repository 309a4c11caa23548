// The main window's commands that open the league storage's windows: the rules editor and the era
// editor.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterStorageCommands(CommandRegistry& registry);

}  // namespace ui
