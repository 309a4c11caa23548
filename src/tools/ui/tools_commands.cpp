#include "tools/ui/tools_commands.h"

#include "folders/program_folders.h"
#include "shell/ui/command_registry.h"
#include "tools/calibration_report.h"
#include "tools/ui/zqmakerstoolform.h"

namespace ui {

// The maker's tools run only where their maker folder exists, and do nothing elsewhere: the tools window
// where the second maker folder exists, the calibration report where the first does (MakerFolderRule).
// The tools window is made once and kept.
void RegisterToolsCommands(CommandRegistry& registry) {
  registry.Register(
      ::ZQMAINMENU::command::MakersToolsCommand,
      [tools = KeptWindow<ZqMakersToolForm>()](CommandHost& host) {
        ZqMakersToolForm& form = tools.Get(host);
        host.runModal(form, [&form] { form.ShowModal(); });
      },
      [](const Program& p) { return ::ZQMAINMENU::MakerToolsFolderExists(p); });
  // "&L Test": the calibration report, shown in the report viewer.
  registry.Register(
      ::ZQMAINMENU::command::Command1,
      [](CommandHost& host) { ::ZQMAINMENU::Command1_Click(host.program()); }, MakerFolderRule);
}

}  // namespace ui
