#include "league/ui/league_commands.h"

#include <exception>
#include <utility>

#include "engine/setup/game_kind.h"
#include "exchange/ui/import_openers.h"
#include "exchange/ui/zqimportplayer.h"
#include "gamescreen/setup/play_menu.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "league/autoplay/ui/zqstandingsbydate.h"
#include "league/draft/ui/draft_commands.h"
#include "league/fiction/create_request.h"
#include "league/player_editing/ui/grid_editor_window.h"
#include "league/player_editing/ui/player_editing_windows.h"
#include "league/player_editing/ui/zqmodifyplayer.h"
#include "league/schedule/schedule_menu.h"
#include "league/schedule/ui/zqcomputerschedule.h"
#include "league/schedule/ui/zqimportcsvschedule.h"
#include "league/schedule/ui/zqschedule.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "league/ui/zqleaguetools.h"
#include "league/ui/zqmodifyteam.h"
#include "league/ui/zqplayoffs.h"
#include "league/ui/zqratings.h"
#include "league/ui/zqteamorg.h"
#include "league/ui/zqtransactions.h"
#include "platform/kept_child.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/ui/command_registry.h"
#include "storage/team_file.h"
#include "teams/team_left.h"

namespace ui {

namespace {

// The schedule editor is made anew for each showing and reads the schedule from its file. With games
// played the user is warned first; after the editor the dashboard's aggregates are recomputed, and the
// dashboard is not repainted. The generator and import windows are made once, as children of the main
// window, and hidden, not destroyed, when they close: a later showing finds the choices of the last.
void ShowScheduleEditor(CommandHost& host, const KeptWindow<ZQCOMPUTERSCHEDULE>& generator,
                        const KeptWindow<ZqImportCSVSchedule>& importer) {
  if (!::ZQMAINMENU::ScheduleMenuMayOpen(host.program())) return;
  dashboard::RequestRefresh(host.program());
  ZQSCHEDULE form(host.program(), host.owner());
  form.setGeneratorWindow([&host, &generator](Program& p, QWidget*) {
    p.fiction.NewLeagueBatch = false;  // from the editor the generator saves the schedule and reports
    ZQCOMPUTERSCHEDULE& window = generator.Get(host);
    host.runModal(window, [&window] { window.exec(); });
  });
  form.setImportWindow([&host, &importer](Program&, QWidget*) {
    ZqImportCSVSchedule& window = importer.Get(host);
    host.runModal(window, [&window] { window.exec(); });
  });
  host.runModal(form, [&form] { form.ShowModal(); });
  host.setNews();
}

}  // namespace

void RegisterLeagueCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;
  RegisterDraftCommands(registry);

  registry.Register(command::TOURNAMENTGAMEMENU, [](CommandHost& host) {
    host.setHourglass(true);
    ShowPlayoffBracket(host.program(), host.owner(), host.modalRunner());
    host.setHourglass(false);
  });
  registry.Register(command::PlayoffBracketsCommand, [](CommandHost& host) {
    host.setHourglass(true);
    ShowPlayoffBracket(host.program(), host.owner(), host.modalRunner());
    host.setHourglass(false);
  });

  registry.Register(command::LEAGUETOOLSMENU, [](CommandHost& host) {
    ZQLEAGUETOOLS form(host.program(), host.owner());
    host.runModal(form, [&form] { form.exec(); });
  });

  // The transactions window is made once, so that an act before its Exit can keep what it shows. Its
  // "Modify Player Ratings" and "Create New Player" open the player editor on the selected player.
  registry.Register(command::TransactionsAndRosterToolsMenu,
                    [transactions = KeptWindow<ZqTransactions>()](CommandHost& host) {
                      TransactionChildWindows children;
                      children.PlayerEditor = [&host](Program& p, QWidget* owner) {
                        ZqModifyPlayer& editor = PlayerEditor(p, owner, TeamSlot{1}, p.roster.SelectedPlayer);
                        host.runModal(editor, [&editor] { editor.exec(); });
                      };
                      children.ImportPlayer = [&host](Program& p, QWidget* owner) {
                        ZqImportPlayer window(p, owner);
                        host.runModal(window, [&window] { window.ShowModal(); });
                      };
                      ZqTransactions& form = transactions.Get(host, children);
                      host.runModal(form, [&form] { form.exec(); });
                    });

  // Every team's real totals, the window kept between showings.
  registry.Register(command::REALTEAMSTATS, [](CommandHost& host) {
    ZQREALTEAM& form = RealTeamStats(host.program(), host.owner());
    host.runModal(form, [&form] { form.exec(); });
  });

  registry.Register(command::SCHEDULEMENU, [generator = KeptWindow<ZQCOMPUTERSCHEDULE>(),
                                            importer = KeptWindow<ZqImportCSVSchedule>()](CommandHost& host) {
    ShowScheduleEditor(host, generator, importer);
  });

  // "Rosters", from the Organize menu and the main command row: the league organisation window, made
  // once and hidden by its Exit.
  const auto organise = [organisation = KeptWindow<ZQTEAMORG>()](CommandHost& host) {
    ZQTEAMORG& form = organisation.Get(host, host.modalRunner());
    form.SetImportTeam([](Program& q, QWidget* owner, int, int) { OpenImportTeam(q, owner); });
    host.runModal(form, [&form] { form.exec(); });
    host.paintAsOnReturn();
  };
  // The Organize menu's "Rosters" reads the league's teams again first.
  registry.Register(command::Teams, [organise](CommandHost& host) {
    try {
      ZQLOAD::LoadAllTeams(host.program());
    } catch (const std::exception& e) {
      // Kept (a): a team file that cannot be read would end the program.
      host.program().prompts->Message(e.what(), "Rosters");
      return;
    }
    organise(host);
  });
  // The command row's "Rosters" also lets the dashboard paint again and ends any game in preparation.
  registry.Register(command::MainCommandRosters, [organise](CommandHost& host) {
    Program& p = host.program();
    dashboard::ReleasePaint(p);
    dashboard::RequestRefresh(p);
    setup::ClearGameInProgress(p);
    organise(host);
  });

  // "Team Information": the team editor on any team of the league, each picked team saved on a switch.
  registry.Register(command::TeamInformationMenu, [](CommandHost& host) {
    Program& p = host.program();
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const std::exception& e) {
      p.prompts->Message(e.what(), "Team Information");
      return;
    }
    // The editor opens on no team of its own (it takes the team left current): the first city listed.
    ::ZQLOADTEAM::LeaveCurrentTeam(p, 0);
    // The one team editor of the run, which the league organisation window and the roster show too.
    ZQMODIFYTEAM& form = platform::KeptChild<ZQMODIFYTEAM>(platform::RunKeeper(host.owner()), p);
    host.runModal(form, [&form] { form.ShowFor(true); });
    host.paintAsOnReturn();
  });

  // The scheduled games, of the season or of the playoffs, are played in the auto-play window. Once the
  // window is gone (its unload ends any game in progress), the dashboard shows the games it played.
  for (const auto& [name, playoffs] :
       {std::pair{command::SCHEDULEDGAME, false}, std::pair{command::ScheduledPlayoffGamesMenu, true}}) {
    registry.Register(name, [playoffs = playoffs](CommandHost& host) {
      ::ZQMAINMENU::SetScheduledGames(host.program(), playoffs);
      {
        ZQAUTOPLAY form(host.program(), host.owner());
        host.runModal(form, [&form] { form.ShowModal(); });
      }
      host.refreshNews();
    });
  }

  // The standings as of a date; the stored team records are read again when the window closes. The
  // window is made once and only hidden when it is left, so that it keeps its calendar and list.
  registry.Register(command::StandingsByDateMenu, [](CommandHost& host) {
    auto& form = platform::KeptChild<ZqStandingsByDate>(host.owner(), host.program());
    host.runModal(form, [&form] { form.ShowModal(); });
    ZQLOAD::LoadAllTeams(host.program());
  });

  // The generator rates every team of the league as the team file holds it now.
  registry.Register(command::GENERATEDEFAULT, [](CommandHost& host) {
    Program& p = host.program();
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const std::exception& e) {
      p.prompts->Message(e.what(), "Generate Default Player Data");
      return;
    }
    // The window the roster screen's "Default Ratings" shows too: both buttons hide it and it keeps
    // its boxes; closed otherwise, it starts anew next time.
    zqratings& form = platform::KeptChild<zqratings>(host.owner(), p);
    form.SetMode(::zqratings::GenerateMode::All);
    host.runModal(form, [&form] { form.ShowModal(::zqratings::GenerateMode::All); });
    zqratings::DropIfDiscarded(form);
  });

  // The players are spread over the league; the window is made once and hidden after each use (the
  // team window and the maker's data tools show the same one).
  registry.Register(command::CreateFictionalPlayersMenu, [](CommandHost& host) {
    ::ZqCreateFictionalPlayer::OpenFromMainWindow(host.program());
    auto& form = platform::KeptChild<ZqCreateFictionalPlayer>(host.owner(), host.program());
    form.SetOpening(ZqCreateFictionalPlayer::Opening::MainWindow);
    host.runModal(form, [&form] { form.ShowModal(); });
    // SetNews recomputes only where NewsRefresh asks it to; then the paint.
    host.paintAsOnReturn();
  });
}

}  // namespace ui
