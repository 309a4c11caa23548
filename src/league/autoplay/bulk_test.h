// The bulk replay test, a tool for the program's developers: the open league's season is replayed a
// chosen number of times, each time from a freshly reset league, and the per-team averages over the
// replays so far are written after each one to "BulkReplay.csv" in the league folder. The tool exists
// only in a build made with the developer option (RDD_DEVELOPER_TOOLS).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/league_limits.h"

struct Program;

namespace ZQAUTOPLAY {

inline constexpr const char* kBulkReplayFileName = "BulkReplay.csv";

// Whether this build carries the bulk replay test.
bool BulkTestAvailable();

// The sums over the replays of a run, by team number 0..720 (and side 1 = the team's own totals,
// 2 = its opponents').
struct BulkTotals {
  template <class T>
  using ByTeam = std::vector<T>;
  ByTeam<std::int32_t> BulkSeasons = ByTeam<std::int32_t>(kLeagueTeams + 1);  // replays with the team in use
  ByTeam<std::int32_t> BulkGames = ByTeam<std::int32_t>(kLeagueTeams + 1);    // wins plus losses
  ByTeam<std::int32_t> BulkWins = ByTeam<std::int32_t>(kLeagueTeams + 1);
  ByTeam<std::int32_t> BulkLosses = ByTeam<std::int32_t>(kLeagueTeams + 1);
  using BySideTeam = std::array<ByTeam<std::int32_t>, 3>;
  BySideTeam BulkFGM = Sized(), BulkFGA = Sized(), BulkF3M = Sized(), BulkF3A = Sized(), BulkFTM = Sized(),
             BulkTO = Sized();
  int BulkCompleted = 0;  // replays finished

 private:
  static BySideTeam Sized() {
    BySideTeam t;
    for (auto& side : t) side.assign(kLeagueTeams + 1, 0);
    return t;
  }
};

// "Run 5 Replays?": the question before a run of n replays.
std::string BulkRunQuestion(int replays);
// "Bulk Completed: 3".
std::string BulkCompletedText(int completed);

// Adds the season of every team in use in p.league.Teams to the sums.
void AddBulkSeason(BulkTotals& totals, const Program& p);
// The results file's text: its header line and one line per team in use (team numbers 1 to 720) with
// its averages over the replays so far; lines end with "\r\n".
std::string BulkReplayCsv(const BulkTotals& totals, const Program& p);

// A run of `replays` replays: for each, `resetLeague` resets the league (statistics to zero, every game
// unplayed, injuries healed, every player active), the schedule is read again, every unplayed game is
// marked and the auto-play step plays them all; the season is added to the sums and the results file
// written. A replay ends when no marked game can be chosen or played, so that a game with a bad date
// or a human coach cannot hold the run. After each replay `replayDone` gets the count of replays
// finished, before the file is written. The final message names the file. Returns the replays done.
int BulkRun(Program& p, int replays, BulkTotals& totals, const std::function<void(Program&)>& resetLeague,
            const std::function<void(int)>& replayDone = {});

}  // namespace ZQAUTOPLAY
