// The main command row's dispatch: what a click on a main command does is decided by its caption.
#pragma once

#include <string_view>

struct Program;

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

// The object name of the menu entry that a command runs unchanged, or "" for the commands that carry
// steps of their own: Play runs the scheduled league game, Exhibition the exhibition game, Leaders the
// leader boards and Rules the rules editor.
std::string_view MainCommandMenuEntry(MainCommandAction action);

// True when the command can run: its window is built. A command whose window belongs to a part of the
// program not built yet is shown disabled. The commands that run a menu entry follow that entry, and
// "Season" follows the "Active Season" entry (it shows the same window).
bool MainCommandAvailable(const Program& p, MainCommandAction action);

}  // namespace ZQMAINMENU
