// Whole computer-coached games of the fixture league in fast mode: games per second on one core, then
// 200 seeded games' averages per team and game beside the 2016 league row, and a signature of that run
// (a hash of every score) and of its narration (a hash of every presented line), so that any change of
// the engine's behaviour shows. The whole-game benchmark
// also counts the heap allocations of each game after its set-up (from the tip to the final buzzer) and
// the most made in one possession step (the step that ends the game and books it apart), leaving out
// the process's first game, which warms up. The engine benchmark times the same games without their
// team loads and their booking; with RDD_BENCH_ENGINE_GAMES=N in the environment it is also run as
// BM_EngineGame/counted, exactly N games, whose instructions (from the tip to the final buzzer) are
// dumped for bench/instructions.sh when the run is under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "alloc_count.h"
#include "bench_game.h"
#include "instruction_count.h"
#include "narration_signature.h"

namespace {

bench::Fixture& TheFixture() {
  static bench::Fixture f("rdd-bench-fixture-league");
  return f;
}

void BM_WholeComputerGame(benchmark::State& state) {
  bench::Fixture& f = TheFixture();
  bench::CountPossessionSteps(f.p);
  static bool warmedUp = false;
  std::uint32_t seed = 1;
  std::uint64_t countedGames = 0, gameAllocations = 0;
  for (auto _ : state) {
    f.p.rng.seed(seed++);
    bench::BeginGame(f.p);
    bench::LoadTeams(f.p);
    bench::PrepareGame(f.p);
    const std::uint64_t before = bench::allocationCount;
    ZQGAMETOOLS::StartGame(f.p);
    if (warmedUp) {
      gameAllocations += bench::allocationCount - before;
      ++countedGames;
    } else {
      bench::stepAllocations.Reset();
      warmedUp = true;
    }
    benchmark::DoNotOptimize(f.p.session.game.Score);
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (countedGames > 0) {
    state.counters["allocs/game"] = static_cast<double>(gameAllocations) / static_cast<double>(countedGames);
    state.counters["allocs/step"] = static_cast<double>(bench::stepAllocations.allocations) /
                                    static_cast<double>(std::max<std::uint64_t>(bench::stepAllocations.steps, 1));
    state.counters["most/step"] = static_cast<double>(bench::stepAllocations.worstStep);
    state.counters["last step"] = static_cast<double>(bench::stepAllocations.worstEndingStep);
  }
}
BENCHMARK(BM_WholeComputerGame)->Unit(benchmark::kMillisecond);

// The engine alone: the same seeded games as the whole-game benchmark (seeds 1 to 200 in turn), timed
// from the tip to the final buzzer; the team loads and the game's set-up are left out of the timing,
// and the end of the game books nothing. Its time is the engine's ms a game.
void BM_EngineGame(benchmark::State& state) {
  bench::Fixture& f = TheFixture();
  FlowState& flow = f.p.session.flow;  // a new session is moved over the last: the same object
  const std::function<void(Program&)> countedStep = flow.RunPlayStep;
  flow.RunPlayStep = nullptr;
  flow.FinishGame = [](Program&) { return true; };
  std::uint32_t game = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.p.rng.seed(1 + game++ % 200);
    bench::BeginGame(f.p);
    bench::LoadTeams(f.p);
    bench::PrepareGame(f.p);
    state.ResumeTiming();
    if (game == 1)
      bench::StartCountingInstructions();
    else
      bench::ResumeCountingInstructions();
    ZQGAMETOOLS::StartGame(f.p);
    bench::PauseCountingInstructions();
    benchmark::DoNotOptimize(f.p.session.game.Score);
  }
  const std::string label = "engine games " + std::to_string(game);
  bench::DumpCountedInstructions(label.c_str());
  flow.FinishGame = nullptr;
  flow.RunPlayStep = countedStep;
}
BENCHMARK(BM_EngineGame)->Unit(benchmark::kMillisecond);

// Per team and game: the statistics of both sides' game lines, averaged over the seeded games.
void PrintSeasonAverages() {
  constexpr int kGames = 200;
  bench::Fixture& f = TheFixture();
  enum { FGM, FGA, TPM, TPA, FTM, FTA, REB, AST, STL, BLK, TO, PF, PTS, kStats };
  double sum[kStats] = {};
  std::uint64_t signature = 1469598103934665603ull;  // FNV-1a over every score
  bench::SigningPresentation& narration = bench::SignNarration(f.p);
  for (int game = 1; game <= kGames; ++game) {
    f.p.rng.seed(static_cast<std::uint32_t>(game));
    bench::BeginGame(f.p);
    f.p.teamSlots = f.loadedTeams;
    bench::PlayGame(f.p);
    for (Side side : kSides) {
      const int score = f.p.session.game.Score[side];
      for (int shift = 0; shift < 16; shift += 8) {
        signature ^= static_cast<std::uint64_t>((score >> shift) & 0xff);
        signature *= 1099511628211ull;
      }
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
        const StatLine l = f.p.teamSlots.Player(side, place).Stats[kGameSet];
        const double v[kStats] = {double(l.FieldGoalsMade), double(l.FieldGoalsAttempted),
                                  double(l.ThreesMade),     double(l.ThreesAttempted),
                                  double(l.FreeThrowsMade), double(l.FreeThrowsAttempted),
                                  double(l.Rebounds),       double(l.Assists),
                                  double(l.Steals),         double(l.BlockedShots),
                                  double(l.Turnovers),      double(l.PersonalFouls),
                                  double(l.Points())};
        for (int k = 0; k < kStats; ++k) sum[k] += v[k];
      }
    }
  }
  const fixture_league::TeamGame era;
  const double eraRow[kStats] = {era.FGM,
                                 era.FGA,
                                 era.TPM,
                                 era.TPA,
                                 era.FTM,
                                 era.FTA,
                                 era.REB,
                                 era.AST,
                                 era.STL,
                                 era.BLK,
                                 era.TO,
                                 era.PF,
                                 2 * era.FGM + era.TPM + era.FTM};
  const char* names[kStats] = {"FGM", "FGA", "3PM", "3PA", "FTM", "FTA", "REB",
                               "AST", "STL", "BLK", "TO",  "PF",  "PTS"};
  std::printf("\n%d seeded games of the fixture league, per team and game:\n", kGames);
  std::printf("%-5s %8s %8s %8s\n", "", "games", "2016", "diff");
  for (int k = 0; k < kStats; ++k) {
    const double avg = sum[k] / (2.0 * kGames);
    std::printf("%-5s %8.1f %8.1f %+7.0f%%\n", names[k], avg, eraRow[k],
                100.0 * (avg - eraRow[k]) / eraRow[k]);
  }
  std::printf("signature %016llx\n", static_cast<unsigned long long>(signature));
  std::printf("narration signature %016llx\n", static_cast<unsigned long long>(narration.signature));
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* games = std::getenv("RDD_BENCH_ENGINE_GAMES"); games != nullptr && std::atoi(games) > 0) {
    benchmark::RegisterBenchmark("BM_EngineGame/counted", BM_EngineGame)
        ->Iterations(std::atoi(games))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSeasonAverages();
  return 0;
}
