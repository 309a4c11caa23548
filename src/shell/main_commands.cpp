#include "shell/main_commands.h"

#include <array>
#include <utility>

namespace ZQMAINMENU {

MainCommandAction MainCommandActionOf(std::string_view caption) {
  using A = MainCommandAction;
  // In the order the dispatch compares them.
  static constexpr std::pair<std::string_view, A> kCaptions[] = {
      {"Play", A::Play},
      {"Exhibition", A::Exhibition},
      {"Rosters", A::Rosters},
      {"Standings", A::Standings},
      {"Compare", A::Compare},
      {"Stats", A::TeamReports},
      {"Team Stats", A::TeamReports},
      {"Team Reports", A::TeamReports},
      {"Leaders", A::Leaders},
      {"Database", A::Database},
      {"Encyclopedia", A::Encyclopedia},
      {"Rules", A::Rules},
      {"Tools", A::Tools},
      {"Preferences", A::Setup},
      {"Setup", A::Setup},
      {"Active Season", A::Season},
      {"Active", A::Season},
      {"Season", A::Season},
      {"Exit", A::Exit},
  };
  for (const auto& [text, action] : kCaptions) {
    if (caption == text) return action;
  }
  return A::None;
}

CommandName MainCommandName(MainCommandAction action) {
  switch (action) {
    case MainCommandAction::Play:
      return command::SCHEDULEDGAME;
    case MainCommandAction::Exhibition:
      return command::EXHIBITIONGAME;
    case MainCommandAction::Rosters:  // ZQTEAMORG, teams by division
      return command::MainCommandRosters;
    case MainCommandAction::Standings:  // ZQLEAGUEREPORTS.DisplayStandings
      return command::MainCommandStandings;
    case MainCommandAction::Compare:  // ZQLEAGUEREPORTS
      return command::MainCommandCompare;
    case MainCommandAction::TeamReports:  // ZQTEAMREPORTS
      return command::MainCommandTeamReports;
    case MainCommandAction::Leaders:
      return command::LEAGUELEADERS;
    case MainCommandAction::Database:  // ZQVIEWDATAPLAYER
      return command::MainCommandDatabase;
    case MainCommandAction::Encyclopedia:  // ZQENCYCLOPEDIA
      return command::MainCommandEncyclopedia;
    case MainCommandAction::Rules:
      return command::RULES;
    case MainCommandAction::Tools:  // ZQLEAGUETOOLS
      return command::LEAGUETOOLSMENU;
    case MainCommandAction::Setup:  // ZQGAMEsetup, the game preferences
      return command::MainCommandSetup;
    case MainCommandAction::Season:  // ZQSETUPFORM, the active season choice
      return command::MainCommandSeason;
    case MainCommandAction::Exit:
    case MainCommandAction::None:
      break;
  }
  return {};
}

std::span<const CommandName> MainCommandOwnNames() {
  static constexpr std::array kOwn = {command::MainCommandRosters,  command::MainCommandStandings,
                                      command::MainCommandCompare,  command::MainCommandTeamReports,
                                      command::MainCommandDatabase, command::MainCommandEncyclopedia,
                                      command::MainCommandSetup,    command::MainCommandSeason};
  return kOwn;
}

bool MainCommandAvailable(MainCommandAction action, const std::function<bool(CommandName)>& available) {
  if (action == MainCommandAction::Exit) return true;
  const CommandName name = MainCommandName(action);
  return !name.empty() && available(name);
}

}  // namespace ZQMAINMENU
