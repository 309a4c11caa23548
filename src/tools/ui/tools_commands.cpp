#include "tools/ui/tools_commands.h"

#include "shell/ui/command_registry.h"
#include "tools/ui/zqmakerstoolform.h"

namespace ui {

// The maker's tools take the maker's rule (MakerFolderRule): they run only where the maker folder
// exists, and do nothing elsewhere. The tools window is made once and kept.
void RegisterToolsCommands(CommandRegistry& registry) {
  registry.Register(
      ::ZQMAINMENU::command::MakersToolsCommand,
      [tools = KeptWindow<ZqMakersToolForm>()](CommandHost& host) {
        ZqMakersToolForm& form = tools.Get(host);
        host.runModal(form, [&form] { form.ShowModal(); });
      },
      MakerFolderRule);
}

}  // namespace ui
