#include "cards/ui/cards_commands.h"

#include <exception>

#include "cards/ui/zqcreatewebsite.h"
#include "cards/ui/zqencyclopedia.h"
#include "program/program.h"
#include "shell/ui/command_registry.h"
#include "storage/team_file.h"

namespace ui {

// The encyclopedia, from the Reports menu and the command row; the row's path reloads the league's
// teams when it closes. Create Website opens the web site window.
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
      host.program().prompts->Message(e.what(), "Veltro! Encyclopedia");
    }
  });
  registry.Register(command::CREATEWEBSITE, [](CommandHost& host) {
    ShowCreateWebsite(host.program(), host.owner(), host.modalRunner());
  });
}

}  // namespace ui
