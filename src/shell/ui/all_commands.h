// Every area's commands of the main window, registered by each area's own registration function.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterAllCommands(CommandRegistry& registry);

}  // namespace ui
