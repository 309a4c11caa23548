// The main window's commands that open the team loader's windows (none yet).
#pragma once

namespace ui {

class CommandRegistry;

void RegisterTeamsCommands(CommandRegistry& registry);

}  // namespace ui
