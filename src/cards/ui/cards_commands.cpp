#include "cards/ui/cards_commands.h"

#include "shell/ui/command_registry.h"

namespace ui {

// None of these windows is built yet (the encyclopedia, Create Website): their entries and the
// row's "Encyclopedia" stay disabled.
void RegisterCardsCommands(CommandRegistry&) {}

}  // namespace ui
