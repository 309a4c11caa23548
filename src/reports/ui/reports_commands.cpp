#include "reports/ui/reports_commands.h"

#include "program/program.h"
#include "reports/ui/zqteamreports.h"
#include "shell/ui/command_registry.h"

namespace ui {

// The team reports window is made once and hidden by its "&Ok", so that its choices and last display
// survive until it is shown again; the menu entry and the row's "Stats", "Team Stats" or "Team Reports"
// button open it, activated afresh. Its roster list's player card stays closed until the player card
// window is there to open. The other report windows that the menus and the command row open (the
// player reports, the database, the leader boards, compare, the standings, the records) are not built
// yet: their entries and the row's buttons stay disabled.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  const KeptWindow<ZQTEAMREPORTS> teamReports;
  const auto showTeamReports = [teamReports](CommandHost& host) {
    host.program().shell.TeamReportsSkipActivate = 0;
    ZQTEAMREPORTS& form = teamReports.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    host.paintNews();
  };
  registry.Register(command::TEAMREPORTS, showTeamReports);
  registry.Register(command::MainCommandTeamReports, showTeamReports);
}

}  // namespace ui
