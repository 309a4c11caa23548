// The main window's commands that open the dashboard's windows (none yet).
#pragma once

namespace ui {

class CommandRegistry;

void RegisterDashboardCommands(CommandRegistry& registry);

}  // namespace ui
