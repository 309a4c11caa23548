// The main window's commands that open the maker's tools.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterToolsCommands(CommandRegistry& registry);

}  // namespace ui
