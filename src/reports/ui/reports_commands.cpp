#include "reports/ui/reports_commands.h"

#include "base/record_file.h"
#include "program/program.h"
#include "reports/leaders/leader_tables.h"
#include "reports/ui/zqleaders2010.h"
#include "shell/ui/command_registry.h"

namespace ui {

// Of the report windows that the menus and the command row open, the leader boards are built; the
// others (the player reports, the database, the team reports and compare, the standings, the records)
// stay disabled.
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
}

}  // namespace ui
