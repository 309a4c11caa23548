// The main window's commands that open the report windows: the game logs.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterReportsCommands(CommandRegistry& registry);

}  // namespace ui
