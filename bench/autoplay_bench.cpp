// The season of the league the program ships (30 teams, 82 games a team, 1,230 in all), installed as a
// first start installs it, played through the auto-play driver as the window plays it, without the
// window: "Play All Games", then the poll timer's steps until the run ends, each day of games booked
// under one journal. Beside it the season of the thirty-team fixture league through the driver and by
// the engine alone, game after game as the season benchmark plays it. Prints the times, the games
// booked and whether the team file's records match the results file after each driver's season.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "bench_game.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_step.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league_files.h"
#include "support/sample_league.h"
#include "teams/team_loader.h"

namespace {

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

// The shipped league in a home folder of its own, installed from its season package, computer games
// played without display.
struct ShippedLeague {
  std::string home;
  Program p;
  bool installed = false;
  explicit ShippedLeague(const char* name) : home(bench::TempFolderPath(name)) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    p.prompts = std::make_unique<base::ScriptedPrompts>();
    ZQMAINMENU::StartUp(p, {home, RDD_DATA_DIR, 2016, ""});
    installed = testsupport::InstallSampleLeague(p);
    p.settings.QXsetup.WatchComputerGames = 0;
    p.rng.seed(2016);
  }
  ~ShippedLeague() { std::filesystem::remove_all(home); }
};

// Teams in use whose won-lost record in the team file differs from the results file.
int RecordMismatches(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadScores(p);
  std::vector<int> wins(kLeagueTeams + 1), losses(kLeagueTeams + 1);
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[static_cast<std::size_t>(r)];
    const int visitor = row.Teams[1], home = row.Teams[2];
    if (visitor < 1 || visitor > kLeagueTeams || home < 1 || home > kLeagueTeams) continue;
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(visitor)];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(home)];
  }
  int mismatches = 0;
  for (int t = 1; t <= kLeagueTeams && t < static_cast<int>(p.league.Teams.size()); ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    mismatches += team.Wins != wins[static_cast<std::size_t>(t)] || team.Losses != losses[static_cast<std::size_t>(t)];
  }
  return mismatches;
}

// "Play All Games" and the poll timer's steps until the run ends.
Season PlayAllThroughTheDriver(Program& p) {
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

Season ShippedThroughTheDriver(int& scheduled) {
  ShippedLeague league("rdd-bench-autoplay-shipped");
  scheduled = league.installed ? league.p.league.ScheduleCount : 0;
  if (!league.installed) return {};
  return PlayAllThroughTheDriver(league.p);
}

Season ThroughTheDriver() {
  League league("rdd-bench-autoplay-driver");
  return PlayAllThroughTheDriver(league.p);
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
  Season shipped, driver, engine;
  int scheduled = 0;
  for (auto _ : state) {
    shipped = ShippedThroughTheDriver(scheduled);
    driver = ThroughTheDriver();
    engine = EngineAlone();
  }
  auto rate = [](const Season& s) { return s.seconds > 0 ? s.booked / s.seconds : 0.0; };
  state.counters["games/s"] = rate(shipped);
  std::printf(
      "auto-play season of the shipped league: %d of %d games booked through the driver in %.2f s (%.1f "
      "games/s); teams whose record differs from SCORES: %d\n"
      "auto-play season of the fixture league: %d of %d games booked through the driver in %.2f s (%.1f "
      "games/s); teams whose record differs from SCORES: %d\n"
      "auto-play season: the engine alone, %d games of the fixture league in %.2f s (%.1f games/s); the "
      "driver takes %.0f%% of its time\n",
      shipped.booked, scheduled, shipped.seconds, rate(shipped), shipped.recordMismatches, driver.booked,
      kGames, driver.seconds, rate(driver), driver.recordMismatches, engine.booked, engine.seconds,
      rate(engine), engine.seconds > 0 ? 100.0 * driver.seconds / engine.seconds : 0.0);
}
BENCHMARK(BM_SeasonThroughAutoPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
