#include "shell/ui/all_commands.h"

#include "cards/ui/cards_commands.h"
#include "dashboard/ui/dashboard_commands.h"
#include "exchange/ui/exchange_commands.h"
#include "gamescreen/ui/gamescreen_commands.h"
#include "league/ui/league_commands.h"
#include "postgame/ui/postgame_commands.h"
#include "reports/ui/reports_commands.h"
#include "shell/ui/command_registry.h"
#include "shell/ui/shell_commands.h"
#include "storage/ui/storage_commands.h"
#include "teams/ui/teams_commands.h"
#include "tools/ui/tools_commands.h"

namespace ui {

// Each area registers the commands of its own windows in its own function: a window added later adds
// its command there, and nothing here.
void RegisterAllCommands(CommandRegistry& registry) {
  RegisterStorageCommands(registry);
  RegisterTeamsCommands(registry);
  RegisterShellCommands(registry);
  RegisterGamescreenCommands(registry);
  RegisterLeagueCommands(registry);
  RegisterPostgameCommands(registry);
  RegisterReportsCommands(registry);
  RegisterCardsCommands(registry);
  RegisterExchangeCommands(registry);
  RegisterDashboardCommands(registry);
  RegisterToolsCommands(registry);
}

}  // namespace ui
