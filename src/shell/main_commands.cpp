#include "shell/main_commands.h"

#include <string>
#include <utility>

#include "shell/menu_commands.h"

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

std::string_view MainCommandMenuEntry(MainCommandAction action) {
  switch (action) {
    case MainCommandAction::Play:
      return "SCHEDULEDGAME";
    case MainCommandAction::Exhibition:
      return "EXHIBITIONGAME";
    case MainCommandAction::Leaders:
      return "LEAGUELEADERS";
    case MainCommandAction::Rules:
      return "RULES";
    case MainCommandAction::Tools:  // ZQLEAGUETOOLS
      return "LEAGUETOOLSMENU";
    default:
      return "";
  }
}

bool MainCommandAvailable(const Program& p, MainCommandAction action) {
  const std::string_view entry = MainCommandMenuEntry(action);
  if (!entry.empty()) return CommandAvailable(p, entry);
  switch (action) {
    case MainCommandAction::Exit:
      return true;
    case MainCommandAction::Season:  // ZQSETUPFORM, the active season choice
      return CommandAvailable(p, "SETUP");
    case MainCommandAction::Rosters:       // ZQTEAMORG, teams by division
    case MainCommandAction::Standings:     // ZQLEAGUEREPORTS.DisplayStandings
    case MainCommandAction::Compare:       // ZQLEAGUEREPORTS
    case MainCommandAction::TeamReports:   // ZQTEAMREPORTS
    case MainCommandAction::Database:      // ZQVIEWDATAPLAYER
    case MainCommandAction::Encyclopedia:  // ZQENCYCLOPEDIA
    case MainCommandAction::Setup:         // ZQGAMEsetup, the game preferences
    default:
      return false;
  }
}

}  // namespace ZQMAINMENU
