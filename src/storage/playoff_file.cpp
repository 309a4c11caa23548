#include "storage/playoff_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/playoff_record.h"

namespace ZQLOAD {
namespace {

constexpr int kUnranked = 999;

// Seed ranks of one bracket by team number 0 to 720; a smaller rank is the better seed. Team 0 (an
// empty place) ranks 0, ahead of every team.
class SeedRanks {
 public:
  SeedRanks(const Program& p, const PlayoffRecord& record, int bracket) {
    ranks_.fill(kUnranked);
    ranks_[0] = 0;
    const auto& teams = p.league.Teams;
    // In seed order, so that a team holding several seeds takes the rank of the highest-numbered one.
    for (int seed = 1; seed <= 16; ++seed) {
      const int team = record.Seeds(bracket, seed);
      if (team < 1 || team > kLeagueTeams || static_cast<std::size_t>(team) >= teams.size()) continue;
      if (teams[static_cast<std::size_t>(team)].InUse != 1) continue;
      ranks_[static_cast<std::size_t>(team)] = seed > 8 ? seed - 8 : seed;
    }
  }

  // A team number outside 0..720 ranks like an unseeded team.
  int operator()(int team) const {
    if (team < 0 || team > kLeagueTeams) return kUnranked;
    return ranks_[static_cast<std::size_t>(team)];
  }

 private:
  std::array<int, kLeagueTeams + 1> ranks_;
};

int RoundOfSeries(int series) {
  if (series <= 8) return 1;
  if (series <= 12) return 2;
  if (series <= 14) return 3;
  return 4;
}

// The series that the winner of `series` moves on to, and the other series of the same half of round
// 2 (the next series itself from round 2 on).
std::pair<int, int> NextSeries(int series) {
  static constexpr std::array<std::pair<int, int>, 16> kTree = {{{0, 0},
                                                                 {9, 10},
                                                                 {9, 10},
                                                                 {10, 9},
                                                                 {10, 9},
                                                                 {11, 12},
                                                                 {11, 12},
                                                                 {12, 11},
                                                                 {12, 11},
                                                                 {13, 13},
                                                                 {13, 13},
                                                                 {14, 14},
                                                                 {14, 14},
                                                                 {15, 15},
                                                                 {15, 15},
                                                                 {0, 0}}};
  return kTree[static_cast<std::size_t>(series)];
}

bool NotStarted(const PlayoffRecord& r, int b, int s) {
  return r.AwayWins(b, s) == 0 && r.HomeWins(b, s) == 0;
}

void SwapTeams(PlayoffRecord& r, int b, int s) {
  const std::int16_t home = r.HomeTeams(b, s);
  r.HomeTeams(b, s) = r.AwayTeams(b, s);
  r.AwayTeams(b, s) = home;
}

// Moves the winner of every decided series of bracket b on to its next series.
void AdvanceWinners(Program& p, PlayoffRecord& r, int b) {
  for (int c = 1; c <= 15; ++c) {
    p.sideFiles.PlayoffRounds = static_cast<std::int16_t>(RoundOfSeries(c));
    const int wins = r.SeriesLength[p.sideFiles.PlayoffRounds];
    // Only equality decides; when both sides show the deciding count the home side is taken.
    int winner = 0;
    if (r.AwayWins(b, c) == wins) winner = r.AwayTeams(b, c);
    if (r.HomeWins(b, c) == wins) winner = r.HomeTeams(b, c);
    if (winner <= 0) continue;
    const auto [next, other] = NextSeries(c);
    if (winner == r.HomeTeams(b, next) || winner == r.AwayTeams(b, next) || winner == r.HomeTeams(b, other) ||
        winner == r.AwayTeams(b, other))
      continue;
    if (r.HomeTeams(b, next) != 0) {
      r.AwayTeams(b, next) = static_cast<std::int16_t>(winner);
    } else {
      r.HomeTeams(b, next) = static_cast<std::int16_t>(winner);
    }
  }
}

// Re-pairs one half of round 2 (series s1 and s2) by rank once all four places are known and neither
// series has a win: best against worst, second against third, the better rank at home.
void ReseedHalf(PlayoffRecord& r, int b, int s1, int s2, const SeedRanks& rank) {
  std::array<std::int16_t, 4> list = {r.AwayTeams(b, s1), r.HomeTeams(b, s1), r.AwayTeams(b, s2),
                                      r.HomeTeams(b, s2)};
  for (std::int16_t team : list) {
    if (team <= 0) return;
  }
  if (!NotStarted(r, b, s1) || !NotStarted(r, b, s2)) return;
  // This exchange sort over all pairs leaves the list from the best rank to the worst; equal ranks keep
  // the order it gives them.
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      if (rank(list[i]) < rank(list[j])) std::swap(list[i], list[j]);
    }
  }
  r.HomeTeams(b, s1) = list[0];
  r.AwayTeams(b, s1) = list[3];
  r.HomeTeams(b, s2) = list[1];
  r.AwayTeams(b, s2) = list[2];
}

void Reseed(PlayoffRecord& r, int b, const SeedRanks& rank) {
  const auto swapWhenAwayBetter = [&](int s) {
    if (r.HomeTeams(b, s) > 0 && r.AwayTeams(b, s) > 0 && NotStarted(r, b, s) &&
        rank(r.AwayTeams(b, s)) < rank(r.HomeTeams(b, s)))
      SwapTeams(r, b, s);
  };
  if (r.FinalHomeSwap != 1) swapWhenAwayBetter(15);
  swapWhenAwayBetter(13);
  swapWhenAwayBetter(14);
  ReseedHalf(r, b, 9, 10, rank);
  ReseedHalf(r, b, 11, 12, rank);
}

// Gives home court to the better rank in every series 1 to 14 that has not started.
void HomeCourtBySeed(PlayoffRecord& r, int b, const SeedRanks& rank) {
  for (int s = 1; s <= 14; ++s) {
    if (r.HomeTeams(b, s) < 0 || r.AwayTeams(b, s) < 0 || !NotStarted(r, b, s)) continue;
    if (rank(r.AwayTeams(b, s)) < rank(r.HomeTeams(b, s))) SwapTeams(r, b, s);
  }
}

}  // namespace

void SavePlayoffs(Program& p) {
  const PlayoffRecord& record = p.sideFiles.Playoffs.at(1);
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kPlayoffFileName), kPlayoffRecordLength,
      /*keepOldBytes=*/true, [&record](base::RecordFile& file) { file.writeRecord(1, record); },
      p.journal.OpenJournal);
}

void LoadPlayoffs(Program& p) {
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kPlayoffFileName);
  base::CreateIfMissing(path);
  {
    base::RecordFile file(path, kPlayoffRecordLength);
    file.readRecord(1, r);
  }

  if (r.DefaultsMarker != 99) {
    r.ReSeed = 1;
    r.DefaultsMarker = 99;
  }
  for (std::uint8_t& wins : r.SeriesLength) {
    if (wins == 0) wins = 1;
  }

  for (int b = 1; b <= 4; ++b) {
    p.sideFiles.PlayoffGame = static_cast<std::int16_t>(b);
    const SeedRanks rank(p, r, b);
    AdvanceWinners(p, r, b);
    if (r.ReSeed == 1) Reseed(r, b, rank);
  }

  // The ranks are built anew: the seeds and the teams in use have not changed since.
  for (int b = 1; b <= 4; ++b) HomeCourtBySeed(r, b, SeedRanks(p, r, b));

  if (r.CurrentBracket < 1 || r.CurrentBracket > 5) r.CurrentBracket = 1;
  p.sideFiles.PlayoffGame = r.CurrentBracket;
}

}  // namespace ZQLOAD
