#include "reports/ui/reports_commands.h"

#include <QComboBox>
#include <utility>

#include "dashboard/season_aggregates.h"
#include "program/program.h"
#include "reports/ui/database_windows.h"
#include "reports/ui/game_log_windows.h"
#include "shell/ui/command_registry.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ui {

namespace {

// The database viewer over the league's whole player table, on the statistics a player list opens on.
void ShowDatabase(CommandHost& host, ZQVIEWDATAPLAYER& form) {
  Program& p = host.program();
  p.shell.NewsRefresh = true;
  ZQLOAD::LoadAllTeams(p);
  host.setHourglass(true);
  ::ZQMAINMENU::LoadPlayerTable(p);
  host.setHourglass(false);
  form.Zlist->setCurrentIndex(p.shell.DefaultStatLine == 2 ? 1 : 0);
  host.runModal(form, [&form] { form.ShowModal(); });
}

}  // namespace

// The game-log, database and player search windows are made once and kept, so that a later showing
// finds its lists and boxes as they were left. The other report windows that the menus and the command
// row open (the leader boards, the team reports and compare, the standings, the records) are not built
// yet: their entries and the row's buttons stay disabled.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  const KeptWindow<ZQVIEWDATAPLAYER> database;
  registry.Register(command::DATABASEMENU,
                    [database](CommandHost& host) { ShowDatabase(host, database.Get(host)); });
  registry.Register(command::MainCommandDatabase,
                    [database](CommandHost& host) { ShowDatabase(host, database.Get(host)); });
  // The player reports: the database in the layout of each one's report type.
  const std::pair<::ZQMAINMENU::CommandName, int> playerReports[] = {
      {command::ReportPlayersSubMenu_1, 1},  {command::ReportPlayersSubMenu_2, 2},
      {command::ReportPlayersSubMenu_3, 3},  {command::ReportPlayersSubMenu_4, 4},
      {command::ReportPlayersSubMenu_5, 7},  {command::ReportPlayersSubMenu_6, 5},
      {command::ReportPlayersSubMenu_7, 6},  {command::ReportPlayersSubMenu_8, 8},
      {command::ReportPlayersSubMenu_9, 10}, {command::ReportPlayersSubMenu_10, 11}};
  for (const auto& [name, type] : playerReports) {
    registry.Register(name, [database, type = type](CommandHost& host) {
      host.program().settings.QXsetup.PlayerViewLayout = static_cast<std::uint8_t>(type);
      ZQLOAD::SaveSetup(host.program());
      ShowDatabase(host, database.Get(host));
    });
  }
  registry.Register(command::PLAYERSEARCHMENU, [search = KeptWindow<ZQPLAYERSEARCH>()](CommandHost& host) {
    ZQPLAYERSEARCH& form = search.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    form.unsetCursor();
  });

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
