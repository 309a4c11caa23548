// The power rankings: every active team's power value, the teams ranked by it, and the "POWER" report.
#pragma once

#include <string>
#include <vector>

#include "program/power_rank_tables.h"

struct Program;

namespace ZQLEAGUEREPORTS {

using PowerRankTables = ::PowerRankTables;

// The won-lost text: wins, "-", losses, with one leading blank under 10 wins.
std::string PowerRankRecordText(int wins, int losses);

// The core, on the teams in memory: each active team's power value and opponent totals computed, the
// teams ranked by falling value with the exchange procedure (equal values keep their order), into the
// program-wide tables p.reports.PowerRanks.
const PowerRankTables& RankTeams(Program& p);

// The report's lines from a ranking.
std::vector<std::string> PowerRankingsReportLines(const Program& p, const PowerRankTables& tables);

// DisplayPowerRankings: rereads all teams, ranks them and, unless `quiet` (QuietReports or
// StandingsComputeOnly), writes the "POWER" report and shows it. The current team and slot are kept.
const PowerRankTables& DisplayPowerRankings(Program& p, bool quiet = false);

}  // namespace ZQLEAGUEREPORTS
