#include "reports/ui/reports_commands.h"

#include <QComboBox>
#include <exception>
#include <functional>
#include <utility>

#include "base/record_file.h"
#include "cards/ui/zqcsv.h"
#include "cards/ui/zqplayercard.h"
#include "dashboard/season_aggregates.h"
#include "engine/setup/game_kind.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "reports/league/leader_boards_load.h"
#include "reports/league/menu_reports.h"
#include "reports/league/power_rankings.h"
#include "reports/league/standings.h"
#include "reports/ui/database_windows.h"
#include "reports/ui/game_log_windows.h"
#include "reports/ui/zqleaders2010.h"
#include "reports/ui/zqleaguereports.h"
#include "reports/ui/zqteamreports.h"
#include "shell/database_corrections.h"
#include "shell/ui/command_registry.h"
#include "storage/records/player_record.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ui {

namespace {

// A report's handler: its failure (a league file that cannot be read or the report file written) is
// told to the user under the report's name. Kept (a): the failure would end the program.
CommandRegistry::Handler LeagueReport(const char* title, std::function<void(Program&)> report,
                                      bool hourglass = false) {
  return [title, report = std::move(report), hourglass](CommandHost& host) {
    if (hourglass) host.setHourglass(true);
    try {
      report(host.program());
    } catch (const std::exception& e) {
      host.program().prompts->Message(e.what(), title);
    }
    if (hourglass) host.setHourglass(false);
  };
}

// The database viewer over the league's whole player table. The window keeps the statistics the user
// last chose; only a player report selects the line the dashboard uses. The Database menu entry asks the
// dashboard for a refresh first and corrects the table.
enum class DatabaseOpening { Row, Menu, PlayerReport };

void ShowDatabase(CommandHost& host, ZQVIEWDATAPLAYER& form, DatabaseOpening opening) {
  Program& p = host.program();
  if (opening == DatabaseOpening::Menu) dashboard::RequestRefresh(p);
  ZQLOAD::LoadAllTeams(p);
  host.setHourglass(true);
  ::ZQMAINMENU::LoadPlayerTable(p);
  if (opening == DatabaseOpening::Menu) {
    ::ZQMAINMENU::CorrectDatabaseRebounding(p, ::ZQMAINMENU::DatabaseReboundingNames());
  }
  host.setHourglass(false);
  if (opening == DatabaseOpening::PlayerReport) {
    form.Zlist->setCurrentIndex(p.dashboard.DashboardStatSet == kReplaySet ? 1 : 0);
  }
  form.SetPlayerCard([](Program& q, QWidget* owner) { ShowSinglePlayerCard(q, owner); });
  // "CSV" copies the shown grid into the save-as-CSV window.
  form.SetCsvWindow([&form, runModal = host.modalRunner()](Program& q, QWidget* owner) {
    ShowGridCsvWindow(q, owner, runModal, *form.DATAgrid);
  });
  host.runModal(form, [&form] { form.ShowModal(); });
}

}  // namespace

// The league reports: the league reports window (Team Compare and the row's Compare), the standings and
// power rankings, the Reports menu's league, record, performance and quick reports, the leader boards,
// the team reports window, the game logs, the player database and its reports, and the player search.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  const KeptWindow<ZQLEAGUEREPORTS> leagueReports;
  const auto compare = [leagueReports](CommandHost& host) {
    try {
      ZQLOAD::LoadAllTeams(host.program());
    } catch (const std::exception& e) {
      // Kept (a): a team file that cannot be read would end the program.
      host.program().prompts->Message(e.what(), "Team Compare");
      return;
    }
    ZQLEAGUEREPORTS& form = leagueReports.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  };
  registry.Register(command::TEAMCOMPAREMENU, compare);
  registry.Register(command::MainCommandCompare, compare);

  registry.Register(command::MainCommandStandings, LeagueReport(
                                                       "Standings",
                                                       [](Program& p) {
                                                         setup::ClearGameInProgress(p);
                                                         ::ZQLEAGUEREPORTS::DisplayStandings(p);
                                                       },
                                                       true));
  registry.Register(command::STANDINGSMENU,
                    LeagueReport("Standings", [](Program& p) { ::ZQLEAGUEREPORTS::DisplayStandings(p); }));
  registry.Register(
      command::POWERRANKINGSMENU,
      LeagueReport(
          "Power Rankings", [](Program& p) { ::ZQLEAGUEREPORTS::DisplayPowerRankings(p); }, true));

  registry.Register(command::TeamVsTeamMenu, LeagueReport("Team vs Team", ::ZQMAINMENU::TeamVsTeam));
  registry.Register(command::INJURYMENU, LeagueReport("Injuries", ::ZQMAINMENU::InjuryReport));
  registry.Register(command::TeamSalaries, LeagueReport("Team Salaries", ::ZQMAINMENU::TeamSalaries));
  registry.Register(command::TopPlayerSaleriesMenu,
                    LeagueReport("Top Player Salaries", ::ZQMAINMENU::TopPlayerSalaries, true));
  registry.Register(command::AllStarTeamsMenu,
                    LeagueReport("All-Star Teams", ::ZQMAINMENU::AllStarTeamsReport));
  registry.Register(command::MvpAwardMenu, LeagueReport("MVP Award", ::ZQMAINMENU::MvpAwardReport));
  registry.Register(command::HIghlightsMenu, LeagueReport("Highlights", ::ZQMAINMENU::Highlights));

  registry.Register(command::INDIVIDUALRECORDSMENU,
                    LeagueReport("Records", [](Program& p) { ::ZQMAINMENU::LeagueRecordsReport(p, false); }));
  registry.Register(command::TEAMRECORDSMENU,
                    LeagueReport("Records", [](Program& p) { ::ZQMAINMENU::LeagueRecordsReport(p, true); }));
  registry.Register(command::AllTimeRecordsIndividual, LeagueReport("Records", [](Program& p) {
                      ::ZQMAINMENU::AllTimeRecordsReport(p, false);
                    }));
  registry.Register(command::AllTimeTeamRecords,
                    LeagueReport("Records", [](Program& p) { ::ZQMAINMENU::AllTimeRecordsReport(p, true); }));

  registry.Register(command::TopTeamPerformances,
                    LeagueReport("Top Team Performances", ::ZQMAINMENU::TopPerformancesTeam));
  registry.Register(command::TopPlayerPerformances,
                    LeagueReport("Top Player Performances", ::ZQMAINMENU::TopPerformancesPlayer));
  registry.Register(command::QuickLeagueReportMenu,
                    LeagueReport("Quick League Report", ::ZQMAINMENU::QuickLeagueReport, true));

  // "Leader Boards" (and the command row's "Leaders"): every player of the league loaded with his
  // label and qualification, the leaders window shown over them, the player table emptied after. Its
  // "Exit " hides the window, which keeps its ticked boxes, tab and lists for the next showing; its close
  // box unloads it.
  registry.Register(command::LEAGUELEADERS, [leaders = KeptWindow<ZQLeaders2010>()](CommandHost& host) {
    Program& p = host.program();
    host.setHourglass(true);
    try {
      ::ZQMAINMENU::PrepareLeaderBoards(p);
    } catch (const base::FileError& e) {
      host.setHourglass(false);
      p.prompts->Message(std::string("The league's players could not be read: ") + e.what(), "Leader Boards");
      return;
    }
    {
      ZQLeaders2010& window = leaders.Get(host, p.leaderBoards);
      host.runModal(window, [&window] { window.ShowModal(); });
      if (window.Closed()) leaders.Discard();
    }
    ::ZQMAINMENU::EndLeaderBoards(p);
    host.setHourglass(false);  // the main window's busy pointer lasts until the leader boards close
    host.refreshNews();
  });

  // The team reports window is made once and hidden by its "&Ok", so that its choices and last display
  // survive until it is shown again; the menu entry and the row's "Stats", "Team Stats" or "Team
  // Reports" button open it, activated afresh. Its roster list opens the player card.
  const KeptWindow<ZQTEAMREPORTS> teamReports;
  const auto showTeamReports = [teamReports](CommandHost& host) {
    host.program().teamReports.TeamReportsSkipActivate = 0;
    ZQTEAMREPORTS& form = teamReports.Get(host);
    form.ShowPlayerCard = [](Program& q, QWidget* owner) { ShowPlayerCard(q, owner); };
    host.runModal(form, [&form] { form.ShowModal(); });
    host.paintNews();
  };
  registry.Register(command::TEAMREPORTS, showTeamReports);
  registry.Register(command::MainCommandTeamReports, showTeamReports);

  // The game-log, database and player search windows are made once and kept, so that a later showing
  // finds its lists and boxes as they were left.
  const KeptWindow<ZQVIEWDATAPLAYER> database;
  registry.Register(command::DATABASEMENU, [database](CommandHost& host) {
    ShowDatabase(host, database.Get(host), DatabaseOpening::Menu);
  });
  registry.Register(command::MainCommandDatabase, [database](CommandHost& host) {
    ShowDatabase(host, database.Get(host), DatabaseOpening::Row);
  });
  // The player reports: the database in the layout of each one's report type.
  const std::pair<::ZQMAINMENU::CommandName, int> playerReports[] = {
      {command::ReportPlayersSubMenu_1, 1},  {command::ReportPlayersSubMenu_2, 2},
      {command::ReportPlayersSubMenu_3, 3},  {command::ReportPlayersSubMenu_4, 4},
      {command::ReportPlayersSubMenu_5, 7},  {command::ReportPlayersSubMenu_6, 5},
      {command::ReportPlayersSubMenu_7, 6},  {command::ReportPlayersSubMenu_8, 8},
      {command::ReportPlayersSubMenu_9, 10}, {command::ReportPlayersSubMenu_10, 11}};
  for (const auto& [name, type] : playerReports) {
    registry.Register(name, [database, type = type](CommandHost& host) {
      host.program().settings.QXsetup.PlayerViewLayout = static_cast<std::uint8_t>(type);
      ZQLOAD::SaveSetup(host.program());
      ShowDatabase(host, database.Get(host), DatabaseOpening::PlayerReport);
    });
  }
  registry.Register(command::PLAYERSEARCHMENU, [search = KeptWindow<ZQPLAYERSEARCH>()](CommandHost& host) {
    ZQPLAYERSEARCH& form = search.Get(host);
    form.SetPlayerCard([](Program& q, QWidget* owner) { ShowSinglePlayerCard(q, owner); });
    host.runModal(form, [&form] { form.ShowModal(); });
    form.unsetCursor();
  });

  registry.Register(command::PLAYERGAMELOGSMENU, [logs = KeptWindow<ZQPLAYERGAMELOGS>()](CommandHost& host) {
    ::ZQMAINMENU::LoadPlayerTable(host.program());
    ZQPLAYERGAMELOGS& form = logs.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::TeamsBoxSearch, [logs = KeptWindow<ZqTeamGameLogs>()](CommandHost& host) {
    ZQLOAD::LoadAllTeams(host.program());
    ZqTeamGameLogs& form = logs.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
  });
  registry.Register(command::TeamVsTeamGameLogsMenu, [logs = KeptWindow<ZqTeamVsTeam>()](CommandHost& host) {
    ZqTeamVsTeam& form = logs.Get(host);
    form.ClearGrids();
    host.runModal(form, [&form] { form.ShowModal(); });
  });
}

}  // namespace ui
