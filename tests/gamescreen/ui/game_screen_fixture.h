// The game screen's window tests: a user-coached exhibition of the fixture league waiting at the
// visitors' first call, with scripted prompts and a program folder for the settings file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_loop.h"
#include "gamescreen/bench/bench_game.h"
#include "gamescreen/ui/game_screen_window.h"
#include "support/user_offense.h"

namespace game_screen_test {

class GameScreenWindowTest : public bench_test::BenchGameTest {
 protected:
  GameScreenWindowTest() {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    p.folders.ProgramFolder = program;  // the settings file is written here
    p.settings.QXsetup.CourtSize = 0;
    p.settings.QXsetup.NotablesPause = 0;
  }
  // The visitors' call is pending in `period` at `clock` (tenths of a second) with the shot clock at
  // `shotClock`; the home side is coached by `home`; the user calls the share `callPercent` of plays in
  // every period and time band, and answers every question with yes.
  void awaitVisitorsCall(Controller home, int callPercent, int period, int clock, int shotClock) {
    prompts->defaultYes = true;
    for (int when = 1; when <= 5; ++when) {
      for (int band = 1; band <= 3; ++band)
        p.settings.QXsetup.PlayCallPercent(when, band) = static_cast<std::uint8_t>(callPercent);
    }
    GameState& game = p.session.game;
    game.Controllers = {Controller::Human, home};
    game.Period = static_cast<std::int16_t>(period);
    game.GameClock = clock;
    game.ShotClock = shotClock;
    game.OffenseCall = OffenseCall::None;
    testsupport::PutVisitorsOnOffense(p);
  }
  // Shows `w` modally, runs the game loop to the pending call inside its event loop and then `body`;
  // the screen hides when `body` returns or stops at a failed assertion. Whether `body` ran to its end.
  bool atVisitorsCall(ui::ZQGAMESCREEN& w, const std::function<void()>& body) {
    bool finished = false;
    QTimer::singleShot(0, &w, [&] {
      struct Leave {
        ui::ZQGAMESCREEN& w;
        ~Leave() { w.HideGameScreen(); }
      } leave{w};
      ZQSETPLAYBOX::RunGameLoop(p);
      QApplication::processEvents();
      body();
      finished = !::testing::Test::HasFatalFailure();
    });
    w.ShowModal();
    return finished;
  }
  base::ScriptedPrompts* prompts = nullptr;
};

}  // namespace game_screen_test
