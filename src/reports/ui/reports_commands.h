// The main window's commands of the reports area: the league reports window and the league reports,
// the leader boards and the team reports window.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterReportsCommands(CommandRegistry& registry);

}  // namespace ui
