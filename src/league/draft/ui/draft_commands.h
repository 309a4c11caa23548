// The main window's Draft menu (draft room, draft order, general managers, eligibility rules) and the
// Utilities menu's "Create New Draft League".
#pragma once

namespace ui {

class CommandRegistry;

void RegisterDraftCommands(CommandRegistry& registry);

}  // namespace ui
