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
  base::ScriptedPrompts* prompts = nullptr;
};

}  // namespace game_screen_test
