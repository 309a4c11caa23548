// The fixture league opened once for the benchmarks, and a game of it begun, loaded and played as the
// program plays a computer game.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "support/fixture_league_files.h"

namespace bench {

// A folder of its own for each running benchmark (named with the process number), so that benchmarks
// run side by side do not remove each other's leagues.
inline std::string TempFolderPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
}

// The fixture league, opened once, with the two teams as that opening loaded them.
struct Fixture {
  std::string folder;
  Program p;
  TeamSlots loadedTeams;

  explicit Fixture(const char* name) {
    folder = TempFolderPath(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fixture_league::OpenFixtureLeague(p, RDD_DATA_DIR, folder);
    loadedTeams = p.teamSlots;
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

// A computer exhibition game begins as the program begins one: a fresh session, an exhibition in fast
// mode.
inline void BeginGame(Program& p) {
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
}

// The fixture's teams 1 and 2 loaded from the league files into sides 1 and 2, as a game loads them.
inline void LoadTeams(Program& p) {
  fixture_league::LoadIntoSlot(p, 1, 1);
  fixture_league::LoadIntoSlot(p, 2, 2);
}

// The game's preparation, its starting fives in court slots 1 to 5, and the game to its final buzzer.
inline void PlayGame(Program& p) {
  ZQGAMETOOLS::SetupGame(p);
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 5; ++slot)
      p.session.game.OnCourt[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
  }
  ZQGAMETOOLS::StartGame(p);
}

}  // namespace bench
