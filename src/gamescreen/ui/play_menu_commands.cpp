#include "gamescreen/ui/play_menu_commands.h"

#include <QWidget>

#include "exchange/ui/zqresumechoices.h"
#include "gamescreen/setup/resume.h"
#include "gamescreen/setup/upcoming_start.h"
#include "gamescreen/ui/preview_window.h"
#include "gamescreen/ui/team_choice_window.h"
#include "program/program.h"

namespace ui {

namespace {

void Show(const ModalShow& run, QDialog& window, const std::function<void()>& showModal) {
  if (run) {
    run(window, showModal);
  } else {
    showModal();
  }
}

}  // namespace

void ShowTeamChoiceGame(Program& p, QWidget* owner, void (*kind)(Program&), const ModalShow& run) {
  kind(p);
  // The window is loaded once per run and only hidden when it is left.
  auto* window = owner != nullptr ? owner->findChild<ZQGameTeams2008*>("ZQGameTeams2008") : nullptr;
  if (window == nullptr) window = new ZQGameTeams2008(p, owner);
  Show(run, *window, [window] { window->ShowModal(); });
}

void ResumeSavedGame(Program& p, QWidget* owner, const ModalShow& run) {
  ::ZQMAINMENU::BeginResume(p);
  {
    ZQRESUMECHOICES choice(p, owner);
    Show(run, choice, [&choice] { choice.ShowModal(); });
  }
  ::ZQMAINMENU::ResumeChosenGame(p);
}

void UpcomingGameClicked(Program& p, QWidget* owner, int row, const ModalShow& run) {
  if (!::ZQMAINMENU::UpcomingGameClicked(p, row)) return;
  {
    ZqUpcomingGamePreview preview(p, row, owner);
    Show(run, preview, [&preview] { preview.ShowModal(); });
  }
  ::ZQMAINMENU::PlayUpcomingGame(p);
}

}  // namespace ui
