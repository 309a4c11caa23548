// The main window's commands that open the report windows (none yet).
#pragma once

namespace ui {

class CommandRegistry;

void RegisterReportsCommands(CommandRegistry& registry);

}  // namespace ui
