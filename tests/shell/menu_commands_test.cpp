#include "shell/menu_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "folders/help_documents.h"

namespace {

TEST(MenuCommandsTest, TheTreeHoldsTwelveMenusInOrderAndEveryParentComesFirst) {
  std::vector<std::string> top;
  std::set<std::string> seen;
  for (const ZQMAINMENU::MenuEntry& e : ZQMAINMENU::MenuTree()) {
    const std::string name(e.name.value);
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    if (e.parent.empty()) {
      top.push_back(e.caption);
    } else {
      const ZQMAINMENU::MenuEntry* parent = ZQMAINMENU::FindMenuEntry(e.parent.value);
      ASSERT_NE(parent, nullptr) << name;
      EXPECT_NE(parent->kind, ZQMAINMENU::MenuKind::Command) << name;
      EXPECT_TRUE(seen.count(std::string(e.parent.value))) << name << " comes before its menu";
    }
  }
  EXPECT_EQ(top, (std::vector<std::string>{"Play", "Organize", "Reports", "Draft", "Internet", "Setup",
                                           "Import", "Export", "Utilities", "Install", "Help", "Exit"}));
  EXPECT_EQ(ZQMAINMENU::FindMenuEntry("EXITMENU")->kind, ZQMAINMENU::MenuKind::Command);
  EXPECT_EQ(ZQMAINMENU::FindMenuEntry("ReportPlayersSubMenu_10")->caption, "Real vs Replay");
  EXPECT_EQ(ZQMAINMENU::FindMenuEntry("ReportPlayersSubMenu_5")->caption, "High Games");
  EXPECT_EQ(ZQMAINMENU::FindMenuEntry("VisitVELTRO")->caption,
            "Visit " + std::string(ZQMAINMENU::kMakerWebAddress));
}

// The names the areas may register: the commands of the tree, of the window's buttons and of the
// command row; not the menus, nor a name of nothing.
TEST(MenuCommandsTest, CommandNamesAreTheTreesButtonsAndRowsCommands) {
  for (const auto* table : {&ZQMAINMENU::MenuTree(), &ZQMAINMENU::WindowButtonCommands()}) {
    for (const ZQMAINMENU::MenuEntry& e : *table) {
      EXPECT_EQ(ZQMAINMENU::IsCommandName(e.name.value), e.kind == ZQMAINMENU::MenuKind::Command)
          << e.name.value;
    }
  }
  EXPECT_TRUE(ZQMAINMENU::IsCommandName("MainCommandRosters"));
  EXPECT_TRUE(ZQMAINMENU::IsCommandName("ImportPlayerBioCommand"));
  EXPECT_TRUE(ZQMAINMENU::IsCommandName("ReportPlayersSubMenu_10"));
  EXPECT_FALSE(ZQMAINMENU::IsCommandName("PLAYGAME"));  // a menu has no command
  EXPECT_FALSE(ZQMAINMENU::IsCommandName("ReportPlayersSubMenu_11"));
  EXPECT_FALSE(ZQMAINMENU::IsCommandName("rules"));
  EXPECT_FALSE(ZQMAINMENU::IsCommandName(""));
}

}  // namespace
