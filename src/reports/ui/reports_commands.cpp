#include "reports/ui/reports_commands.h"

#include "dashboard/season_aggregates.h"
#include "program/program.h"
#include "reports/ui/game_log_windows.h"
#include "shell/ui/command_registry.h"
#include "storage/team_file.h"

namespace ui {

// The game-log windows are made once and kept, so that a later showing finds its grid and minimums as
// they were left. The other report windows that the menus and the command row open (the player reports,
// the database, the leader boards, the team reports and compare, the standings, the records) are not
// built yet: their entries and the row's buttons stay disabled.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  registry.Register(command::PLAYERGAMELOGSMENU, [logs = KeptWindow<ZQPLAYERGAMELOGS>()](CommandHost& host) {
    ::ZQMAINMENU::LoadPlayerTable(host.program());
    ZQPLAYERGAMELOGS& form = logs.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::TeamsBoxSearch, [logs = KeptWindow<ZqTeamGameLogs>()](CommandHost& host) {
    ZQLOAD::LoadAllTeams(host.program());
    ZqTeamGameLogs& form = logs.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::TeamVsTeamGameLogsMenu, [logs = KeptWindow<ZqTeamVsTeam>()](CommandHost& host) {
    ZqTeamVsTeam& form = logs.Get(host);
    form.ClearGrids();
    host.runModal(form, [&form] { form.ShowModal(); });
  });
}

}  // namespace ui
