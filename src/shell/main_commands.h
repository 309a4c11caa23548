// The main command row's dispatch: what a click on a main command does is decided by its caption.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "shell/command_names.h"

namespace ZQMAINMENU {

enum class MainCommandAction {
  None,  // a caption that matches no command
  Play,
  Exhibition,
  Rosters,
  Standings,
  Compare,
  TeamReports,
  Leaders,
  Database,
  Encyclopedia,
  Rules,
  Tools,
  Setup,
  Season,
  Exit,
};

// The command of a caption, compared exactly (letter case included). Besides the row's own captions the
// synonyms "Stats" and "Team Stats" (team reports), "Preferences" (setup), "Active Season" and "Active"
// (season) are accepted.
MainCommandAction MainCommandActionOf(std::string_view caption);

// The command a button of that action runs: the menu entry that it runs unchanged (Play the scheduled
// league game, Exhibition the exhibition game, Leaders the leader boards, Rules the rules editor, Tools
// the league tools) or a command of the row's own that carries its steps. Empty for Exit, which ends
// the program at once, and for None.
CommandName MainCommandName(MainCommandAction action);

// The row's own commands (command::MainCommandRosters .. command::MainCommandSeason).
std::span<const CommandName> MainCommandOwnNames();

// True when the button of that action can run: Exit always, None never, every other button when its
// command is available (`available`, answered by the commands the areas registered).
bool MainCommandAvailable(MainCommandAction action, const std::function<bool(CommandName)>& available);

}  // namespace ZQMAINMENU
