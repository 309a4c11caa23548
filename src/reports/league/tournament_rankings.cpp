#include "reports/league/tournament_rankings.h"

#include "reports/league/power_rankings.h"
#include "reports/league/standings.h"

namespace ZQLEAGUEREPORTS {

std::vector<int> PowerRankOrder(Program& p) {
  const PowerRankTables& tables = RankTeams(p);
  return {tables.PowerRankTeam.begin() + 1, tables.PowerRankTeam.begin() + 1 + tables.PowerRankCount};
}

ZqCreateTournament::TournamentRankings TournamentRankings() { return {PowerRankOrder, SilentStandingsOrder}; }

}  // namespace ZQLEAGUEREPORTS
