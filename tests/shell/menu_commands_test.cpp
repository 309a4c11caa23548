#include "shell/menu_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "program/program.h"

namespace {

TEST(MenuCommandsTest, TheTreeHoldsTwelveMenusInOrderAndEveryParentComesFirst) {
  std::vector<std::string> top;
  std::set<std::string> seen;
  for (const shell::MenuEntry& e : shell::MenuTree()) {
    EXPECT_TRUE(seen.insert(e.name).second) << "twice: " << e.name;
    if (e.parent.empty()) {
      top.push_back(e.caption);
    } else {
      const shell::MenuEntry* parent = shell::FindMenuEntry(e.parent);
      ASSERT_NE(parent, nullptr) << e.name;
      EXPECT_NE(parent->kind, shell::MenuKind::Command) << e.name;
      EXPECT_TRUE(seen.count(e.parent)) << e.name << " comes before its menu";
    }
  }
  EXPECT_EQ(top, (std::vector<std::string>{"Play", "Organize", "Reports", "Draft", "Internet", "Setup",
                                           "Import", "Export", "Utilities", "Install", "Help", "Exit"}));
  EXPECT_EQ(shell::FindMenuEntry("EXITMENU")->kind, shell::MenuKind::Command);
  EXPECT_EQ(shell::FindMenuEntry("ReportPlayersSubMenu_10")->caption, "Real vs Replay");
  EXPECT_EQ(shell::FindMenuEntry("ReportPlayersSubMenu_5")->caption, "High Games");
  EXPECT_EQ(shell::FindMenuEntry("VisitVELTRO")->caption, "Visit " + std::string(shell::kMakerWebAddress));
}

// Exactly the commands whose windows exist run; the rest are disabled, the head-to-head windows among
// them.
TEST(MenuCommandsTest, OnlyTheBuiltCommandsAreAvailable) {
  Program p;
  const std::set<std::string> built = {"RULES",
                                       "ERAMENU",
                                       "SETUP",
                                       "InternetDisconnect",
                                       "FINDIPADDRESS",
                                       "OpenWindowsFirewallPort1452",
                                       "ForwardPort1452Router",
                                       "ServiceUpdates",
                                       "ShopForBasketballSeasons",
                                       "VisitVELTRO",
                                       "ManualMenu",
                                       "StrategyGuideMenu",
                                       "AboutMenu",
                                       "EXITMENU"};
  std::set<std::string> available;
  for (const auto* table : {&shell::MenuTree(), &shell::WindowButtonCommands()}) {
    for (const shell::MenuEntry& e : *table) {
      if (shell::CommandAvailable(p, e.name)) available.insert(e.name);
    }
  }
  EXPECT_EQ(available, built);
  EXPECT_FALSE(shell::CommandAvailable(p, "HOSTGAMESESSION"));
  EXPECT_FALSE(shell::CommandAvailable(p, "PLAYGAME"));  // a menu has no command
  EXPECT_FALSE(shell::CommandAvailable(p, "NoSuchEntry"));
  EXPECT_TRUE(shell::FindMenuEntry("ImportPlayerBioCommand")->makerOnly);
}

}  // namespace
