// The main window's menu tree and its other commands: every entry with its caption, its place and
// whether its command is built yet. This table is the one place that says which commands run; an
// entry whose window belongs to a part of the program not built yet is shown disabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Program;

namespace ZQMAINMENU {

enum class MenuKind {
  TopMenu,  // a menu of the menu bar
  Submenu,  // an entry with entries under it (no command)
  Command,  // an entry that runs a command (a top-level command when it has no parent)
};

struct MenuEntry {
  std::string name;     // the control name, also the object name of the entry
  std::string caption;  // '&' marks the access key
  std::string parent;   // the menu the entry lies in; empty for the menu bar itself
  MenuKind kind = MenuKind::Command;
  bool built = false;      // the command runs; false: the entry is disabled
  bool makerOnly = false;  // the command runs only where the maker folder exists
};

// The maker's home page as the caption of "Visit ..." names it.
inline constexpr std::string_view kMakerWebAddress = "www.veltro.example";

// Every entry of the menu bar in menu order; a menu comes before its entries. The player report
// entries are "ReportPlayersSubMenu_1" to "ReportPlayersSubMenu_10".
const std::vector<MenuEntry>& MenuTree();

// The main window's buttons whose commands belong with the menu commands (the playoff brackets, the
// speech test and the maker's hidden buttons).
const std::vector<MenuEntry>& WindowButtonCommands();

// The entry of either table with that name; nullptr when there is none.
const MenuEntry* FindMenuEntry(std::string_view name);

// True when the named command can run now: it is built and, for a maker-only command, the maker
// folder exists. Menus and unknown names give false.
bool CommandAvailable(const Program& p, std::string_view name);

}  // namespace ZQMAINMENU
