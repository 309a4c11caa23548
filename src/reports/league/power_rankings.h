// The power rankings: every active team's power value, the teams ranked by it, and the "POWER" report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/league_limits.h"

struct Program;

namespace ZQLEAGUEREPORTS {

// By rank 1..PowerRankCount (PowerRankTeams), best first; entry 0 unused.
struct PowerRankTables {
  std::array<int, kLeagueTeams + 2> PowerRankTeam{};  // PowerRankOrder: the team at each rank
  std::array<double, kLeagueTeams + 2> PowerRankValue{};
  std::array<std::string, kLeagueTeams + 2> PowerRankRecord{};  // " 7-3", "12-9"
  int PowerRankCount = 0;
};

// The won-lost text: wins, "-", losses, with one leading blank under 10 wins.
std::string PowerRankRecordText(int wins, int losses);

// The core, on the teams in memory: each active team's power value and opponent totals computed, the
// teams ranked by falling value with the exchange procedure (equal values keep their order).
PowerRankTables RankTeams(Program& p);

// The report's lines from a ranking.
std::vector<std::string> PowerRankingsReportLines(const Program& p, const PowerRankTables& tables);

// DisplayPowerRankings: rereads all teams, ranks them and, unless `quiet` (QuietReports or
// StandingsComputeOnly), writes the "POWER" report and shows it. The current team and slot are kept.
PowerRankTables DisplayPowerRankings(Program& p, bool quiet = false);

}  // namespace ZQLEAGUEREPORTS
