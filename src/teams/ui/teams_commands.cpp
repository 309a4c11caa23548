#include "teams/ui/teams_commands.h"

#include "shell/ui/command_registry.h"

namespace ui {

// None of the team loader's windows is built yet.
void RegisterTeamsCommands(CommandRegistry&) {}

}  // namespace ui
