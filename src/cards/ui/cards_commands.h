// The main window's commands that open the encyclopedia, player card and web-site windows (the
// encyclopedia so far).
#pragma once

namespace ui {

class CommandRegistry;

void RegisterCardsCommands(CommandRegistry& registry);

}  // namespace ui
