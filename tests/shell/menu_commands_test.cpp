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
  for (const ZQMAINMENU::MenuEntry& e : ZQMAINMENU::MenuTree()) {
    EXPECT_TRUE(seen.insert(e.name).second) << "twice: " << e.name;
    if (e.parent.empty()) {
      top.push_back(e.caption);
    } else {
      const ZQMAINMENU::MenuEntry* parent = ZQMAINMENU::FindMenuEntry(e.parent);
      ASSERT_NE(parent, nullptr) << e.name;
      EXPECT_NE(parent->kind, ZQMAINMENU::MenuKind::Command) << e.name;
      EXPECT_TRUE(seen.count(e.parent)) << e.name << " comes before its menu";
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

// Exactly the commands whose windows exist run; the rest are disabled, the head-to-head windows among
// them.
TEST(MenuCommandsTest, OnlyTheBuiltCommandsAreAvailable) {
  Program p;
  const std::set<std::string> built = {"EXHIBITIONGAME",
                                       "RESUMEGAMEMENU",
                                       "ScenarioGameMenu",
                                       "LEAGUEGAME",
                                       "UnscheduledPlayoffGamesMenu",
                                       "SwtchToPlayoffsMenu",
                                       "TOURNAMENTGAMEMENU",
                                       "PlayoffBracketsCommand",
                                       "CreateAllStarFolderMenu",
                                       "CreatePlayoffFolderMenu",
                                       "MODELLEAGUEMENU",
                                       "TransactionsAndRosterToolsMenu",
                                       "RULES",
                                       "SCHEDULEMENU",
                                       "LEAGUETOOLSMENU",
                                       "ERAMENU",
                                       "GameRecapsMenu",
                                       "GameFilms",
                                       "PlayAnalysisMenu",
                                       "PlayByPlayMenu",
                                       "SCHEDULEDGAME",
                                       "StandingsByDateMenu",
                                       "SETUP",
                                       "GAMEPREFERENCES",
                                       "GENERATEDEFAULT",
                                       "INSTALLSEASONFORM",
                                       "InstallSeasonMenu",
                                       "CleanLeagueFolder",
                                       "ClearOriginalTeamDesignationsMenu",
                                       "AssignVLTCourtsMenu",
                                       "AssignVLTLogosMenu",
                                       "EditNarratorTranslationsMenu",
                                       "SpeechTestCommand",
                                       "ReinstallSoundEffectsMenu",
                                       "ReinstallCourtsMenu",
                                       "ReinstallGenericLogosMenu",
                                       "InternetDisconnect",
                                       "FINDIPADDRESS",
                                       "OpenWindowsFirewallPort1452",
                                       "ForwardPort1452Router",
                                       "CreateFictionalPlayersMenu",
                                       "CREATEBLANKLEAGUEMENU",
                                       "COPYCURRENTDATABASE",
                                       "DeleteLeagueFolderMenu",
                                       "ServiceUpdates",
                                       "ShopForBasketballSeasons",
                                       "VisitVELTRO",
                                       "ManualMenu",
                                       "StrategyGuideMenu",
                                       "AboutMenu",
                                       "EXITMENU"};
  std::set<std::string> available;
  for (const auto* table : {&ZQMAINMENU::MenuTree(), &ZQMAINMENU::WindowButtonCommands()}) {
    for (const ZQMAINMENU::MenuEntry& e : *table) {
      if (ZQMAINMENU::CommandAvailable(p, e.name)) available.insert(e.name);
    }
  }
  EXPECT_EQ(available, built);
  EXPECT_FALSE(ZQMAINMENU::CommandAvailable(p, "HOSTGAMESESSION"));
  EXPECT_FALSE(ZQMAINMENU::CommandAvailable(p, "PLAYGAME"));  // a menu has no command
  EXPECT_FALSE(ZQMAINMENU::CommandAvailable(p, "NoSuchEntry"));
  EXPECT_TRUE(ZQMAINMENU::FindMenuEntry("ImportPlayerBioCommand")->makerOnly);
}

}  // namespace
