#include "reports/ui/reports_commands.h"

#include "base/record_file.h"
#include "program/program.h"
#include "reports/leaders/leader_tables.h"
#include "reports/ui/zqleaders2010.h"
#include "reports/ui/zqteamreports.h"
#include "shell/ui/command_registry.h"

namespace ui {

// The report windows that the menus and the command row open. The leader boards and the team reports
// are built; the others (the player reports, the database, compare, the standings, the records) stay
// disabled, and so do their entries and the row's buttons.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  // "Leader Boards" (and the command row's "Leaders"): every player of the league loaded with his
  // label and qualification, the leaders window shown over them, the player table emptied after.
  registry.Register(command::LEAGUELEADERS, [](CommandHost& host) {
    Program& p = host.program();
    leaders::LeaderTables tables;
    host.setHourglass(true);
    try {
      tables = leaders::LoadLeaderBoards(p);
    } catch (const base::FileError& e) {
      host.setHourglass(false);
      p.prompts->Message(std::string("The league's players could not be read: ") + e.what(), "Leader Boards");
      return;
    }
    host.setHourglass(false);
    {
      ZQLeaders2010 window(p, tables, host.owner());
      host.runModal(window, [&window] { window.ShowModal(); });
    }
    leaders::CloseLeaderBoards(p);
    host.refreshNews();
  });

  // The team reports window is made once and hidden by its "&Ok", so that its choices and last display
  // survive until it is shown again; the menu entry and the row's "Stats", "Team Stats" or "Team
  // Reports" button open it, activated afresh. Its roster list's player card stays closed until the
  // player card window is there to open.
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
