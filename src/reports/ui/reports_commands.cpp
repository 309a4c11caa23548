#include "reports/ui/reports_commands.h"

#include "shell/ui/command_registry.h"

namespace ui {

// None of the report windows that the menus and the command row open is built yet (the player
// reports, the database, the leader boards, the team reports and compare, the standings, the records):
// their entries and the row's buttons stay disabled.
void RegisterReportsCommands(CommandRegistry&) {}

}  // namespace ui
