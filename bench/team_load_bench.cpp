// Loading teams: league-wide passes load all 720 teams in a row, so one load must stay cheap.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/record_file.h"
#include "bench_game.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace {

// A league of 8 teams of 15 players each in a temporary folder.
struct SmallLeague {
  std::string folder;
  SmallLeague() {
    folder = bench::TempFolderPath("rdd-bench-league");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    base::RecordFile teams(folder + "/ZQTEAMS", kTeamRecordLength);
    base::RecordFile players(folder + "/ZQPLAYER", kPlayerRecordLength);
    base::RecordFile plans(folder + "/ZQgameplan", kGamePlanRecordLength);
    int id = 1;
    for (int t = 1; t <= 8; ++t) {
      TeamRecord team{};
      team.InUse = 1;
      team.City = "City " + std::to_string(t);
      team.TeamType = "P";
      team.SeasonYear = 1986;
      for (int place = 1; place <= 15; ++place, ++id) {
        team.Roster[place] = static_cast<std::int16_t>(id);
        PlayerRecord r{};
        r.FirstName = "First";
        r.LastName = "Player" + std::to_string(id);
        r.ShortName = r.LastName.rtrimmed();
        r.BaseYear = 1986;
        r.PlayerId = static_cast<std::int16_t>(id);
        r.TeamNumber = static_cast<std::int16_t>(t);
        r.PrimaryPosition = static_cast<std::uint8_t>(1 + place % 5);
        players.writeRecord(id, r);
      }
      teams.writeRecord(t, team);
      plans.writeRecord(t, GamePlanRecord{});
    }
  }
  ~SmallLeague() { std::filesystem::remove_all(folder); }
};

void BM_LoadTeam(benchmark::State& state) {
  SmallLeague league;
  auto p = std::make_unique<Program>();
  p->folders.LeagueFolder = league.folder;
  p->rng.seed(1);
  int team = 0;
  for (auto _ : state) {
    p->teamSlots.SlotIndex = TeamSlot{1};
    p->teamSlots.CurrentTeam = 1 + (team++ % 8);
    ZQLOADTEAM::LoadTeam(*p);
    benchmark::DoNotOptimize(p->teamSlots.TeamPlayers.data());
  }
}
BENCHMARK(BM_LoadTeam);

}  // namespace
