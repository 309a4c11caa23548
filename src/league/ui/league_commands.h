// The main window's commands that open the league's windows: the playoff bracket, the schedule editor,
// the scheduled games, the standings by date, the league tools, the transactions, the default ratings
// and the fictional players.
#pragma once

namespace ui {

class CommandRegistry;

void RegisterLeagueCommands(CommandRegistry& registry);

}  // namespace ui
