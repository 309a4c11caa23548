// Default ratings for a whole league: the generator's run over every team of a 30-team league with
// every box ticked, each team loaded, its players rated and the team saved, as the main window's
// "Generate Default Player Data" runs it. Rating a league should take well under a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_game.h"
#include "league/ratings/generate_default_data.h"
#include "program/program.h"
#include "storage/team_file.h"

namespace {

void BM_RateWholeLeague(benchmark::State& state) {
  const std::string folder = bench::TempFolderPath("rdd-bench-ratings-league");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Program p;
  fixture_league::OpenFixtureLeague(p, RDD_DATA_DIR, folder);
  fixture_league::WriteThirtyTeamLeague(folder);
  ZQLOAD::LoadAllTeams(p);

  zqratings::GenerateChoices every;
  for (bool* box : {&every.Scoring, &every.RealInsidePct, &every.Shooting, &every.Passing, &every.Rebounding,
                    &every.Defense, &every.AllSeason, &every.Durability, &every.Sportsmanship, &every.Salary,
                    &every.Clutch, &every.Dunk, &every.Turnovers, &every.Steals, &every.BlockedShots}) {
    *box = true;
  }
  for (auto _ : state) {
    zqratings::GenerateDefaultData(p, zqratings::GenerateMode::All, every);
    benchmark::DoNotOptimize(p.teamSlots.TeamPlayers.data());
  }
  state.counters["teams"] = bench::kSeasonTeams;
  state.counters["players"] = bench::kSeasonTeams * fixture_league::kPlayersPerTeam;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RateWholeLeague)->Unit(benchmark::kMillisecond);

}  // namespace
