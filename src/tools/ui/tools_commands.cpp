#include "tools/ui/tools_commands.h"

#include "shell/ui/command_registry.h"

namespace ui {

// The maker's tools and calibration report are not built yet; registered, they take the maker's
// rule (MakerFolderRule), so that they run only where the maker folder exists.
void RegisterToolsCommands(CommandRegistry&) {}

}  // namespace ui
