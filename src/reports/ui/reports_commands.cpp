#include "reports/ui/reports_commands.h"

#include <exception>
#include <functional>

#include "base/record_file.h"
#include "program/program.h"
#include "reports/league/leader_boards_load.h"
#include "reports/league/menu_reports.h"
#include "reports/league/power_rankings.h"
#include "reports/league/standings.h"
#include "reports/ui/zqleaders2010.h"
#include "reports/ui/zqleaguereports.h"
#include "reports/ui/zqteamreports.h"
#include "shell/ui/command_registry.h"
#include "storage/team_file.h"

namespace ui {

namespace {

// A report's handler: its failure (a league file that cannot be read or the report file written) is
// told to the user under the report's name.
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

}  // namespace

// The league reports: the league reports window (Team Compare and the row's Compare), the standings and
// power rankings, the Reports menu's league, record, performance and quick reports, the leader boards
// and the team reports window. The player reports and the database are not built yet.
void RegisterReportsCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  const KeptWindow<ZQLEAGUEREPORTS> leagueReports;
  const auto compare = [leagueReports](CommandHost& host) {
    try {
      ZQLOAD::LoadAllTeams(host.program());
    } catch (const std::exception& e) {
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
                                                         p.session.flags.GameInProgress = false;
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
  // label and qualification, the leaders window shown over them, the player table emptied after.
  registry.Register(command::LEAGUELEADERS, [](CommandHost& host) {
    Program& p = host.program();
    host.setHourglass(true);
    try {
      ::ZQMAINMENU::PrepareLeaderBoards(p);
    } catch (const base::FileError& e) {
      host.setHourglass(false);
      p.prompts->Message(std::string("The league's players could not be read: ") + e.what(), "Leader Boards");
      return;
    }
    host.setHourglass(false);
    {
      ZQLeaders2010 window(p, p.leaderBoards, host.owner());
      host.runModal(window, [&window] { window.ShowModal(); });
    }
    ::ZQMAINMENU::EndLeaderBoards(p);
    host.refreshNews();
  });

  // The team reports window is made once and hidden by its "&Ok", so that its choices and last display
  // survive until it is shown again; the menu entry and the row's "Stats", "Team Stats" or "Team
  // Reports" button open it, activated afresh. Its roster list's player card stays closed until the
  // player card window is there to open.
  const KeptWindow<ZQTEAMREPORTS> teamReports;
  const auto showTeamReports = [teamReports](CommandHost& host) {
    host.program().shell.TeamReportsSkipActivate = 0;
    ZQTEAMREPORTS& form = teamReports.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    host.paintNews();
  };
  registry.Register(command::TEAMREPORTS, showTeamReports);
  registry.Register(command::MainCommandTeamReports, showTeamReports);
}

}  // namespace ui
