// The main window's commands that open the maker's tools (none yet).
#pragma once

namespace ui {

class CommandRegistry;

void RegisterToolsCommands(CommandRegistry& registry);

}  // namespace ui
