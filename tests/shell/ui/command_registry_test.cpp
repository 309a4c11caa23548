// The main window's commands as the areas register them: the registry's refusals and rules, the menu
// bar that shows every entry and enables the registered ones, and the window each registered command
// opens.
#include "shell/ui/command_registry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "shell/main_commands.h"
#include "shell/menu_commands.h"
#include "shell/ui/all_commands.h"
#include "shell/ui/main_menu_bar.h"
#include "support/build_folders.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace command_registry_test {

namespace command = ZQMAINMENU::command;
using ZQMAINMENU::CommandName;

void Nothing(ui::CommandHost&) {}

TEST(CommandRegistryTest, AnUnknownNameAMenuOrANameRegisteredTwiceIsRefused) {
  ui::CommandRegistry registry;
  EXPECT_THROW(registry.Register(CommandName{"NoSuchCommand"}, Nothing), std::logic_error);
  EXPECT_THROW(registry.Register(CommandName{"rules"}, Nothing), std::logic_error);
  EXPECT_THROW(registry.Register(ZQMAINMENU::menu::PLAYGAME, Nothing), std::logic_error);  // no command
  EXPECT_THROW(registry.Register(command::RULES, {}), std::logic_error);                   // no handler
  EXPECT_FALSE(registry.Registered(command::RULES));
  registry.Register(command::RULES, Nothing);
  EXPECT_TRUE(registry.Registered(command::RULES));
  EXPECT_THROW(registry.Register(command::RULES, Nothing), std::logic_error);

  // Every area registers each of its commands once: a second round refuses the first name it meets.
  ui::CommandRegistry all;
  ui::RegisterAllCommands(all);
  EXPECT_THROW(ui::RegisterAllCommands(all), std::logic_error);
}

// A command runs when it is registered and its rule holds; the maker's rule is the maker folder.
TEST(CommandRegistryTest, TheRuleDecidesWhetherACommandRuns) {
  testsupport::TempFolder folder;
  Program p;
  ui::CommandRegistry registry;
  int runs = 0;
  registry.Register(
      command::ImportPlayerBioCommand, [&runs](ui::CommandHost&) { ++runs; }, ui::MakerFolderRule);
  QWidget mainWindow;
  ui::MainMenuBar host(p, &mainWindow, [](ui::CommandRegistry&) {});

  p.folders.MakerFolder = (std::filesystem::path(folder.path()) / "maker").string();
  EXPECT_FALSE(registry.Available(p, command::ImportPlayerBioCommand));
  EXPECT_FALSE(registry.Run(command::ImportPlayerBioCommand, host));
  EXPECT_EQ(runs, 0);
  std::filesystem::create_directories(p.folders.MakerFolder);
  EXPECT_TRUE(registry.Available(p, command::ImportPlayerBioCommand));
  EXPECT_TRUE(registry.Run(command::ImportPlayerBioCommand, host));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(registry.Available(p, command::MakersToolsCommand));  // not registered
  EXPECT_FALSE(registry.Run(command::MakersToolsCommand, host));
}

// Exactly the commands whose windows exist are registered; the rest are disabled, the head-to-head
// windows, the reports and the row's buttons of unbuilt windows among them.
TEST(CommandRegistryTest, TheAreasRegisterTheBuiltCommands) {
  Program p;
  // The Reinstall commands run where the program folder holds their packages.
  testsupport::TempFolder folder;
  p.folders.ProgramFolder = folder.path();
  for (const char* package : {"BasketballSoundPackage.zip", "ProBasketballCourts.zip", "BasketballLogos.zip"})
    std::ofstream(base::JoinPath(folder.path(), package)) << "PK";
  ui::CommandRegistry registry;
  ui::RegisterAllCommands(registry);
  const std::set<std::string> built = {"EXHIBITIONGAME",
                                       "RESUMEGAMEMENU",
                                       "ScenarioGameMenu",
                                       "LEAGUEGAME",
                                       "LEAGUELEADERS",
                                       "UnscheduledPlayoffGamesMenu",
                                       "SwtchToPlayoffsMenu",
                                       "TOURNAMENTGAMEMENU",
                                       "PlayoffBracketsCommand",
                                       "CreateAllStarFolderMenu",
                                       "CreatePlayoffFolderMenu",
                                       "MODELLEAGUEMENU",
                                       "TransactionsAndRosterToolsMenu",
                                       "TeamInformationMenu",
                                       "Teams",
                                       "MainCommandRosters",
                                       "REALTEAMSTATS",
                                       "RULES",
                                       "SCHEDULEMENU",
                                       "LEAGUETOOLSMENU",
                                       "ERAMENU",
                                       "GameRecapsMenu",
                                       "GameFilms",
                                       "PLAYERGAMELOGSMENU",
                                       "TeamsBoxSearch",
                                       "TeamVsTeamGameLogsMenu",
                                       "DATABASEMENU",
                                       "MainCommandDatabase",
                                       "ReportPlayersSubMenu_1",
                                       "ReportPlayersSubMenu_2",
                                       "ReportPlayersSubMenu_3",
                                       "ReportPlayersSubMenu_4",
                                       "ReportPlayersSubMenu_5",
                                       "ReportPlayersSubMenu_6",
                                       "ReportPlayersSubMenu_7",
                                       "ReportPlayersSubMenu_8",
                                       "ReportPlayersSubMenu_9",
                                       "ReportPlayersSubMenu_10",
                                       "PLAYERSEARCHMENU",
                                       "PlayAnalysisMenu",
                                       "PlayByPlayMenu",
                                       "SCHEDULEDGAME",
                                       "ScheduledPlayoffGamesMenu",
                                       "StandingsByDateMenu",
                                       "TEAMREPORTS",
                                       "MainCommandTeamReports",
                                       "STANDINGSMENU",
                                       "POWERRANKINGSMENU",
                                       "TeamVsTeamMenu",
                                       "INJURYMENU",
                                       "TeamSalaries",
                                       "TopPlayerSaleriesMenu",
                                       "AllStarTeamsMenu",
                                       "MvpAwardMenu",
                                       "HIghlightsMenu",
                                       "INDIVIDUALRECORDSMENU",
                                       "TEAMRECORDSMENU",
                                       "AllTimeRecordsIndividual",
                                       "AllTimeTeamRecords",
                                       "QuickLeagueReportMenu",
                                       "TopPlayerPerformances",
                                       "TopTeamPerformances",
                                       "TEAMCOMPAREMENU",
                                       "MainCommandStandings",
                                       "MainCommandCompare",
                                       "SETUP",
                                       "MainCommandSeason",
                                       "GAMEPREFERENCES",
                                       "MainCommandSetup",
                                       "GENERATEDEFAULT",
                                       "INSTALLSEASONFORM",
                                       "InstallSeasonMenu",
                                       "CleanLeagueFolder",
                                       "ClearOriginalTeamDesignationsMenu",
                                       "AssignVLTCourtsMenu",
                                       "AssignVLTLogosMenu",
                                       "EditNarratorTranslationsMenu",
                                       "ReinstallSoundEffectsMenu",
                                       "ReinstallCourtsMenu",
                                       "ReinstallGenericLogosMenu",
                                       "HOSTGAMESESSION",
                                       "JOINGAMESESSION",
                                       "InternetDisconnect",
                                       "FINDIPADDRESS",
                                       "OpenWindowsFirewallPort1452",
                                       "ForwardPort1452Router",
                                       "CreateFictionalPlayersMenu",
                                       "DraftPlayersMenu",
                                       "ENCYCLOPEDIAREPORTS",
                                       "MainCommandEncyclopedia",
                                       "DraftOrderMenu",
                                       "DraftGeneralManagersMenu",
                                       "DraftEligibityRulesMenu",
                                       "CreateNewDraftLeagueMenu",
                                       "CREATEBLANKLEAGUEMENU",
                                       "COPYCURRENTDATABASE",
                                       "DeleteLeagueFolderMenu",
                                       "ImportGamesMenu",
                                       "ExportGamesMenu2",
                                       "ZIPLEAGUEFILES",
                                       "LEAGUEADDRESSBOOK",
                                       "CREATEWEBSITE",
                                       "ImportCoachesMenu",
                                       "ImportTeamColorsEtc",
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
      if (registry.Available(p, e.name)) available.insert(std::string(e.name.value));
    }
  }
  for (CommandName name : ZQMAINMENU::MainCommandOwnNames()) {
    if (registry.Available(p, name)) available.insert(std::string(name.value));
  }
  EXPECT_EQ(available, built);
}

// Name, caption and menu of one entry of the menu bar.
struct Entry {
  std::string name;
  std::string caption;
  std::string parent;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << e.name << " \"" << e.caption << "\" in " << e.parent;
}

// The entries of the menu bar as it shows them: each menu followed by its entries, in order.
void ListEntries(const QList<QAction*>& actions, const std::string& parent, std::vector<Entry>& out) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    out.push_back({a->objectName().toStdString(), a->text().toStdString(), parent});
    if (a->menu() != nullptr) ListEntries(a->menu()->actions(), a->objectName().toStdString(), out);
  }
}

// Every entry of the menu tree, its caption and its menu, in the order of the menus.
TEST(MainMenuEntriesTest, TheMenuBarShowsEveryEntryInOrderWithItsCaption) {
  const std::vector<Entry> expected = {
      {"PLAYGAME", "Play", ""},
      {"EXHIBITIONGAME", "Exhibition Game", "PLAYGAME"},
      {"RESUMEGAMEMENU", "Resume Saved Game", "PLAYGAME"},
      {"ScenarioGameMenu", "Scenario Game", "PLAYGAME"},
      {"PlayoffsMenu", "Playoffs", "PLAYGAME"},
      {"SwtchToPlayoffsMenu", "Switch To Playoffs", "PlayoffsMenu"},
      {"TOURNAMENTGAMEMENU", "Playoff Bracket", "PlayoffsMenu"},
      {"UnscheduledPlayoffGamesMenu", "Unscheduled Playoff Games", "PlayoffsMenu"},
      {"ScheduledPlayoffGamesMenu", "Scheduled Playoff Games", "PlayoffsMenu"},
      {"CreatePlayoffFolderMenu", "Create Playoff Folder", "PlayoffsMenu"},
      {"LEAGUEGAME", "Unscheduled &League Game", "PLAYGAME"},
      {"SCHEDULEDGAME", "Scheduled League Game", "PLAYGAME"},
      {"ORGANIZEMENU", "Organize", ""},
      {"TeamInformationMenu", "Team Information", "ORGANIZEMENU"},
      {"Teams", "Rosters", "ORGANIZEMENU"},
      {"RULES", "Rules", "ORGANIZEMENU"},
      {"SCHEDULEMENU", "Schedule", "ORGANIZEMENU"},
      {"LEAGUETOOLSMENU", "League Tools", "ORGANIZEMENU"},
      {"ERAMENU", "Historical Era Data", "ORGANIZEMENU"},
      {"REALTEAMSTATS", "Real Team Stats", "ORGANIZEMENU"},
      {"PLAYERSEARCHMENU", "Player Search", "ORGANIZEMENU"},
      {"GENERATEDEFAULT", "Generate Default Player Data", "ORGANIZEMENU"},
      {"CreateAllStarFolderMenu", "Create All-Star Folder", "ORGANIZEMENU"},
      {"MODELLEAGUEMENU", "Model League", "ORGANIZEMENU"},
      {"TransactionsAndRosterToolsMenu", "Transactions and Roster Tools", "ORGANIZEMENU"},
      {"ReportsMenu", "Reports", ""},
      {"MainReportsPlayers", "Players", "ReportsMenu"},
      {"ReportPlayersSubMenu_1", "Expanded", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_2", "Basic", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_3", "Per Game", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_4", "Per 48 Minutes", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_5", "High Games", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_6", "Home Games", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_7", "Road Games", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_8", "Shooting", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_9", "Ratings", "MainReportsPlayers"},
      {"ReportPlayersSubMenu_10", "Real vs Replay", "MainReportsPlayers"},
      {"DATABASEMENU", "Database", "MainReportsPlayers"},
      {"LEAGUELEADERS", "Leader Boards", "MainReportsPlayers"},
      {"TopPlayerPerformances", "Top Player Performances", "MainReportsPlayers"},
      {"MainReportsTeams", "Teams", "ReportsMenu"},
      {"TEAMREPORTS", "Team Reports", "MainReportsTeams"},
      {"TEAMCOMPAREMENU", "Team Compare", "MainReportsTeams"},
      {"TeamVsTeamGameLogsMenu", "Team vs Team Game Logs", "MainReportsTeams"},
      {"TopTeamPerformances", "Top Team Performances", "MainReportsTeams"},
      {"MaineReportsGames", "Games", "ReportsMenu"},
      {"GameRecapsMenu", "Game Recaps", "MaineReportsGames"},
      {"GameFilms", "Game Films", "MaineReportsGames"},
      {"PLAYERGAMELOGSMENU", "Box Search - Players", "MaineReportsGames"},
      {"TeamsBoxSearch", "Box Search - Teams", "MaineReportsGames"},
      {"LEAGUEREPORTS", "League", "ReportsMenu"},
      {"STANDINGSMENU", "Standings", "LEAGUEREPORTS"},
      {"POWERRANKINGSMENU", "Power Rankings", "LEAGUEREPORTS"},
      {"TeamVsTeamMenu", "Team vs Team", "LEAGUEREPORTS"},
      {"INJURYMENU", "Injuries", "LEAGUEREPORTS"},
      {"TeamSalaries", "Team Salaries", "LEAGUEREPORTS"},
      {"TopPlayerSaleriesMenu", "Top Player Salaries", "LEAGUEREPORTS"},
      {"AllStarTeamsMenu", "All-Star Teams", "LEAGUEREPORTS"},
      {"MvpAwardMenu", "MVP Award", "LEAGUEREPORTS"},
      {"StandingsByDateMenu", "Standings By Date", "LEAGUEREPORTS"},
      {"HIghlightsMenu", "Highlights", "LEAGUEREPORTS"},
      {"RECORDSMENU", "Records", "ReportsMenu"},
      {"LeagueRecords", "League", "RECORDSMENU"},
      {"INDIVIDUALRECORDSMENU", "Individual", "LeagueRecords"},
      {"TEAMRECORDSMENU", "Team", "LeagueRecords"},
      {"AllTimeRecords", "All-Time", "RECORDSMENU"},
      {"AllTimeRecordsIndividual", "Individual", "AllTimeRecords"},
      {"AllTimeTeamRecords", "Team", "AllTimeRecords"},
      {"ENCYCLOPEDIAREPORTS", "Encyclopedia", "ReportsMenu"},
      {"PlayAnalysisMenu", "Play Analysis", "ReportsMenu"},
      {"QuickLeagueReportMenu", "Quick League Report", "ReportsMenu"},
      {"DraftMainMenu", "Draft", ""},
      {"DraftPlayersMenu", "Draft Players", "DraftMainMenu"},
      {"DraftOrderMenu", "Draft Order", "DraftMainMenu"},
      {"DraftGeneralManagersMenu", "General Managers", "DraftMainMenu"},
      {"DraftEligibityRulesMenu", "Draft Eligibility Rules", "DraftMainMenu"},
      {"INTERNETMENU", "Internet", ""},
      {"HOSTGAMESESSION", "Host Game Session", "INTERNETMENU"},
      {"JOINGAMESESSION", "Join Game Session", "INTERNETMENU"},
      {"InternetDisconnect", "Disconnect", "INTERNETMENU"},
      {"FINDIPADDRESS", "Find My &IP Address", "INTERNETMENU"},
      {"OpenWindowsFirewallPort1452", "Open Windows Firewall Port 1452", "INTERNETMENU"},
      {"ForwardPort1452Router", "Forward Port 1452 - Router", "INTERNETMENU"},
      {"ServiceUpdates", "Service Updates", "INTERNETMENU"},
      {"ShopForBasketballSeasons", "Shop For Ruduvadodu Seasons", "INTERNETMENU"},
      {"VisitVELTRO", "Visit www.veltro.example", "INTERNETMENU"},
      {"LEAGUEADDRESSBOOK", "League Address Book", "INTERNETMENU"},
      {"CREATEWEBSITE", "Create &Website", "INTERNETMENU"},
      {"SetupMenu", "Setup", ""},
      {"SETUP", "Active Season", "SetupMenu"},
      {"GAMEPREFERENCES", "Game Preferences", "SetupMenu"},
      {"INSTALLSEASONFORM", "Install Season", "SetupMenu"},
      {"PlayByPlayMenu", "Play-By-Play", "SetupMenu"},
      {"ImportMenu", "Import", ""},
      {"ImportGamesMenu", "Import Games", "ImportMenu"},
      {"ImportCoachesMenu", "Import Coaches", "ImportMenu"},
      {"ImportTeamColorsEtc", "Import Team Colors, Nicknames, Logos", "ImportMenu"},
      {"ExportMenuMain", "Export", ""},
      {"ExportGamesMenu2", "Export Games", "ExportMenuMain"},
      {"UTILITIESMENU", "Utilities", ""},
      {"ZIPLEAGUEFILES", "Zip League Files", "UTILITIESMENU"},
      {"CREATEBLANKLEAGUEMENU", "Create New League", "UTILITIESMENU"},
      {"CreateNewDraftLeagueMenu", "Create New Draft League", "UTILITIESMENU"},
      {"COPYCURRENTDATABASE", "Copy Current Database", "UTILITIESMENU"},
      {"CleanLeagueFolder", "Clean League Folder", "UTILITIESMENU"},
      {"DeleteLeagueFolderMenu", "Delete League Folder", "UTILITIESMENU"},
      {"ClearOriginalTeamDesignationsMenu", "Clear Player Original Team Abbreviations", "UTILITIESMENU"},
      {"AssignVLTCourtsMenu", "Assign VLT Courts To All Teams", "UTILITIESMENU"},
      {"AssignVLTLogosMenu", "Assign VLT Logos To All Teams", "UTILITIESMENU"},
      {"EditNarratorTranslationsMenu", "Edit Narrator Translations", "UTILITIESMENU"},
      {"CreateFictionalPlayersMenu", "Create Fictional Players", "UTILITIESMENU"},
      {"InstallMenu", "Install", ""},
      {"InstallSeasonMenu", "Season", "InstallMenu"},
      {"ReinstallSoundEffectsMenu", "Reinstall Sound Effects", "InstallMenu"},
      {"ReinstallCourtsMenu", "Reinstall Courts", "InstallMenu"},
      {"ReinstallGenericLogosMenu", "Reinstall Generic Logos", "InstallMenu"},
      {"HelMenu", "Help", ""},
      {"ManualMenu", "Ruduvadodu Manual", "HelMenu"},
      {"StrategyGuideMenu", "Ruduvadodu Strategy Guide", "HelMenu"},
      {"AboutMenu", "About", "HelMenu"},
      {"EXITMENU", "Exit", ""},
  };
  Program p;
  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  std::vector<Entry> shown;
  ListEntries(bar->actions(), "", shown);
  EXPECT_EQ(shown, expected);
}

// An entry or button whose command no area registers is disabled and does not run, whatever enables
// it; the menus stay enabled.
TEST(MainMenuEntriesTest, OnlyRegisteredCommandsAreEnabled) {
  Program p;
  QWidget mainWindow;
  int rules = 0;
  auto* bar = new ui::MainMenuBar(p, &mainWindow, [&rules](ui::CommandRegistry& registry) {
    registry.Register(command::RULES, [&rules](ui::CommandHost&) { ++rules; });
  });
  for (const ZQMAINMENU::MenuEntry& e : ZQMAINMENU::MenuTree()) {
    QAction* action = bar->entry(ui::EntryObjectName(e.name));
    ASSERT_NE(action, nullptr) << e.name.value;
    EXPECT_EQ(action->isEnabled(), e.kind != ZQMAINMENU::MenuKind::Command || e.name == command::RULES)
        << e.name.value;
  }
  EXPECT_FALSE(bar->runCommand(command::ERAMENU));
  EXPECT_FALSE(bar->runCommand(command::PlayoffBracketsCommand));
  EXPECT_FALSE(bar->runCommand(command::MainCommandSeason));
  bar->setEntryEnabled(command::ERAMENU, true);
  EXPECT_FALSE(bar->entry("ERAMENU")->isEnabled());
  EXPECT_FALSE(bar->runCommand(ZQMAINMENU::menu::PLAYGAME));
  EXPECT_EQ(rules, 0);

  bar->entry("RULES")->trigger();
  EXPECT_TRUE(bar->runCommand(command::RULES));
  EXPECT_EQ(rules, 2);
  // Disabled, as the dashboard disables an entry, it does not run; enabled again, it does.
  bar->setEntryEnabled(command::RULES, false);
  EXPECT_FALSE(bar->runCommand(command::RULES));
  bar->setEntryEnabled(command::RULES, true);
  EXPECT_TRUE(bar->runCommand("RULES"));
  EXPECT_EQ(rules, 3);
}

class RegisteredWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  RegisteredWindowsTest() {
    // The program and data folders under the test's folder, the shipped files installed, as a start
    // makes them (the commands' windows write settings and copy packages there); the league stays the
    // fixture's.
    const std::string league = p.folders.LeagueFolder;
    ZQMAINMENU::SetUpFolders(p, base::JoinPath(root.path(), "home"), testsupport::DataDir());
    ZQMAINMENU::InstallShippedData(p);
    p.folders.LeagueFolder = league;
    scripted = static_cast<base::ScriptedPrompts*>(p.prompts.get());
    bar = new ui::MainMenuBar(p, &mainWindow);
    // The window is recorded and closed instead of being worked.
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName().toStdString());
      EXPECT_EQ(window.parentWidget(), &mainWindow) << shown.back();
      window.reject();
    });
    bar->setUrlOpener([](const QUrl&) { return false; });
  }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  base::ScriptedPrompts* scripted = nullptr;
  std::vector<std::string> shown;
};

// Each registered command, run as its entry or button runs it, opens its window over the main window.
// The commands that open no window are tested with what they do.
TEST_F(RegisteredWindowsTest, EachRegisteredCommandOpensItsWindow) {
  struct Case {
    CommandName command;
    const char* window;  // "": the command opens no window
  };
  const Case cases[] = {
      {command::EXHIBITIONGAME, "ZQGameTeams2008"},
      {command::RESUMEGAMEMENU, "ZQRESUMECHOICES"},
      {command::ScenarioGameMenu, "ZQGameTeams2008"},
      {command::TOURNAMENTGAMEMENU, "ZqPlayoffs2011"},
      {command::UnscheduledPlayoffGamesMenu, "ZQGameTeams2008"},
      {command::LEAGUEGAME, "ZQGameTeams2008"},
      {command::SCHEDULEDGAME, "ZQAUTOPLAY"},
      {command::ScheduledPlayoffGamesMenu, "ZQAUTOPLAY"},
      {command::RULES, "ZQRULESFORM"},
      {command::SCHEDULEMENU, "ZQSCHEDULE"},
      {command::LEAGUETOOLSMENU, "ZQLEAGUETOOLS"},
      {command::ERAMENU, "ZQERAFORM"},
      {command::GENERATEDEFAULT, "zqratings"},
      {command::MODELLEAGUEMENU, "ZQMODEL"},
      {command::TransactionsAndRosterToolsMenu, "ZqTransactions"},
      {command::Teams, "ZQTEAMORG"},
      {command::MainCommandRosters, "ZQTEAMORG"},
      {command::TeamInformationMenu, "ZQMODIFYTEAM"},
      {command::REALTEAMSTATS, "ZQREALTEAM"},
      {command::GameRecapsMenu, "ZqGameRecaps"},
      {command::GameFilms, "ZQGameFilmsList"},
      {command::PLAYERGAMELOGSMENU, "ZQPLAYERGAMELOGS"},
      {command::TeamsBoxSearch, "ZqTeamGameLogs"},
      {command::TeamVsTeamGameLogsMenu, "ZqTeamVsTeam"},
      {command::DATABASEMENU, "ZQVIEWDATAPLAYER"},
      {command::MainCommandDatabase, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_1, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_2, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_3, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_4, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_5, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_6, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_7, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_8, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_9, "ZQVIEWDATAPLAYER"},
      {command::ReportPlayersSubMenu_10, "ZQVIEWDATAPLAYER"},
      {command::PLAYERSEARCHMENU, "ZQPLAYERSEARCH"},
      {command::StandingsByDateMenu, "ZqStandingsByDate"},
      {command::TEAMCOMPAREMENU, "ZQLEAGUEREPORTS"},
      {command::MainCommandCompare, "ZQLEAGUEREPORTS"},
      {command::PlayAnalysisMenu, "ZqPlayAnalysis"},
      {command::LEAGUELEADERS, "ZQLeaders2010"},
      {command::SETUP, "ZQSETUPFORM"},
      {command::GAMEPREFERENCES, "ZQGAMEsetup"},
      {command::MainCommandSetup, "ZQGAMEsetup"},
      {command::INSTALLSEASONFORM, "ZQINSTALLFORM"},
      {command::PlayByPlayMenu, "ZQDESCRIPS"},
      {command::CREATEBLANKLEAGUEMENU, "ZQCREATEBLANKLEAGUE"},
      {command::COPYCURRENTDATABASE, "ZQCOPYDATABASE"},
      {command::DeleteLeagueFolderMenu, "ZqDeleteLeagueFolders"},
      {command::ExportGamesMenu2, "ZQEXPORTGAMES"},
      {command::ImportGamesMenu, "ZQIMPORTGAMES"},
      {command::ZIPLEAGUEFILES, "ZQZIPLEAGUEFILES"},
      {command::LEAGUEADDRESSBOOK, "ZQADDRESSBOOK"},
      {command::EditNarratorTranslationsMenu, "ZqTranslationEditor"},
      {command::CreateFictionalPlayersMenu, "ZqCreateFictionalPlayer"},
      {command::DraftPlayersMenu, "ZQDRAFTFORM"},
      {command::ENCYCLOPEDIAREPORTS, "ZQENCYCLOPEDIA"},
      {command::MainCommandEncyclopedia, "ZQENCYCLOPEDIA"},
      {command::CREATEWEBSITE, "ZQCREATEWEBSITE"},
      {command::DraftOrderMenu, "ZQDRAFTORDER"},
      {command::DraftGeneralManagersMenu, "ZQDRAFTGENERALMANAGERS"},
      {command::DraftEligibityRulesMenu, "ZqDraftEligibility"},
      {command::CreateNewDraftLeagueMenu, "ZqCreateNewDraftLeague"},
      {command::InstallSeasonMenu, "ZQINSTALLFORM"},
      {command::ImportCoachesMenu, "ZQIMPORTCOACHES"},
      {command::ImportTeamColorsEtc, "ZqImportTeamColorsNicknamesLogos"},
      {command::ImportPlayerBioCommand, "ZqImportPlayerBioData"},
      {command::MakersToolsCommand, "ZqMakersToolForm"},
      {command::AboutMenu, "ZqAbout"},
      {command::PlayoffBracketsCommand, "ZqPlayoffs2011"},
      {command::MainCommandSeason, "ZQSETUPFORM"},
      {command::TEAMREPORTS, "ZQTEAMREPORTS"},
      {command::MainCommandTeamReports, "ZQTEAMREPORTS"},
      // Switching the season mode and making folders (exchange's tests), the maintenance and package
      // commands (exchange's tests), the head-to-head windows, shown not modally (exchange's window tests),
      // the internet, help and exit commands (the menu bar's tests).
      {command::SwtchToPlayoffsMenu, ""},
      {command::CreatePlayoffFolderMenu, ""},
      {command::CreateAllStarFolderMenu, ""},
      {command::CleanLeagueFolder, ""},
      {command::ClearOriginalTeamDesignationsMenu, ""},
      {command::AssignVLTCourtsMenu, ""},
      {command::AssignVLTLogosMenu, ""},
      {command::ReinstallSoundEffectsMenu, ""},
      {command::ReinstallCourtsMenu, ""},
      {command::ReinstallGenericLogosMenu, ""},
      {command::HOSTGAMESESSION, ""},
      {command::JOINGAMESESSION, ""},
      {command::InternetDisconnect, ""},
      {command::FINDIPADDRESS, ""},
      {command::OpenWindowsFirewallPort1452, ""},
      {command::ForwardPort1452Router, ""},
      {command::ServiceUpdates, ""},
      {command::ShopForBasketballSeasons, ""},
      {command::VisitVELTRO, ""},
      {command::ManualMenu, ""},
      {command::StrategyGuideMenu, ""},
      {command::EXITMENU, ""},
      // The league reports, which write and show their report files (the reports' tests).
      {command::STANDINGSMENU, ""},
      {command::POWERRANKINGSMENU, ""},
      {command::TeamVsTeamMenu, ""},
      {command::INJURYMENU, ""},
      {command::TeamSalaries, ""},
      {command::TopPlayerSaleriesMenu, ""},
      {command::AllStarTeamsMenu, ""},
      {command::MvpAwardMenu, ""},
      {command::HIghlightsMenu, ""},
      {command::INDIVIDUALRECORDSMENU, ""},
      {command::TEAMRECORDSMENU, ""},
      {command::AllTimeRecordsIndividual, ""},
      {command::AllTimeTeamRecords, ""},
      {command::QuickLeagueReportMenu, ""},
      {command::TopPlayerPerformances, ""},
      {command::TopTeamPerformances, ""},
      {command::MainCommandStandings, ""},
      // The maker's calibration report, written and shown the same way (the tools' tests).
      {command::Command1, ""},
  };
  // The table covers every registered command.
  ui::CommandRegistry registry;
  ui::RegisterAllCommands(registry);
  std::set<std::string> registered;
  for (const auto* table : {&ZQMAINMENU::MenuTree(), &ZQMAINMENU::WindowButtonCommands()}) {
    for (const ZQMAINMENU::MenuEntry& e : *table) {
      if (registry.Registered(e.name)) registered.insert(std::string(e.name.value));
    }
  }
  for (CommandName name : ZQMAINMENU::MainCommandOwnNames()) {
    if (registry.Registered(name)) registered.insert(std::string(name.value));
  }
  std::set<std::string> listed;
  for (const Case& c : cases) listed.insert(std::string(c.command.value));
  EXPECT_EQ(listed, registered);

  // The maker's commands run where the maker's folders exist.
  p.folders.MakerFolder = root.path();
  p.folders.MakerToolsFolder = root.path();
  for (const Case& c : cases) {
    if (*c.window == '\0') continue;
    shown.clear();
    scripted->yesNo = {true};  // the era editor asks first
    EXPECT_TRUE(bar->runCommand(c.command)) << c.command.value;
    ASSERT_FALSE(shown.empty()) << c.command.value;
    EXPECT_EQ(shown.front(), c.window) << c.command.value;
  }
}

// The two schedule commands open the auto-play window on the games of the season or of the playoffs.
TEST_F(RegisteredWindowsTest, TheScheduleCommandsPlayTheSeasonOrThePlayoffs) {
  bool playoffsWhenShown = false;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    shown.push_back(window.objectName().toStdString());
    playoffsWhenShown = p.session.flags.PlayoffMode;
  });
  ASSERT_TRUE(bar->runCommand(command::ScheduledPlayoffGamesMenu));
  EXPECT_TRUE(playoffsWhenShown);
  ASSERT_TRUE(bar->runCommand(command::SCHEDULEDGAME));
  EXPECT_FALSE(playoffsWhenShown);
  EXPECT_EQ(shown, (std::vector<std::string>{"ZQAUTOPLAY", "ZQAUTOPLAY"}));
}

// The windows a command keeps belong to its menu bar: two main windows keep two.
TEST_F(RegisteredWindowsTest, TwoMainWindowsKeepTheirOwnWindows) {
  QWidget otherWindow;
  auto* other = new ui::MainMenuBar(p, &otherWindow);
  std::vector<QDialog*> windows;
  const ui::ModalRunner record = [&windows](QDialog& window, const std::function<void()>&) {
    windows.push_back(&window);
  };
  bar->setModalRunner(record);
  other->setModalRunner(record);
  for (ui::MainMenuBar* menu : {bar, other, bar, other}) ASSERT_TRUE(menu->runCommand(command::RULES));
  ASSERT_EQ(windows.size(), 4u);
  EXPECT_EQ(windows[0], windows[2]);
  EXPECT_EQ(windows[1], windows[3]);
  EXPECT_NE(windows[0], windows[1]);
  EXPECT_EQ(windows[0]->parentWidget(), &mainWindow);
  EXPECT_EQ(windows[1]->parentWidget(), &otherWindow);
}

}  // namespace command_registry_test
