// The names of the main window's commands and menus, each declared once: the menu tree, the areas that
// register the commands and the code that runs a command by name all use these values. A name is the
// control name of its menu entry or button, which is also the object name of that entry or button.
#pragma once

#include <string_view>

namespace ZQMAINMENU {

struct CommandName {
  std::string_view value;

  constexpr bool empty() const { return value.empty(); }
  friend constexpr bool operator==(CommandName, CommandName) = default;
};

// The menus of the menu bar and their submenus (they have no command of their own).
namespace menu {
inline constexpr CommandName PLAYGAME{"PLAYGAME"};
inline constexpr CommandName PlayoffsMenu{"PlayoffsMenu"};
inline constexpr CommandName ORGANIZEMENU{"ORGANIZEMENU"};
inline constexpr CommandName ReportsMenu{"ReportsMenu"};
inline constexpr CommandName MainReportsPlayers{"MainReportsPlayers"};
inline constexpr CommandName MainReportsTeams{"MainReportsTeams"};
inline constexpr CommandName MaineReportsGames{"MaineReportsGames"};
inline constexpr CommandName LEAGUEREPORTS{"LEAGUEREPORTS"};
inline constexpr CommandName RECORDSMENU{"RECORDSMENU"};
inline constexpr CommandName LeagueRecords{"LeagueRecords"};
inline constexpr CommandName AllTimeRecords{"AllTimeRecords"};
inline constexpr CommandName DraftMainMenu{"DraftMainMenu"};
inline constexpr CommandName INTERNETMENU{"INTERNETMENU"};
inline constexpr CommandName SetupMenu{"SetupMenu"};
inline constexpr CommandName ImportMenu{"ImportMenu"};
inline constexpr CommandName ExportMenuMain{"ExportMenuMain"};
inline constexpr CommandName UTILITIESMENU{"UTILITIESMENU"};
inline constexpr CommandName InstallMenu{"InstallMenu"};
inline constexpr CommandName HelMenu{"HelMenu"};
}  // namespace menu

namespace command {
// Play
inline constexpr CommandName EXHIBITIONGAME{"EXHIBITIONGAME"};
inline constexpr CommandName RESUMEGAMEMENU{"RESUMEGAMEMENU"};
inline constexpr CommandName ScenarioGameMenu{"ScenarioGameMenu"};
inline constexpr CommandName SwtchToPlayoffsMenu{"SwtchToPlayoffsMenu"};
inline constexpr CommandName TOURNAMENTGAMEMENU{"TOURNAMENTGAMEMENU"};
inline constexpr CommandName UnscheduledPlayoffGamesMenu{"UnscheduledPlayoffGamesMenu"};
inline constexpr CommandName ScheduledPlayoffGamesMenu{"ScheduledPlayoffGamesMenu"};
inline constexpr CommandName CreatePlayoffFolderMenu{"CreatePlayoffFolderMenu"};
inline constexpr CommandName LEAGUEGAME{"LEAGUEGAME"};
inline constexpr CommandName SCHEDULEDGAME{"SCHEDULEDGAME"};
// Organize
inline constexpr CommandName TeamInformationMenu{"TeamInformationMenu"};
inline constexpr CommandName Teams{"Teams"};
inline constexpr CommandName RULES{"RULES"};
inline constexpr CommandName SCHEDULEMENU{"SCHEDULEMENU"};
inline constexpr CommandName LEAGUETOOLSMENU{"LEAGUETOOLSMENU"};
inline constexpr CommandName ERAMENU{"ERAMENU"};
inline constexpr CommandName REALTEAMSTATS{"REALTEAMSTATS"};
inline constexpr CommandName PLAYERSEARCHMENU{"PLAYERSEARCHMENU"};
inline constexpr CommandName GENERATEDEFAULT{"GENERATEDEFAULT"};
inline constexpr CommandName CreateAllStarFolderMenu{"CreateAllStarFolderMenu"};
inline constexpr CommandName MODELLEAGUEMENU{"MODELLEAGUEMENU"};
inline constexpr CommandName TransactionsAndRosterToolsMenu{"TransactionsAndRosterToolsMenu"};
// Reports: the player reports are the elements 1 to 10 of ReportPlayersSubMenu.
inline constexpr CommandName ReportPlayersSubMenu_1{"ReportPlayersSubMenu_1"};
inline constexpr CommandName ReportPlayersSubMenu_2{"ReportPlayersSubMenu_2"};
inline constexpr CommandName ReportPlayersSubMenu_3{"ReportPlayersSubMenu_3"};
inline constexpr CommandName ReportPlayersSubMenu_4{"ReportPlayersSubMenu_4"};
inline constexpr CommandName ReportPlayersSubMenu_5{"ReportPlayersSubMenu_5"};
inline constexpr CommandName ReportPlayersSubMenu_6{"ReportPlayersSubMenu_6"};
inline constexpr CommandName ReportPlayersSubMenu_7{"ReportPlayersSubMenu_7"};
inline constexpr CommandName ReportPlayersSubMenu_8{"ReportPlayersSubMenu_8"};
inline constexpr CommandName ReportPlayersSubMenu_9{"ReportPlayersSubMenu_9"};
inline constexpr CommandName ReportPlayersSubMenu_10{"ReportPlayersSubMenu_10"};
inline constexpr CommandName DATABASEMENU{"DATABASEMENU"};
inline constexpr CommandName LEAGUELEADERS{"LEAGUELEADERS"};
inline constexpr CommandName TopPlayerPerformances{"TopPlayerPerformances"};
inline constexpr CommandName TEAMREPORTS{"TEAMREPORTS"};
inline constexpr CommandName TEAMCOMPAREMENU{"TEAMCOMPAREMENU"};
inline constexpr CommandName TeamVsTeamGameLogsMenu{"TeamVsTeamGameLogsMenu"};
inline constexpr CommandName TopTeamPerformances{"TopTeamPerformances"};
inline constexpr CommandName GameRecapsMenu{"GameRecapsMenu"};
inline constexpr CommandName GameFilms{"GameFilms"};
inline constexpr CommandName PLAYERGAMELOGSMENU{"PLAYERGAMELOGSMENU"};
inline constexpr CommandName TeamsBoxSearch{"TeamsBoxSearch"};
inline constexpr CommandName STANDINGSMENU{"STANDINGSMENU"};
inline constexpr CommandName POWERRANKINGSMENU{"POWERRANKINGSMENU"};
inline constexpr CommandName TeamVsTeamMenu{"TeamVsTeamMenu"};
inline constexpr CommandName INJURYMENU{"INJURYMENU"};
inline constexpr CommandName TeamSalaries{"TeamSalaries"};
inline constexpr CommandName TopPlayerSaleriesMenu{"TopPlayerSaleriesMenu"};
inline constexpr CommandName AllStarTeamsMenu{"AllStarTeamsMenu"};
inline constexpr CommandName MvpAwardMenu{"MvpAwardMenu"};
inline constexpr CommandName StandingsByDateMenu{"StandingsByDateMenu"};
inline constexpr CommandName HIghlightsMenu{"HIghlightsMenu"};
inline constexpr CommandName INDIVIDUALRECORDSMENU{"INDIVIDUALRECORDSMENU"};
inline constexpr CommandName TEAMRECORDSMENU{"TEAMRECORDSMENU"};
inline constexpr CommandName AllTimeRecordsIndividual{"AllTimeRecordsIndividual"};
inline constexpr CommandName AllTimeTeamRecords{"AllTimeTeamRecords"};
inline constexpr CommandName ENCYCLOPEDIAREPORTS{"ENCYCLOPEDIAREPORTS"};
inline constexpr CommandName PlayAnalysisMenu{"PlayAnalysisMenu"};
inline constexpr CommandName QuickLeagueReportMenu{"QuickLeagueReportMenu"};
// Draft
inline constexpr CommandName DraftPlayersMenu{"DraftPlayersMenu"};
inline constexpr CommandName DraftOrderMenu{"DraftOrderMenu"};
inline constexpr CommandName DraftGeneralManagersMenu{"DraftGeneralManagersMenu"};
inline constexpr CommandName DraftEligibityRulesMenu{"DraftEligibityRulesMenu"};
// Internet
inline constexpr CommandName HOSTGAMESESSION{"HOSTGAMESESSION"};
inline constexpr CommandName JOINGAMESESSION{"JOINGAMESESSION"};
inline constexpr CommandName InternetDisconnect{"InternetDisconnect"};
inline constexpr CommandName FINDIPADDRESS{"FINDIPADDRESS"};
inline constexpr CommandName OpenWindowsFirewallPort1452{"OpenWindowsFirewallPort1452"};
inline constexpr CommandName ForwardPort1452Router{"ForwardPort1452Router"};
inline constexpr CommandName ServiceUpdates{"ServiceUpdates"};
inline constexpr CommandName ShopForBasketballSeasons{"ShopForBasketballSeasons"};
inline constexpr CommandName VisitVELTRO{"VisitVELTRO"};
inline constexpr CommandName LEAGUEADDRESSBOOK{"LEAGUEADDRESSBOOK"};
inline constexpr CommandName CREATEWEBSITE{"CREATEWEBSITE"};
// Setup
inline constexpr CommandName SETUP{"SETUP"};
inline constexpr CommandName GAMEPREFERENCES{"GAMEPREFERENCES"};
inline constexpr CommandName INSTALLSEASONFORM{"INSTALLSEASONFORM"};
inline constexpr CommandName PlayByPlayMenu{"PlayByPlayMenu"};
// Import and Export
inline constexpr CommandName ImportGamesMenu{"ImportGamesMenu"};
inline constexpr CommandName ImportCoachesMenu{"ImportCoachesMenu"};
inline constexpr CommandName ImportTeamColorsEtc{"ImportTeamColorsEtc"};
inline constexpr CommandName ExportGamesMenu2{"ExportGamesMenu2"};
// Utilities
inline constexpr CommandName ZIPLEAGUEFILES{"ZIPLEAGUEFILES"};
inline constexpr CommandName CREATEBLANKLEAGUEMENU{"CREATEBLANKLEAGUEMENU"};
inline constexpr CommandName CreateNewDraftLeagueMenu{"CreateNewDraftLeagueMenu"};
inline constexpr CommandName COPYCURRENTDATABASE{"COPYCURRENTDATABASE"};
inline constexpr CommandName CleanLeagueFolder{"CleanLeagueFolder"};
inline constexpr CommandName DeleteLeagueFolderMenu{"DeleteLeagueFolderMenu"};
inline constexpr CommandName ClearOriginalTeamDesignationsMenu{"ClearOriginalTeamDesignationsMenu"};
inline constexpr CommandName AssignVLTCourtsMenu{"AssignVLTCourtsMenu"};
inline constexpr CommandName AssignVLTLogosMenu{"AssignVLTLogosMenu"};
inline constexpr CommandName EditNarratorTranslationsMenu{"EditNarratorTranslationsMenu"};
inline constexpr CommandName CreateFictionalPlayersMenu{"CreateFictionalPlayersMenu"};
// Install
inline constexpr CommandName InstallSeasonMenu{"InstallSeasonMenu"};
inline constexpr CommandName ReinstallSoundEffectsMenu{"ReinstallSoundEffectsMenu"};
inline constexpr CommandName ReinstallCourtsMenu{"ReinstallCourtsMenu"};
inline constexpr CommandName ReinstallGenericLogosMenu{"ReinstallGenericLogosMenu"};
// Help
inline constexpr CommandName ManualMenu{"ManualMenu"};
inline constexpr CommandName StrategyGuideMenu{"StrategyGuideMenu"};
inline constexpr CommandName AboutMenu{"AboutMenu"};
// Exit, a command of the menu bar itself.
inline constexpr CommandName EXITMENU{"EXITMENU"};

// The main window's buttons that run commands: the playoff brackets, and the maker's buttons kept off
// screen.
inline constexpr CommandName PlayoffBracketsCommand{"PlayoffBracketsCommand"};
inline constexpr CommandName ImportPlayerBioCommand{"ImportPlayerBioCommand"};
inline constexpr CommandName MakersToolsCommand{"MakersToolsCommand"};
inline constexpr CommandName Command1{"Command1"};  // the maker's calibration report, "&L Test"

// The command row's buttons that do not simply run a menu entry: each carries steps of its own.
inline constexpr CommandName MainCommandRosters{"MainCommandRosters"};
inline constexpr CommandName MainCommandStandings{"MainCommandStandings"};
inline constexpr CommandName MainCommandCompare{"MainCommandCompare"};
inline constexpr CommandName MainCommandTeamReports{"MainCommandTeamReports"};
inline constexpr CommandName MainCommandDatabase{"MainCommandDatabase"};
inline constexpr CommandName MainCommandEncyclopedia{"MainCommandEncyclopedia"};
inline constexpr CommandName MainCommandSetup{"MainCommandSetup"};
inline constexpr CommandName MainCommandSeason{"MainCommandSeason"};
}  // namespace command

// True when `name` is a command of the menu tree, of the main window's buttons or of the command row
// (not a menu): the names the areas may register.
bool IsCommandName(std::string_view name);

}  // namespace ZQMAINMENU
