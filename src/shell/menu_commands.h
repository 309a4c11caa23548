// The main window's menu tree and its buttons that run commands: every entry with its caption and its
// place. The tree holds every entry, also those whose windows are not built yet: an entry that no area
// registers a command for is shown disabled (shell/ui/command_registry.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_names.h"

namespace ZQMAINMENU {

enum class MenuKind {
  TopMenu,  // a menu of the menu bar
  Submenu,  // an entry with entries under it (no command)
  Command,  // an entry that runs a command (a top-level command when it has no parent)
};

struct MenuEntry {
  CommandName name;     // the control name, also the object name of the entry
  std::string caption;  // '&' marks the access key
  CommandName parent;   // the menu the entry lies in; empty for the menu bar itself
  MenuKind kind = MenuKind::Command;
  // The entry's tool tip while its command cannot run, saying why (empty: no tool tip).
  std::string disabledTip;
};

// Every entry of the menu bar in menu order; a menu comes before its entries.
const std::vector<MenuEntry>& MenuTree();

// The main window's buttons whose commands belong with the menu commands (the playoff brackets and the
// maker's hidden buttons), with their captions.
const std::vector<MenuEntry>& WindowButtonCommands();

// The entry of either table with that name; nullptr when there is none.
const MenuEntry* FindMenuEntry(std::string_view name);

}  // namespace ZQMAINMENU
