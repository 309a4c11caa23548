// A season of a 30-team league in one run: each team plays 82 computer games (1,230 in all), each game
// loaded from the league files, played in fast mode and booked by the post-game processing at its final
// buzzer. Prints the time, games per second, whether the team file's won-lost records match the results
// file, and signatures of the seeded run (a hash of every score, of the league folder and of every
// presented narration line), so that any change of behaviour shows.
// Then, from the box files and the team file: the games whose box books five starters a side, the teams
// whose season team turnovers differ from those their box scores charge to nobody, and a team's
// averages a game; the CPU time (user and system) of the season's games with their loads and bookings,
// without the bench's own checks after them. Last, the peak resident size of the process, and the heap
// allocations of the games after the first: in their possession steps (a game's and the most in one step) and
// in all (the loads, set-ups and bookings too). With RDD_BENCH_SEASONS=N in the environment (1 when unset), N
// seasons are played one after another in the same league folder, each on the schedule written anew, and the
// figures above are of them all; the games of each season (with their loads and bookings) are dumped as
// "season K" for bench/instructions.sh when the run is under callgrind.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "bench_game.h"
#include "engine/flow/game_tools.h"
#include "instruction_count.h"
#include "narration_signature.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/records/box_record.h"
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

struct SeasonResult {
  double seconds = 0;
  double userSeconds = 0, systemSeconds = 0;         // the CPU time of the season's games (every thread)
  std::uint64_t signature = 1469598103934665603ull;  // FNV-1a over every score
  int booked = 0;
  int recordMismatches = 0;
  int fiveStarterGames = 0;        // box files that book five starters on each side
  int teamTurnoverMismatches = 0;  // teams whose season team turnovers differ from their box scores'
  std::string averages;            // a team's averages a game
  std::uint64_t folderSignature = 1469598103934665603ull;  // FNV-1a over the league folder's names and bytes
  bench::StepAllocations steps;       // the possession steps of the games after the first
  std::uint64_t gameAllocations = 0;  // everything the games after the first allocated
  std::uint64_t narration = 0;        // FNV-1a over every presented play's lines
};

// FNV-1a over the names and bytes of every file the season left in the league folder, in name order:
// a change that writes any league file differently changes it.
// The box files and the results file carry the computer's date of the booking: it reads as
// "00-00-0000" in the signature, so that the signature of one build is the same on every day (a run
// that passes midnight signs a day's date of its own).
std::string WithoutToday(std::string bytes) {
  static const std::string today = postgame::ComputerDateText();
  for (std::size_t at = bytes.find(today); at != std::string::npos; at = bytes.find(today, at + today.size()))
    bytes.replace(at, today.size(), "00-00-0000");
  return bytes;
}

std::uint64_t FolderSignature(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::uint64_t hash = 1469598103934665603ull;
  auto add = [&hash](const std::string& bytes) {
    for (unsigned char c : bytes) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
  };
  for (const std::string& name : names) {
    add(name);
    add(WithoutToday(base::ReadWholeFile(base::JoinPath(folder, name))));
  }
  return hash;
}

// The seasons a run plays: RDD_BENCH_SEASONS, 1 when unset.
int SeasonsToPlay() {
  const char* seasons = std::getenv("RDD_BENCH_SEASONS");
  return seasons != nullptr && std::atoi(seasons) > 1 ? std::atoi(seasons) : 1;
}

SeasonResult PlaySeason(int seasons) {
  const std::string folder = bench::TempFolderPath("rdd-bench-season-league");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Program p;
  fixture_league::OpenFixtureLeague(p, RDD_DATA_DIR, folder);
  fixture_league::WriteThirtyTeamLeague(folder);
  p.league.LeagueRules.ScoreTicker = 1;
  ZQLOAD::SaveRules(p);
  ZQLOAD::LoadAllTeams(p);
  bench::WriteSeasonSchedule(p);
  p.rng.seed(2016);
  bench::CountPossessionSteps(p);
  const bench::SigningPresentation& narration = bench::SignNarration(p);

  SeasonResult result;
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  for (int season = 1; season <= seasons; ++season) {
    // A later season replays the schedule, every game unplayed again, after the results of those before.
    if (season > 1) bench::WriteSeasonSchedule(p);
    bench::StartCountingInstructions();
    // One journal covers a day of games (a round): its files are made durable once a day.
    std::unique_ptr<storage::LeagueJournalScope> dayJournal;
    for (int g = 1; g <= p.league.ScheduleCount; ++g) {
      if (g % kGamesPerRound == 1) {
        dayJournal = std::make_unique<storage::LeagueJournalScope>(p);
        // The day's writes to the files the journal knows whole reach them at its commit, once.
        dayJournal->journal().HoldBackWritesToKnownFiles();
        // Every team plays once a day: their files are kept whole at once, so that no save syncs.
        ZQLOADTEAM::ProtectTeamFiles(p, dayJournal->journal());
      }
      ZQGAMETOOLS::NewGameSession(p);
      const ScheduleGameRecord e = p.league.Schedule[g];
      const int day = e.Day, month = e.Month;
      p.session.game.CurrentMonthOrder = static_cast<std::int16_t>(month >= 9 ? month - 8 : month + 4);
      p.session.game.CurrentDay = static_cast<std::int16_t>(day);
      p.session.game.CurrentYear = static_cast<std::int16_t>(month >= 9 ? 2016 : 2017);
      p.session.game.Controllers = {Controller::Computer, Controller::Computer};
      const std::uint64_t before = bench::allocationCount;
      fixture_league::PlayScheduledComputerGame(p, g);
      if (g == 1 && season == 1)
        bench::stepAllocations.Reset();
      else
        result.gameAllocations += bench::allocationCount - before;
      if (p.session.game.PostGameDone) ++result.booked;
      if (g % kGamesPerRound == 0) {
        // As auto-play does: a day's syncs go on while the next day plays; the last day's are waited for.
        if (g < p.league.ScheduleCount) {
          dayJournal->CommitInBackground();
        } else {
          dayJournal->Commit();
        }
        dayJournal.reset();
      }
      for (Side side : kSides) {
        const int score = p.session.game.Score[side];
        for (int shift = 0; shift < 16; shift += 8) {
          result.signature ^= static_cast<std::uint64_t>((score >> shift) & 0xff);
          result.signature *= 1099511628211ull;
        }
      }
    }
    const std::string label = "season " + std::to_string(season);
    bench::DumpCountedInstructions(label.c_str());
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  result.userSeconds = seconds(after.ru_utime) - seconds(before.ru_utime);
  result.systemSeconds = seconds(after.ru_stime) - seconds(before.ru_stime);
  result.steps = bench::stepAllocations;
  result.narration = narration.signature;

  // The team file's records against the results file.
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadScores(p);
  int wins[kTeams + 1] = {}, losses[kTeams + 1] = {};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[r];
    const int visitor = row.Teams[1], home = row.Teams[2];
    if (visitor < 1 || visitor > kTeams || home < 1 || home > kTeams) continue;
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins[visitor] : losses[visitor]);
    ++(visitorWon ? losses[home] : wins[home]);
  }
  for (int t = 1; t <= kTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.Wins != wins[t] || team.Losses != losses[t]) ++result.recordMismatches;
  }
  // The box file of every result: its starters, and the turnovers it charges to nobody, by club.
  int boxTeamTurnovers[kTeams + 1] = {};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[r];
    const std::string bytes = base::ReadWholeFile(base::JoinPath(folder, row.BoxFile.trimmed()));
    const BoxScoreRecord box = DecodeBoxRecord(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    bool five = true;
    for (int side = 1; side <= 2; ++side) {
      int starters = 0;
      for (int player = 1; player <= 30; ++player) starters += box.GameLines(player, side).GamesStarted == 1;
      five = five && starters == 5;
      const int team = row.Teams[side];
      if (team >= 1 && team <= kTeams) boxTeamTurnovers[team] += box.TeamTurnoverCounts[side];
    }
    if (five) ++result.fiveStarterGames;
  }
  double games = 0, points = 0, fga = 0, threes = 0, fta = 0, rebounds = 0, assists = 0, steals = 0,
         blocks = 0, turnovers = 0, fouls = 0, teamTurnovers = 0, boxTeamTurnoverSum = 0;
  for (int t = 1; t <= kTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.TeamTurnovers[1] != boxTeamTurnovers[t]) ++result.teamTurnoverMismatches;
    const TeamStatLine& own = team.SeasonTotals[1];
    games += team.Wins + team.Losses;
    points += own.Points();
    fga += own.FieldGoalsAttempted;
    threes += own.ThreesAttempted;
    fta += own.FreeThrowsAttempted;
    rebounds += own.Rebounds;
    assists += own.Assists;
    steals += own.Steals;
    blocks += own.BlockedShots;
    turnovers += own.Turnovers;
    fouls += own.PersonalFouls;
    teamTurnovers += team.TeamTurnovers[1];
    boxTeamTurnoverSum += boxTeamTurnovers[t];
  }
  if (games > 0) {
    char line[400];
    std::snprintf(line, sizeof line,
                  "pts %.2f fga %.2f 3pa %.2f fta %.2f reb %.2f ast %.2f stl %.2f blk %.2f to %.2f pf %.2f "
                  "team-to %.3f (box scores %.3f)",
                  points / games, fga / games, threes / games, fta / games, rebounds / games, assists / games,
                  steals / games, blocks / games, turnovers / games, fouls / games, teamTurnovers / games,
                  boxTeamTurnoverSum / games);
    result.averages = line;
  }
  result.folderSignature = FolderSignature(folder);
  std::filesystem::remove_all(folder);
  return result;
}

void BM_SeasonWithBooking(benchmark::State& state) {
  const int seasons = SeasonsToPlay();
  const int games = kGames * seasons;
  SeasonResult result;
  for (auto _ : state) result = PlaySeason(seasons);
  state.counters["games/s"] = result.seconds > 0 ? result.booked / result.seconds : 0;
  const double laterGames = games > 1 ? games - 1 : 1;
  const double stepAllocsPerGame = static_cast<double>(result.steps.allocations) / laterGames;
  state.counters["step allocs/game"] = stepAllocsPerGame;
  state.counters["most/step"] = static_cast<double>(result.steps.worstStep);
  std::printf(
      "season: %d of %d games booked in %.2f s (%.1f games/s); teams whose record differs from SCORES: %d; "
      "signature %016llx; league folder %016llx; narration %016llx\n",
      result.booked, games, result.seconds, result.seconds > 0 ? result.booked / result.seconds : 0.0,
      result.recordMismatches, static_cast<unsigned long long>(result.signature),
      static_cast<unsigned long long>(result.folderSignature),
      static_cast<unsigned long long>(result.narration));
  std::printf(
      "season: games whose box books five starters a side: %d of %d; teams whose season team turnovers "
      "differ "
      "from their box scores: %d\nseason: a team's averages a game: %s\n",
      result.fiveStarterGames, result.booked, result.teamTurnoverMismatches, result.averages.c_str());
  std::printf(
      "season: CPU time of the %d games (loads, play and bookings): user %.2f s, system %.2f s, %.2f s in "
      "all\n",
      result.booked, result.userSeconds, result.systemSeconds, result.userSeconds + result.systemSeconds);
  std::printf(
      "season: heap allocations of a game after the first: %.1f in its possession steps before the last (%.2f a "
      "step, the most in one step %llu), %.0f in its last step, which books it (the most %llu), %.0f in all "
      "with its loads and set-up\n",
      stepAllocsPerGame,
      static_cast<double>(result.steps.allocations) / static_cast<double>(std::max<std::uint64_t>(result.steps.steps, 1)),
      static_cast<unsigned long long>(result.steps.worstStep),
      static_cast<double>(result.steps.endingAllocations) / laterGames,
      static_cast<unsigned long long>(result.steps.worstEndingStep), static_cast<double>(result.gameAllocations) / laterGames);
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) == 0)
    std::printf("season: peak resident size %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}
BENCHMARK(BM_SeasonWithBooking)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
