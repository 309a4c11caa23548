// The main window's commands of the reports area: the league reports window and the league reports,
// the leader boards, the team reports window, the game logs and the player database.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterReportsCommands(CommandRegistry& registry);

}  // namespace ui
