#include "cards/ui/cards_commands.h"

#include <exception>

#include "cards/export/web_site.h"
#include "cards/ui/zqcreatewebsite.h"
#include "cards/ui/zqencyclopedia.h"
#include "league/transactions/website_players.h"
#include "program/program.h"
#include "shell/ui/command_registry.h"
#include "storage/team_file.h"

namespace ui {

// The encyclopedia, from the Reports menu and the command row; the row's path reloads the league's
// teams when it closes. Create Website reads the settings and the league's players again (under the
// hourglass) and opens the web site window.
void RegisterCardsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  registry.Register(command::ENCYCLOPEDIAREPORTS, [](CommandHost& host) {
    host.setHourglass(true);
    ShowEncyclopedia(host.program(), host.owner(), host.modalRunner());
    host.setHourglass(false);
  });
  registry.Register(command::MainCommandEncyclopedia, [](CommandHost& host) {
    host.setHourglass(true);
    ShowEncyclopedia(host.program(), host.owner(), host.modalRunner());
    host.setHourglass(false);
    try {
      ZQLOAD::LoadAllTeams(host.program());
    } catch (const std::exception& e) {
      // Kept (a): a team file that cannot be read would end the program.
      host.program().prompts->Message(e.what(), "Veltro! Encyclopedia");
    }
  });
  registry.Register(command::CREATEWEBSITE, [](CommandHost& host) {
    host.setHourglass(true);
    try {
      ::ZQMAINMENU::LoadWebsitePlayers(host.program());
    } catch (const std::exception& e) {
      host.setHourglass(false);
      host.program().prompts->Message(e.what(), ::ZQCREATEWEBSITE::kWindowTitle);
      return;
    }
    host.setHourglass(false);
    ShowCreateWebsite(host.program(), host.owner(), host.modalRunner());
  });
}

}  // namespace ui
