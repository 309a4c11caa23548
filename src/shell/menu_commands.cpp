#include "shell/menu_commands.h"

#include <utility>

#include "shell/program_folders.h"

namespace ZQMAINMENU {
namespace {

constexpr bool kBuilt = true;
constexpr bool kNotBuilt = false;

MenuEntry Top(const char* name, const char* caption) { return {name, caption, "", MenuKind::TopMenu}; }
MenuEntry Sub(const char* name, const char* caption, const char* parent) {
  return {name, caption, parent, MenuKind::Submenu};
}
MenuEntry Cmd(const char* name, std::string caption, const char* parent, bool built) {
  return {name, std::move(caption), parent, MenuKind::Command, built};
}

std::vector<MenuEntry> BuildMenuTree() {
  std::vector<MenuEntry> t;
  // Play
  t.push_back(Top("PLAYGAME", "Play"));
  t.push_back(Cmd("EXHIBITIONGAME", "Exhibition Game", "PLAYGAME", kBuilt));
  t.push_back(Cmd("RESUMEGAMEMENU", "Resume Saved Game", "PLAYGAME", kBuilt));
  t.push_back(Cmd("ScenarioGameMenu", "Scenario Game", "PLAYGAME", kBuilt));
  t.push_back(Sub("PlayoffsMenu", "Playoffs", "PLAYGAME"));
  t.push_back(Cmd("SwtchToPlayoffsMenu", "Switch To Playoffs", "PlayoffsMenu", kBuilt));
  t.push_back(Cmd("TOURNAMENTGAMEMENU", "Playoff Bracket", "PlayoffsMenu", kBuilt));
  t.push_back(Cmd("UnscheduledPlayoffGamesMenu", "Unscheduled Playoff Games", "PlayoffsMenu", kBuilt));
  t.push_back(Cmd("ScheduledPlayoffGamesMenu", "Scheduled Playoff Games", "PlayoffsMenu", kNotBuilt));
  t.push_back(Cmd("CreatePlayoffFolderMenu", "Create Playoff Folder", "PlayoffsMenu", kBuilt));
  t.push_back(Cmd("LEAGUEGAME", "Unscheduled &League Game", "PLAYGAME", kBuilt));
  t.push_back(Cmd("SCHEDULEDGAME", "Scheduled League Game", "PLAYGAME", kBuilt));
  // Organize
  t.push_back(Top("ORGANIZEMENU", "Organize"));
  t.push_back(Cmd("TeamInformationMenu", "Team Information", "ORGANIZEMENU", kNotBuilt));
  t.push_back(Cmd("Teams", "Rosters", "ORGANIZEMENU", kNotBuilt));
  t.push_back(Cmd("RULES", "Rules", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("SCHEDULEMENU", "Schedule", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("LEAGUETOOLSMENU", "League Tools", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("ERAMENU", "Historical Era Data", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("REALTEAMSTATS", "Real Team Stats", "ORGANIZEMENU", kNotBuilt));
  t.push_back(Cmd("PLAYERSEARCHMENU", "Player Search", "ORGANIZEMENU", kNotBuilt));
  t.push_back(Cmd("GENERATEDEFAULT", "Generate Default Player Data", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("CreateAllStarFolderMenu", "Create All-Star Folder", "ORGANIZEMENU", kBuilt));
  t.push_back(Cmd("MODELLEAGUEMENU", "Model League", "ORGANIZEMENU", kBuilt));
  t.push_back(
      Cmd("TransactionsAndRosterToolsMenu", "Transactions and Roster Tools", "ORGANIZEMENU", kBuilt));
  // Reports
  t.push_back(Top("ReportsMenu", "Reports"));
  t.push_back(Sub("MainReportsPlayers", "Players", "ReportsMenu"));
  static constexpr const char* kPlayerReports[] = {
      "Expanded",   "Basic",      "Per Game", "Per 48 Minutes", "High Games",
      "Home Games", "Road Games", "Shooting", "Ratings",        "Real vs Replay"};
  int element = 1;
  for (const char* caption : kPlayerReports) {
    MenuEntry e = Cmd("", caption, "MainReportsPlayers", kNotBuilt);
    e.name = "ReportPlayersSubMenu_" + std::to_string(element++);
    t.push_back(std::move(e));
  }
  t.push_back(Cmd("DATABASEMENU", "Database", "MainReportsPlayers", kNotBuilt));
  t.push_back(Cmd("LEAGUELEADERS", "Leader Boards", "MainReportsPlayers", kNotBuilt));
  t.push_back(Cmd("TopPlayerPerformances", "Top Player Performances", "MainReportsPlayers", kNotBuilt));
  t.push_back(Sub("MainReportsTeams", "Teams", "ReportsMenu"));
  t.push_back(Cmd("TEAMREPORTS", "Team Reports", "MainReportsTeams", kNotBuilt));
  t.push_back(Cmd("TEAMCOMPAREMENU", "Team Compare", "MainReportsTeams", kNotBuilt));
  t.push_back(Cmd("TeamVsTeamGameLogsMenu", "Team vs Team Game Logs", "MainReportsTeams", kNotBuilt));
  t.push_back(Cmd("TopTeamPerformances", "Top Team Performances", "MainReportsTeams", kNotBuilt));
  t.push_back(Sub("MaineReportsGames", "Games", "ReportsMenu"));
  t.push_back(Cmd("GameRecapsMenu", "Game Recaps", "MaineReportsGames", kBuilt));
  t.push_back(Cmd("GameFilms", "Game Films", "MaineReportsGames", kBuilt));
  t.push_back(Cmd("PLAYERGAMELOGSMENU", "Box Search - Players", "MaineReportsGames", kNotBuilt));
  t.push_back(Cmd("TeamsBoxSearch", "Box Search - Teams", "MaineReportsGames", kNotBuilt));
  t.push_back(Sub("LEAGUEREPORTS", "League", "ReportsMenu"));
  t.push_back(Cmd("STANDINGSMENU", "Standings", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("POWERRANKINGSMENU", "Power Rankings", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("TeamVsTeamMenu", "Team vs Team", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("INJURYMENU", "Injuries", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("TeamSalaries", "Team Salaries", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("TopPlayerSaleriesMenu", "Top Player Salaries", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("AllStarTeamsMenu", "All-Star Teams", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("MvpAwardMenu", "MVP Award", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Cmd("StandingsByDateMenu", "Standings By Date", "LEAGUEREPORTS", kBuilt));
  t.push_back(Cmd("HIghlightsMenu", "Highlights", "LEAGUEREPORTS", kNotBuilt));
  t.push_back(Sub("RECORDSMENU", "Records", "ReportsMenu"));
  t.push_back(Sub("LeagueRecords", "League", "RECORDSMENU"));
  t.push_back(Cmd("INDIVIDUALRECORDSMENU", "Individual", "LeagueRecords", kNotBuilt));
  t.push_back(Cmd("TEAMRECORDSMENU", "Team", "LeagueRecords", kNotBuilt));
  t.push_back(Sub("AllTimeRecords", "All-Time", "RECORDSMENU"));
  t.push_back(Cmd("AllTimeRecordsIndividual", "Individual", "AllTimeRecords", kNotBuilt));
  t.push_back(Cmd("AllTimeTeamRecords", "Team", "AllTimeRecords", kNotBuilt));
  t.push_back(Cmd("ENCYCLOPEDIAREPORTS", "Encyclopedia", "ReportsMenu", kNotBuilt));
  t.push_back(Cmd("PlayAnalysisMenu", "Play Analysis", "ReportsMenu", kBuilt));
  t.push_back(Cmd("QuickLeagueReportMenu", "Quick League Report", "ReportsMenu", kNotBuilt));
  // Draft
  t.push_back(Top("DraftMainMenu", "Draft"));
  t.push_back(Cmd("DraftPlayersMenu", "Draft Players", "DraftMainMenu", kNotBuilt));
  t.push_back(Cmd("DraftOrderMenu", "Draft Order", "DraftMainMenu", kNotBuilt));
  t.push_back(Cmd("DraftGeneralManagersMenu", "General Managers", "DraftMainMenu", kNotBuilt));
  t.push_back(Cmd("DraftEligibityRulesMenu", "Draft Eligibility Rules", "DraftMainMenu", kNotBuilt));
  // Internet
  t.push_back(Top("INTERNETMENU", "Internet"));
  t.push_back(Cmd("HOSTGAMESESSION", "Host Game Session", "INTERNETMENU", kNotBuilt));
  t.push_back(Cmd("JOINGAMESESSION", "Join Game Session", "INTERNETMENU", kNotBuilt));
  t.push_back(Cmd("InternetDisconnect", "Disconnect", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("FINDIPADDRESS", "Find My &IP Address", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("OpenWindowsFirewallPort1452", "Open Windows Firewall Port 1452", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("ForwardPort1452Router", "Forward Port 1452 - Router", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("ServiceUpdates", "Service Updates", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("ShopForBasketballSeasons", "Shop For Ruduvadodu Seasons", "INTERNETMENU", kBuilt));
  t.push_back(Cmd("VisitVELTRO", "Visit " + std::string(kMakerWebAddress), "INTERNETMENU", kBuilt));
  t.push_back(Cmd("LEAGUEADDRESSBOOK", "League Address Book", "INTERNETMENU", kNotBuilt));
  t.push_back(Cmd("CREATEWEBSITE", "Create &Website", "INTERNETMENU", kNotBuilt));
  // Setup
  t.push_back(Top("SetupMenu", "Setup"));
  t.push_back(Cmd("SETUP", "Active Season", "SetupMenu", kBuilt));
  t.push_back(Cmd("GAMEPREFERENCES", "Game Preferences", "SetupMenu", kBuilt));
  t.push_back(Cmd("INSTALLSEASONFORM", "Install Season", "SetupMenu", kBuilt));
  t.push_back(Cmd("PlayByPlayMenu", "Play-By-Play", "SetupMenu", kBuilt));
  // Import
  t.push_back(Top("ImportMenu", "Import"));
  t.push_back(Cmd("ImportGamesMenu", "Import Games", "ImportMenu", kNotBuilt));
  t.push_back(Cmd("ImportCoachesMenu", "Import Coaches", "ImportMenu", kNotBuilt));
  t.push_back(Cmd("ImportTeamColorsEtc", "Import Team Colors, Nicknames, Logos", "ImportMenu", kNotBuilt));
  // Export
  t.push_back(Top("ExportMenuMain", "Export"));
  t.push_back(Cmd("ExportGamesMenu2", "Export Games", "ExportMenuMain", kNotBuilt));
  // Utilities
  t.push_back(Top("UTILITIESMENU", "Utilities"));
  t.push_back(Cmd("ZIPLEAGUEFILES", "Zip League Files", "UTILITIESMENU", kNotBuilt));
  t.push_back(Cmd("CREATEBLANKLEAGUEMENU", "Create New League", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("CreateNewDraftLeagueMenu", "Create New Draft League", "UTILITIESMENU", kNotBuilt));
  t.push_back(Cmd("COPYCURRENTDATABASE", "Copy Current Database", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("CleanLeagueFolder", "Clean League Folder", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("DeleteLeagueFolderMenu", "Delete League Folder", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("ClearOriginalTeamDesignationsMenu", "Clear Player Original Team Abbreviations",
                  "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("AssignVLTCourtsMenu", "Assign VLT Courts To All Teams", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("AssignVLTLogosMenu", "Assign VLT Logos To All Teams", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("EditNarratorTranslationsMenu", "Edit Narrator Translations", "UTILITIESMENU", kBuilt));
  t.push_back(Cmd("CreateFictionalPlayersMenu", "Create Fictional Players", "UTILITIESMENU", kBuilt));
  // Install
  t.push_back(Top("InstallMenu", "Install"));
  t.push_back(Cmd("InstallSeasonMenu", "Season", "InstallMenu", kBuilt));
  t.push_back(Cmd("ReinstallSoundEffectsMenu", "Reinstall Sound Effects", "InstallMenu", kBuilt));
  t.push_back(Cmd("ReinstallCourtsMenu", "Reinstall Courts", "InstallMenu", kBuilt));
  t.push_back(Cmd("ReinstallGenericLogosMenu", "Reinstall Generic Logos", "InstallMenu", kBuilt));
  // Help
  t.push_back(Top("HelMenu", "Help"));
  t.push_back(Cmd("ManualMenu", "Ruduvadodu Manual", "HelMenu", kBuilt));
  t.push_back(Cmd("StrategyGuideMenu", "Ruduvadodu Strategy Guide", "HelMenu", kBuilt));
  t.push_back(Cmd("AboutMenu", "About", "HelMenu", kBuilt));
  // Exit: a command of the menu bar itself.
  t.push_back(Cmd("EXITMENU", "Exit", "", kBuilt));
  return t;
}

std::vector<MenuEntry> BuildWindowButtons() {
  std::vector<MenuEntry> t;
  t.push_back(Cmd("PlayoffBracketsCommand", "Playoff Brackets", "", kBuilt));
  t.push_back(Cmd("SpeechTestCommand", "Test", "", kBuilt));
  MenuEntry bio = Cmd("ImportPlayerBioCommand", "&Import Player Bio", "", kNotBuilt);
  bio.makerOnly = true;
  t.push_back(bio);
  MenuEntry tools = Cmd("MakersToolsCommand", "&Makers Tools Alt-D", "", kNotBuilt);
  tools.makerOnly = true;
  t.push_back(tools);
  MenuEntry calibration = Cmd("Command1", "&L Test", "", kNotBuilt);
  calibration.makerOnly = true;
  t.push_back(calibration);
  return t;
}

}  // namespace

const std::vector<MenuEntry>& MenuTree() {
  static const std::vector<MenuEntry> tree = BuildMenuTree();
  return tree;
}

const std::vector<MenuEntry>& WindowButtonCommands() {
  static const std::vector<MenuEntry> buttons = BuildWindowButtons();
  return buttons;
}

const MenuEntry* FindMenuEntry(std::string_view name) {
  for (const auto* table : {&MenuTree(), &WindowButtonCommands()}) {
    for (const MenuEntry& e : *table) {
      if (e.name == name) return &e;
    }
  }
  return nullptr;
}

bool CommandAvailable(const Program& p, std::string_view name) {
  const MenuEntry* e = FindMenuEntry(name);
  if (e == nullptr || e->kind != MenuKind::Command || !e->built) return false;
  return !e->makerOnly || MakerFolderExists(p);
}

}  // namespace ZQMAINMENU
