// The mix of play results in seeded computer games of the fixture league: how many steps of each result
// a game has and the time each takes, by result, by situation and by call, with the possessions per
// team and game. Not timed: it shows where the game's statistics come from. With a second argument
// "plain" it only plays the games and prints the time a game takes, for a profiler to run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench_game.h"
#include "engine/possession/run_play.h"

namespace {

struct Tally {
  long steps = 0;
  long tenths = 0;
};

void Print(const char* title, const std::map<std::string, Tally>& table, int games) {
  std::printf("\n%-18s %9s %9s %9s\n", title, "per game", "tenths", "sec/step");
  for (const auto& [key, t] : table) {
    std::printf("%-18s %9.2f %9.1f %9.2f\n", key.empty() ? "(empty)" : key.c_str(),
                static_cast<double>(t.steps) / games, static_cast<double>(t.tenths) / games,
                t.steps ? t.tenths / 10.0 / t.steps : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 100;
  bench::Fixture f("rdd-bench-play-mix");
  std::map<std::string, Tally> byResult, bySituation, byCall;
  long steps = 0, changes = 0, tenths = 0;
  if (argc > 2 && std::string(argv[2]) == "plain") {
    double seconds = 0;
    for (int game = 1; game <= games; ++game) {
      f.p.rng.seed(static_cast<std::uint32_t>(game));
      const auto start = std::chrono::steady_clock::now();
      bench::BeginGame(f.p);
      bench::LoadTeams(f.p);
      bench::PlayGame(f.p);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%d games: %.3f ms a game\n", games, seconds * 1000 / games);
    return 0;
  }
  f.p.session.flow.RunPlayStep = [&](Program& q) {
    const std::string situation(SituationCode(q.session.game.Situation)),
        call(OffenseCallCode(q.session.game.OffenseCall));
    const Side offense = q.session.game.OffenseSide;
    const int shotClock = q.session.game.ShotClock;
    const bool full = shotClock >= q.league.LeagueRules.ShotClockSeconds * 10 - 15;
    ZQPLAYBYPLAY::RunPlay(q);
    const int used = q.session.game.PlayTimeUsed;
    ++steps;
    tenths += used;
    for (auto* t : {&byResult[std::string(PlayResultCode(q.session.game.PlayResult))],
                    &bySituation[situation + (full ? " full" : " part")], &byCall[call]}) {
      ++t->steps;
      t->tenths += used;
    }
    if (q.session.game.OffenseSide != offense) ++changes;
  };
  for (int game = 1; game <= games; ++game) {
    f.p.rng.seed(static_cast<std::uint32_t>(game));
    bench::BeginGame(f.p);
    f.p.teamSlots = f.loadedTeams;
    bench::PlayGame(f.p);
  }
  std::printf(
      "%d games: %.1f steps, %.1f offense changes (%.1f per team), %.1f minutes of step time a game\n", games,
      static_cast<double>(steps) / games, static_cast<double>(changes) / games,
      static_cast<double>(changes) / games / 2, tenths / 600.0 / games);
  Print("result", byResult, games);
  Print("situation", bySituation, games);
  Print("call", byCall, games);
  return 0;
}
