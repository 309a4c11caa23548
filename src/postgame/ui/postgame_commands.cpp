#include "postgame/ui/postgame_commands.h"

#include "postgame/ui/zqgamerecaps.h"
#include "shell/ui/command_registry.h"

namespace ui {

void RegisterPostgameCommands(CommandRegistry& registry) {
  // The game recaps window is made anew for each showing.
  registry.Register(::ZQMAINMENU::command::GameRecapsMenu, [](CommandHost& host) {
    ZqGameRecaps form(host.program(), host.owner());
    host.runModal(form, [&form] { form.ShowModal(); });
  });
}

}  // namespace ui
