#include "tools/ui/tools_commands.h"

#include "shell/ui/command_registry.h"
#include "tools/calibration_report.h"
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
  // "&L Test": the calibration report, shown in the report viewer.
  registry.Register(
      ::ZQMAINMENU::command::Command1,
      [](CommandHost& host) { ::ZQMAINMENU::Command1_Click(host.program()); }, MakerFolderRule);
}

}  // namespace ui
