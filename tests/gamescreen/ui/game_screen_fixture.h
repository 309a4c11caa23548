// The game screen's window tests: a user-coached exhibition of the fixture league waiting at the
// visitors' first call, with scripted prompts and a program folder for the settings file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "gamescreen/bench/bench_game.h"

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
    game.OffenseSide = Side::Visitor;
    game.DefenseSide = Side::Home;
    game.DecidingSide = Side::Visitor;
    game.Situation = Situation::Offense;
    game.OffenseCall = OffenseCall::None;
    p.session.flow.GameUnderway = true;
  }
  base::ScriptedPrompts* prompts = nullptr;
};

}  // namespace game_screen_test
