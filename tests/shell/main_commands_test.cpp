#include "shell/main_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Play, Exhibition, Leaders, Rules and Tools run their menu entries; the other buttons but Exit run
// commands of their own.
TEST(MainCommandDispatch, ButtonsRunMenuEntriesOrCommandsOfTheirOwn) {
  namespace command = ZQMAINMENU::command;
  const std::pair<MainCommandAction, ZQMAINMENU::CommandName> cases[] = {
      {MainCommandAction::Play, command::SCHEDULEDGAME},
      {MainCommandAction::Exhibition, command::EXHIBITIONGAME},
      {MainCommandAction::Rosters, command::MainCommandRosters},
      {MainCommandAction::Standings, command::MainCommandStandings},
      {MainCommandAction::Compare, command::MainCommandCompare},
      {MainCommandAction::TeamReports, command::MainCommandTeamReports},
      {MainCommandAction::Leaders, command::LEAGUELEADERS},
      {MainCommandAction::Database, command::MainCommandDatabase},
      {MainCommandAction::Encyclopedia, command::MainCommandEncyclopedia},
      {MainCommandAction::Rules, command::RULES},
      {MainCommandAction::Tools, command::LEAGUETOOLSMENU},
      {MainCommandAction::Setup, command::MainCommandSetup},
      {MainCommandAction::Season, command::MainCommandSeason},
  };
  for (const auto& [action, name] : cases) {
    EXPECT_EQ(ZQMAINMENU::MainCommandName(action).value, name.value);
    EXPECT_TRUE(ZQMAINMENU::IsCommandName(name.value)) << name.value;
  }
  EXPECT_TRUE(ZQMAINMENU::MainCommandName(MainCommandAction::Exit).empty());
  EXPECT_TRUE(ZQMAINMENU::MainCommandName(MainCommandAction::None).empty());
  EXPECT_EQ(ZQMAINMENU::MainCommandOwnNames().size(), 8u);
}

// A button runs when its command is available; Exit always, a caption of no command never.
TEST(MainCommandDispatch, AButtonIsAvailableWhenItsCommandIs) {
  std::vector<std::string> asked;
  const auto only = [&asked](std::string_view available) {
    return [&asked, available](ZQMAINMENU::CommandName name) {
      asked.emplace_back(name.value);
      return name.value == available;
    };
  };
  EXPECT_TRUE(ZQMAINMENU::MainCommandAvailable(MainCommandAction::Exit, only("")));
  EXPECT_FALSE(ZQMAINMENU::MainCommandAvailable(MainCommandAction::None, only("")));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(ZQMAINMENU::MainCommandAvailable(MainCommandAction::Rules, only("RULES")));
  EXPECT_TRUE(ZQMAINMENU::MainCommandAvailable(MainCommandAction::Season, only("MainCommandSeason")));
  for (MainCommandAction a :
       {MainCommandAction::Rosters, MainCommandAction::Standings, MainCommandAction::Compare,
        MainCommandAction::TeamReports, MainCommandAction::Database, MainCommandAction::Encyclopedia,
        MainCommandAction::Setup, MainCommandAction::Play, MainCommandAction::Leaders})
    EXPECT_FALSE(ZQMAINMENU::MainCommandAvailable(a, only("RULES")));
}

}  // namespace
