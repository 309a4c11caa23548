// The fixture league opened once for the benchmarks, and a game of it begun, loaded and played as the
// program plays a computer game.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league_files.h"
#include "support/thirty_team_league.h"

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

constexpr int kSeasonTeams = fixture_league::kThirtyTeams;

// The season of the thirty teams: 82 rounds of the circle method (team 1 stays, the others turn; home
// and away change every pass), round r on day r of the season from October, 28 days a month, every game
// between computer coaches. Written to the league's schedule file.
constexpr int kSeasonRounds = 82;
constexpr int kSeasonGamesPerRound = kSeasonTeams / 2;              // 15
constexpr int kSeasonGames = kSeasonRounds * kSeasonGamesPerRound;  // 1230
inline void WriteSeasonSchedule(Program& p) {
  LeagueState& L = p.league;
  int g = 0;
  for (int r = 0; r < kSeasonRounds; ++r) {
    const int turn = r % (kSeasonTeams - 1);
    auto at = [&](int i) { return i == 0 ? 1 : 2 + (i - 1 + turn) % (kSeasonTeams - 1); };
    for (int i = 0; i < kSeasonGamesPerRound; ++i) {
      const int a = at(i), b = at(kSeasonTeams - 1 - i);
      const bool swap = ((r / (kSeasonTeams - 1)) + i) % 2 == 1;
      ScheduleGameRecord& e = L.Schedule[static_cast<std::size_t>(++g)];
      e = ScheduleGameRecord{};
      e.Teams[1] = static_cast<std::int16_t>(swap ? b : a);
      e.Teams[2] = static_cast<std::int16_t>(swap ? a : b);
      const int month = 10 + r / 28;
      e.Month = static_cast<std::uint8_t>(month > 12 ? month - 12 : month);
      e.Day = static_cast<std::uint8_t>(1 + r % 28);
      e.Status = "U";
      e.Coaches[1] = "C";
      e.Coaches[2] = "C";
    }
  }
  L.ScheduleCount = g;
  L.SeasonYear = fixture_league::kSeason;
  ZQLOAD::SaveSchedule(p);
}

// A computer exhibition game begins as the program begins one: a fresh session, an exhibition in fast
// mode.
inline void BeginGame(Program& p) {
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
}

// The fixture's teams 1 and 2 loaded from the league files into sides 1 and 2, as a game loads them.
inline void LoadTeams(Program& p) {
  fixture_league::LoadIntoSlot(p, 1, Side::Visitor);
  fixture_league::LoadIntoSlot(p, 2, Side::Home);
}

// The game's preparation and its starting fives in court slots 1 to 5.
inline void PrepareGame(Program& p) {
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot)
      p.session.game.OnCourt[side][slot] = slot;
  }
}

// The game's preparation, its starting fives, and the game to its final buzzer.
inline void PlayGame(Program& p) {
  PrepareGame(p);
  ZQGAMETOOLS::StartGame(p);
}

}  // namespace bench
