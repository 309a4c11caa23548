// The fixture league opened once for the benchmarks, and the parts of a Program that a game changes, as
// they stand before the first game, so that each seeded game starts from the same state.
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

struct GameStart {
  TeamSlots teamSlots;
  LeagueState league;
  GameState game;
  GameFlags gameFlags;
  BookingState booking;
  NarrationState narration;
  GameLog gameLog;
  PossessionState possession;
  FlowState flow;
  GameScreenModel screen;
  CoachState coach;

  explicit GameStart(const Program& p)
      : teamSlots(p.teamSlots),
        league(p.league),
        game(p.session.game),
        gameFlags(p.session.flags),
        booking(p.session.booking),
        narration(p.session.narration),
        gameLog(p.session.log),
        possession(p.session.possession),
        flow(p.session.flow),
        screen(p.session.screen),
        coach(p.session.coach) {}

  void restore(Program& p) const {
    p.teamSlots = teamSlots;
    p.league = league;
    p.session.game = game;
    p.session.flags = gameFlags;
    p.session.booking = booking;
    p.session.narration = narration;
    p.session.log = gameLog;
    p.session.possession = possession;
    p.session.flow = flow;
    p.session.screen = screen;
    p.session.coach = coach;
  }
};

struct Fixture {
  std::string folder;
  Program p;
  GameStart* start = nullptr;

  explicit Fixture(const char* name) {
    folder = TempFolderPath(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fixture_league::OpenFixtureLeague(p, RDD_DATA_DIR, folder);
    p.session.flags.GameType = GameType::Exhibition;
    p.session.game.FastMode = 1;
    start = new GameStart(p);
  }
  ~Fixture() {
    delete start;
    std::filesystem::remove_all(folder);
  }
};

inline void PlayGame(Program& p) {
  ZQGAMETOOLS::SetupGame(p);
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 5; ++slot)
      p.session.game.OnCourt[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
  }
  ZQGAMETOOLS::StartGame(p);
}

}  // namespace bench
