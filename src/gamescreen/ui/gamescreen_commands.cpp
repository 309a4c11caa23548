#include "gamescreen/ui/gamescreen_commands.h"

#include <utility>

#include "engine/control/game_calls.h"
#include "gamescreen/setup/play_menu.h"
#include "gamescreen/ui/play_menu_commands.h"
#include "gamescreen/ui/zqdescrips.h"
#include "gamescreen/ui/zqgamefilmslist.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "gamescreen/ui/zqplayanalysis.h"
#include "gamescreen/ui/zqtranslationeditor.h"
#include "platform/game_sound.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "shell/ui/command_registry.h"

namespace ui {

namespace {

// The films list, the play analysis and the phrase editor are made once, for the owner, and hidden
// when left.
template <class W>
void ShowGameScreenTool(CommandHost& host) {
  W& window = W::For(host.program(), host.owner());
  host.runModal(window, [&window] { window.ShowModal(); });
}

}  // namespace

void RegisterGamescreenCommands(CommandRegistry& registry) {
  namespace command = ::ZQMAINMENU::command;

  // The kind of game is fixed, then the team choice window sets the game up.
  const std::pair<::ZQMAINMENU::CommandName, void (*)(Program&)> games[] = {
      {command::EXHIBITIONGAME, ::ZQMAINMENU::SetExhibitionGame},
      {command::ScenarioGameMenu, ::ZQMAINMENU::SetScenarioGame},
      {command::LEAGUEGAME, ::ZQMAINMENU::SetUnscheduledLeagueGame},
      {command::UnscheduledPlayoffGamesMenu, ::ZQMAINMENU::SetUnscheduledPlayoffGame}};
  for (const auto& [name, kind] : games) {
    registry.Register(name, [kind](CommandHost& host) {
      Program& p = host.program();
      ShowTeamChoiceGame(p, host.owner(), kind, host.modalRunner());
      // A game played to its end is over once its screen has closed: the dashboard shows it booked,
      // recomputed for a league game however its end was shown (the game-done window or the box).
      if (!p.session.game.GameOver) return;
      ZQGAMECALLS::MarkGameNotInProgress(p);
      if (p.session.flags.GameType != GameType::Exhibition) dashboard::RequestRefresh(p);
      host.paintAsOnReturn();
    });
  }
  // Once the resumed game's screen has closed (or none was chosen), the dashboard shows the league.
  registry.Register(command::RESUMEGAMEMENU, [](CommandHost& host) {
    ResumeSavedGame(host.program(), host.owner(), host.modalRunner());
    host.paintAsOnReturn();
  });

  // The game preferences outside a game: the one window is made once and kept, and the dashboard is
  // refreshed afterwards. The menu entry always opens it; the command row's "Setup" refuses while a
  // game is in progress.
  const KeptWindow<ZQGAMEsetup> preferences;
  const auto showPreferences = [preferences](CommandHost& host) {
    Program& p = host.program();
    ZQGAMEsetup& form = preferences.Get(host);
    host.runModal(form, [&form] { form.ShowModal(); });
    ZQGAMECALLS::MarkGameNotInProgress(p);
    dashboard::RequestRefresh(p);
  };
  registry.Register(command::GAMEPREFERENCES, [showPreferences](CommandHost& host) {
    ZQGAMECALLS::MarkGameNotInProgress(host.program());
    showPreferences(host);
  });
  registry.Register(command::MainCommandSetup, [showPreferences](CommandHost& host) {
    if (host.program().session.flags.GameInProgress) return;
    showPreferences(host);
  });

  registry.Register(command::GameFilms, ShowGameScreenTool<ZQGameFilmsList>);
  registry.Register(command::PlayAnalysisMenu, ShowGameScreenTool<ZqPlayAnalysis>);
  registry.Register(command::PlayByPlayMenu, ShowGameScreenTool<ZQDESCRIPS>);

  // The editor's test buttons speak with the narrator's voice, made once for the main window.
  registry.Register(command::EditNarratorTranslationsMenu, [](CommandHost& host) {
    ZqTranslationEditor form(host.program(), host.narratorVoice(), host.owner());
    host.runModal(form, [&form] { form.exec(); });
  });
}

}  // namespace ui
