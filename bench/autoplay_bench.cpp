// The season of the thirty-team league (82 games a team, 1,230 in all) played through the auto-play
// driver as a window plays it, without the window: "Play All Games", then the poll timer's steps until
// the run ends, each day of games booked under one journal. Beside it the same season played by the
// engine alone, game after game as the season benchmark plays it. Prints both times and whether the
// team file's records match the results file after the driver's season.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_game.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league_files.h"
#include "teams/team_loader.h"

namespace {

constexpr int kTeams = bench::kSeasonTeams;
constexpr int kGamesPerRound = bench::kSeasonGamesPerRound;
constexpr int kGames = bench::kSeasonGames;

struct Season {
  double seconds = 0;
  int booked = 0;
  int recordMismatches = -1;
};

// The league in a folder of its own, its schedule written, the generator seeded.
struct League {
  std::string folder;
  Program p;
  explicit League(const char* name) : folder(bench::TempFolderPath(name)) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fixture_league::OpenFixtureLeague(p, RDD_DATA_DIR, folder);
    fixture_league::WriteThirtyTeamLeague(folder);
    ZQLOAD::SaveRules(p);
    ZQLOAD::LoadAllTeams(p);
    bench::WriteSeasonSchedule(p);
    ZQLOAD::LoadSchedule(p);
    p.rng.seed(2016);
  }
  ~League() { std::filesystem::remove_all(folder); }
};

// Teams whose won-lost record in the team file differs from the results file.
int RecordMismatches(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadScores(p);
  int wins[kTeams + 1] = {}, losses[kTeams + 1] = {};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[static_cast<std::size_t>(r)];
    const int visitor = row.Teams[1], home = row.Teams[2];
    if (visitor < 1 || visitor > kTeams || home < 1 || home > kTeams) continue;
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins[visitor] : losses[visitor]);
    ++(visitorWon ? losses[home] : wins[home]);
  }
  int mismatches = 0;
  for (int t = 1; t <= kTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    mismatches += team.Wins != wins[t] || team.Losses != losses[t];
  }
  return mismatches;
}

Season ThroughTheDriver() {
  League league("rdd-bench-autoplay-driver");
  Program& p = league.p;
  Season season;
  const auto start = std::chrono::steady_clock::now();
  ZQAUTOPLAY::PlayDayCommand_Click(p, static_cast<int>(ZQAUTOPLAY::PlayRange::AllGames));
  while (ZQAUTOPLAY::Timer1_Timer(p)) {
  }
  season.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  season.booked = p.autoplay.RunGamesPlayed;
  season.recordMismatches = RecordMismatches(p);
  return season;
}

// The engine alone: each game loaded, played in fast mode and booked, a journal a day.
Season EngineAlone() {
  League league("rdd-bench-autoplay-engine");
  Program& p = league.p;
  Season season;
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<storage::LeagueJournalScope> day;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    if (g % kGamesPerRound == 1) {
      day = std::make_unique<storage::LeagueJournalScope>(p);
      ZQLOADTEAM::ProtectTeamFiles(p, day->journal());
    }
    ZQGAMETOOLS::NewGameSession(p);
    const ScheduleGameRecord e = p.league.Schedule[static_cast<std::size_t>(g)];
    p.session.game.CurrentMonthOrder = static_cast<std::int16_t>(e.Month >= 9 ? e.Month - 8 : e.Month + 4);
    p.session.game.CurrentDay = static_cast<std::int16_t>(e.Day);
    p.session.game.CurrentYear = static_cast<std::int16_t>(e.Month >= 9 ? 2016 : 2017);
    p.session.game.Controllers = {Controller::Computer, Controller::Computer};
    fixture_league::PlayScheduledComputerGame(p, g);
    if (p.session.game.PostGameDone) ++season.booked;
    if (g % kGamesPerRound == 0) {
      day->Commit();
      day.reset();
    }
  }
  season.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  season.recordMismatches = RecordMismatches(p);
  return season;
}

void BM_SeasonThroughAutoPlay(benchmark::State& state) {
  Season driver, engine;
  for (auto _ : state) {
    driver = ThroughTheDriver();
    engine = EngineAlone();
  }
  state.counters["games/s"] = driver.seconds > 0 ? driver.booked / driver.seconds : 0;
  auto rate = [](const Season& s) { return s.seconds > 0 ? s.booked / s.seconds : 0.0; };
  std::printf(
      "auto-play season: %d of %d games booked through the driver in %.2f s (%.1f games/s); teams whose "
      "record differs from SCORES: %d\n"
      "auto-play season: the engine alone, %d games in %.2f s (%.1f games/s); the driver takes %.0f%% of its "
      "time\n",
      driver.booked, kGames, driver.seconds, rate(driver), driver.recordMismatches, engine.booked,
      engine.seconds, rate(engine), engine.seconds > 0 ? 100.0 * driver.seconds / engine.seconds : 0.0);
}
BENCHMARK(BM_SeasonThroughAutoPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
