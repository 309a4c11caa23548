#include "shell/main_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "program/program.h"

namespace {

using ZQMAINMENU::MainCommandAction;

TEST(MainCommandDispatch, CaptionsAndSynonymsExactlyAndCaseSensitively) {
  const std::pair<const char*, MainCommandAction> cases[] = {
      {"Play", MainCommandAction::Play},
      {"Team Reports", MainCommandAction::TeamReports},
      {"Stats", MainCommandAction::TeamReports},
      {"Team Stats", MainCommandAction::TeamReports},
      {"Preferences", MainCommandAction::Setup},
      {"Setup", MainCommandAction::Setup},
      {"Active Season", MainCommandAction::Season},
      {"Active", MainCommandAction::Season},
      {"Season", MainCommandAction::Season},
      {"Exit", MainCommandAction::Exit},
      {"exit", MainCommandAction::None},
      {"Play ", MainCommandAction::None},
      {"", MainCommandAction::None},
  };
  for (const auto& [caption, action] : cases)
    EXPECT_EQ(ZQMAINMENU::MainCommandActionOf(caption), action) << caption;
}

TEST(MainCommandDispatch, FourCommandsRunMenuEntries) {
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Play), "SCHEDULEDGAME");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Exhibition), "EXHIBITIONGAME");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Leaders), "LEAGUELEADERS");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Rules), "RULES");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Tools), "LEAGUETOOLSMENU");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Rosters), "");
  EXPECT_EQ(ZQMAINMENU::MainCommandMenuEntry(MainCommandAction::Exit), "");
}

TEST(MainCommandDispatch, CommandsWithoutTheirWindowsAreUnavailable) {
  auto p = std::make_unique<Program>();
  EXPECT_TRUE(ZQMAINMENU::MainCommandAvailable(*p, MainCommandAction::Exit));
  for (MainCommandAction a :
       {MainCommandAction::Rosters, MainCommandAction::Standings, MainCommandAction::Compare,
        MainCommandAction::TeamReports, MainCommandAction::Database, MainCommandAction::Encyclopedia,
        MainCommandAction::Setup, MainCommandAction::None})
    EXPECT_FALSE(ZQMAINMENU::MainCommandAvailable(*p, a));
}

}  // namespace
