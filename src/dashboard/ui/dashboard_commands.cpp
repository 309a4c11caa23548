#include "dashboard/ui/dashboard_commands.h"

#include "shell/ui/command_registry.h"

namespace ui {

// None of the dashboard's windows is built yet.
void RegisterDashboardCommands(CommandRegistry&) {}

}  // namespace ui
