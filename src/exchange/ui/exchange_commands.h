// The main window's commands of the league folders and files: the season mode and playoff and
// all-star folders, the model league, the new league, the database copy, the folder clean-up and
// deletion, the season installation and the reinstalled packages.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterExchangeCommands(CommandRegistry& registry);

}  // namespace ui
