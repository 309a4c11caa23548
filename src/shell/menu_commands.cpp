#include "shell/menu_commands.h"

#include <utility>

#include "folders/help_documents.h"
#include "shell/main_commands.h"

namespace ZQMAINMENU {
namespace {

MenuEntry Top(CommandName name, const char* caption) { return {name, caption, {}, MenuKind::TopMenu, {}}; }
MenuEntry Sub(CommandName name, const char* caption, CommandName parent) {
  return {name, caption, parent, MenuKind::Submenu, {}};
}
MenuEntry Cmd(CommandName name, std::string caption, CommandName parent = {}) {
  return {name, std::move(caption), parent, MenuKind::Command, {}};
}

std::vector<MenuEntry> BuildMenuTree() {
  std::vector<MenuEntry> t;
  // Play
  t.push_back(Top(menu::PLAYGAME, "Play"));
  t.push_back(Cmd(command::EXHIBITIONGAME, "Exhibition Game", menu::PLAYGAME));
  t.push_back(Cmd(command::RESUMEGAMEMENU, "Resume Saved Game", menu::PLAYGAME));
  t.push_back(Cmd(command::ScenarioGameMenu, "Scenario Game", menu::PLAYGAME));
  t.push_back(Sub(menu::PlayoffsMenu, "Playoffs", menu::PLAYGAME));
  t.push_back(Cmd(command::SwtchToPlayoffsMenu, "Switch To Playoffs", menu::PlayoffsMenu));
  t.push_back(Cmd(command::TOURNAMENTGAMEMENU, "Playoff Bracket", menu::PlayoffsMenu));
  t.push_back(Cmd(command::UnscheduledPlayoffGamesMenu, "Unscheduled Playoff Games", menu::PlayoffsMenu));
  t.push_back(Cmd(command::ScheduledPlayoffGamesMenu, "Scheduled Playoff Games", menu::PlayoffsMenu));
  t.push_back(Cmd(command::CreatePlayoffFolderMenu, "Create Playoff Folder", menu::PlayoffsMenu));
  t.push_back(Cmd(command::LEAGUEGAME, "Unscheduled &League Game", menu::PLAYGAME));
  t.push_back(Cmd(command::SCHEDULEDGAME, "Scheduled League Game", menu::PLAYGAME));
  // Organize
  t.push_back(Top(menu::ORGANIZEMENU, "Organize"));
  t.push_back(Cmd(command::TeamInformationMenu, "Team Information", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::Teams, "Rosters", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::RULES, "Rules", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::SCHEDULEMENU, "Schedule", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::LEAGUETOOLSMENU, "League Tools", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::ERAMENU, "Historical Era Data", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::REALTEAMSTATS, "Real Team Stats", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::PLAYERSEARCHMENU, "Player Search", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::GENERATEDEFAULT, "Generate Default Player Data", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::CreateAllStarFolderMenu, "Create All-Star Folder", menu::ORGANIZEMENU));
  t.push_back(Cmd(command::MODELLEAGUEMENU, "Model League", menu::ORGANIZEMENU));
  t.push_back(
      Cmd(command::TransactionsAndRosterToolsMenu, "Transactions and Roster Tools", menu::ORGANIZEMENU));
  // Reports
  t.push_back(Top(menu::ReportsMenu, "Reports"));
  t.push_back(Sub(menu::MainReportsPlayers, "Players", menu::ReportsMenu));
  // The elements of ReportPlayersSubMenu, 1 to 10.
  const std::pair<CommandName, const char*> playerReports[] = {
      {command::ReportPlayersSubMenu_1, "Expanded"},   {command::ReportPlayersSubMenu_2, "Basic"},
      {command::ReportPlayersSubMenu_3, "Per Game"},   {command::ReportPlayersSubMenu_4, "Per 48 Minutes"},
      {command::ReportPlayersSubMenu_5, "High Games"}, {command::ReportPlayersSubMenu_6, "Home Games"},
      {command::ReportPlayersSubMenu_7, "Road Games"}, {command::ReportPlayersSubMenu_8, "Shooting"},
      {command::ReportPlayersSubMenu_9, "Ratings"},    {command::ReportPlayersSubMenu_10, "Real vs Replay"}};
  for (const auto& [name, caption] : playerReports) t.push_back(Cmd(name, caption, menu::MainReportsPlayers));
  t.push_back(Cmd(command::DATABASEMENU, "Database", menu::MainReportsPlayers));
  t.push_back(Cmd(command::LEAGUELEADERS, "Leader Boards", menu::MainReportsPlayers));
  t.push_back(Cmd(command::TopPlayerPerformances, "Top Player Performances", menu::MainReportsPlayers));
  t.push_back(Sub(menu::MainReportsTeams, "Teams", menu::ReportsMenu));
  t.push_back(Cmd(command::TEAMREPORTS, "Team Reports", menu::MainReportsTeams));
  t.push_back(Cmd(command::TEAMCOMPAREMENU, "Team Compare", menu::MainReportsTeams));
  t.push_back(Cmd(command::TeamVsTeamGameLogsMenu, "Team vs Team Game Logs", menu::MainReportsTeams));
  t.push_back(Cmd(command::TopTeamPerformances, "Top Team Performances", menu::MainReportsTeams));
  t.push_back(Sub(menu::MaineReportsGames, "Games", menu::ReportsMenu));
  t.push_back(Cmd(command::GameRecapsMenu, "Game Recaps", menu::MaineReportsGames));
  t.push_back(Cmd(command::GameFilms, "Game Films", menu::MaineReportsGames));
  t.push_back(Cmd(command::PLAYERGAMELOGSMENU, "Box Search - Players", menu::MaineReportsGames));
  t.push_back(Cmd(command::TeamsBoxSearch, "Box Search - Teams", menu::MaineReportsGames));
  t.push_back(Sub(menu::LEAGUEREPORTS, "League", menu::ReportsMenu));
  t.push_back(Cmd(command::STANDINGSMENU, "Standings", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::POWERRANKINGSMENU, "Power Rankings", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::TeamVsTeamMenu, "Team vs Team", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::INJURYMENU, "Injuries", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::TeamSalaries, "Team Salaries", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::TopPlayerSaleriesMenu, "Top Player Salaries", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::AllStarTeamsMenu, "All-Star Teams", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::MvpAwardMenu, "MVP Award", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::StandingsByDateMenu, "Standings By Date", menu::LEAGUEREPORTS));
  t.push_back(Cmd(command::HIghlightsMenu, "Highlights", menu::LEAGUEREPORTS));
  t.push_back(Sub(menu::RECORDSMENU, "Records", menu::ReportsMenu));
  t.push_back(Sub(menu::LeagueRecords, "League", menu::RECORDSMENU));
  t.push_back(Cmd(command::INDIVIDUALRECORDSMENU, "Individual", menu::LeagueRecords));
  t.push_back(Cmd(command::TEAMRECORDSMENU, "Team", menu::LeagueRecords));
  t.push_back(Sub(menu::AllTimeRecords, "All-Time", menu::RECORDSMENU));
  t.push_back(Cmd(command::AllTimeRecordsIndividual, "Individual", menu::AllTimeRecords));
  t.push_back(Cmd(command::AllTimeTeamRecords, "Team", menu::AllTimeRecords));
  t.push_back(Cmd(command::ENCYCLOPEDIAREPORTS, "Encyclopedia", menu::ReportsMenu));
  t.push_back(Cmd(command::PlayAnalysisMenu, "Play Analysis", menu::ReportsMenu));
  t.push_back(Cmd(command::QuickLeagueReportMenu, "Quick League Report", menu::ReportsMenu));
  // Draft
  t.push_back(Top(menu::DraftMainMenu, "Draft"));
  t.push_back(Cmd(command::DraftPlayersMenu, "Draft Players", menu::DraftMainMenu));
  t.push_back(Cmd(command::DraftOrderMenu, "Draft Order", menu::DraftMainMenu));
  t.push_back(Cmd(command::DraftGeneralManagersMenu, "General Managers", menu::DraftMainMenu));
  t.push_back(Cmd(command::DraftEligibityRulesMenu, "Draft Eligibility Rules", menu::DraftMainMenu));
  // Internet
  t.push_back(Top(menu::INTERNETMENU, "Internet"));
  t.push_back(Cmd(command::HOSTGAMESESSION, "Host Game Session", menu::INTERNETMENU));
  t.push_back(Cmd(command::JOINGAMESESSION, "Join Game Session", menu::INTERNETMENU));
  t.push_back(Cmd(command::InternetDisconnect, "Disconnect", menu::INTERNETMENU));
  t.push_back(Cmd(command::FINDIPADDRESS, "Find My &IP Address", menu::INTERNETMENU));
  t.push_back(
      Cmd(command::OpenWindowsFirewallPort1452, "Open Windows Firewall Port 1452", menu::INTERNETMENU));
  t.push_back(Cmd(command::ForwardPort1452Router, "Forward Port 1452 - Router", menu::INTERNETMENU));
  t.push_back(Cmd(command::ServiceUpdates, "Service Updates", menu::INTERNETMENU));
  t.push_back(Cmd(command::ShopForBasketballSeasons, "Shop For Ruduvadodu Seasons", menu::INTERNETMENU));
  t.push_back(Cmd(command::VisitVELTRO, "Visit " + std::string(kMakerWebAddress), menu::INTERNETMENU));
  t.push_back(Cmd(command::LEAGUEADDRESSBOOK, "League Address Book", menu::INTERNETMENU));
  t.push_back(Cmd(command::CREATEWEBSITE, "Create &Website", menu::INTERNETMENU));
  // Setup
  t.push_back(Top(menu::SetupMenu, "Setup"));
  t.push_back(Cmd(command::SETUP, "Active Season", menu::SetupMenu));
  t.push_back(Cmd(command::GAMEPREFERENCES, "Game Preferences", menu::SetupMenu));
  t.push_back(Cmd(command::INSTALLSEASONFORM, "Install Season", menu::SetupMenu));
  t.push_back(Cmd(command::PlayByPlayMenu, "Play-By-Play", menu::SetupMenu));
  // Import
  t.push_back(Top(menu::ImportMenu, "Import"));
  t.push_back(Cmd(command::ImportGamesMenu, "Import Games", menu::ImportMenu));
  t.push_back(Cmd(command::ImportCoachesMenu, "Import Coaches", menu::ImportMenu));
  t.push_back(Cmd(command::ImportTeamColorsEtc, "Import Team Colors, Nicknames, Logos", menu::ImportMenu));
  // Export
  t.push_back(Top(menu::ExportMenuMain, "Export"));
  t.push_back(Cmd(command::ExportGamesMenu2, "Export Games", menu::ExportMenuMain));
  // Utilities
  t.push_back(Top(menu::UTILITIESMENU, "Utilities"));
  t.push_back(Cmd(command::ZIPLEAGUEFILES, "Zip League Files", menu::UTILITIESMENU));
  t.push_back(Cmd(command::CREATEBLANKLEAGUEMENU, "Create New League", menu::UTILITIESMENU));
  t.push_back(Cmd(command::CreateNewDraftLeagueMenu, "Create New Draft League", menu::UTILITIESMENU));
  t.push_back(Cmd(command::COPYCURRENTDATABASE, "Copy Current Database", menu::UTILITIESMENU));
  t.push_back(Cmd(command::CleanLeagueFolder, "Clean League Folder", menu::UTILITIESMENU));
  t.push_back(Cmd(command::DeleteLeagueFolderMenu, "Delete League Folder", menu::UTILITIESMENU));
  t.push_back(Cmd(command::ClearOriginalTeamDesignationsMenu, "Clear Player Original Team Abbreviations",
                  menu::UTILITIESMENU));
  t.push_back(Cmd(command::AssignVLTCourtsMenu, "Assign VLT Courts To All Teams", menu::UTILITIESMENU));
  t.push_back(Cmd(command::AssignVLTLogosMenu, "Assign VLT Logos To All Teams", menu::UTILITIESMENU));
  t.push_back(Cmd(command::EditNarratorTranslationsMenu, "Edit Narrator Translations", menu::UTILITIESMENU));
  t.push_back(Cmd(command::CreateFictionalPlayersMenu, "Create Fictional Players", menu::UTILITIESMENU));
  // Install
  t.push_back(Top(menu::InstallMenu, "Install"));
  t.push_back(Cmd(command::InstallSeasonMenu, "Season", menu::InstallMenu));
  t.push_back(Cmd(command::ReinstallSoundEffectsMenu, "Reinstall Sound Effects", menu::InstallMenu));
  t.push_back(Cmd(command::ReinstallCourtsMenu, "Reinstall Courts", menu::InstallMenu));
  t.push_back(Cmd(command::ReinstallGenericLogosMenu, "Reinstall Generic Logos", menu::InstallMenu));
  // Help
  t.push_back(Top(menu::HelMenu, "Help"));
  t.push_back(Cmd(command::ManualMenu, "Ruduvadodu Manual", menu::HelMenu));
  t.push_back(Cmd(command::StrategyGuideMenu, "Ruduvadodu Strategy Guide", menu::HelMenu));
  t.push_back(Cmd(command::AboutMenu, "About", menu::HelMenu));
  // Exit: a command of the menu bar itself.
  t.push_back(Cmd(command::EXITMENU, "Exit"));
  return t;
}

std::vector<MenuEntry> BuildWindowButtons() {
  return {Cmd(command::PlayoffBracketsCommand, "Playoff Brackets"),
          Cmd(command::ImportPlayerBioCommand, "&Import Player Bio"),
          Cmd(command::MakersToolsCommand, "&Makers Tools Alt-D"), Cmd(command::Command1, "&L Test")};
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
      if (e.name.value == name) return &e;
    }
  }
  return nullptr;
}

bool IsCommandName(std::string_view name) {
  const MenuEntry* e = FindMenuEntry(name);
  if (e != nullptr) return e->kind == MenuKind::Command;
  for (CommandName own : MainCommandOwnNames()) {
    if (own.value == name) return true;
  }
  return false;
}

}  // namespace ZQMAINMENU
