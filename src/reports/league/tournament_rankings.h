// The league reports' rankings that a tournament is made from (ZqCreateTournament::TournamentRankings).
#pragma once

#include <vector>

#include "league/playoffs/tournament.h"

struct Program;

namespace ZQLEAGUEREPORTS {

// The active teams by falling power value (RankTeams), the values computed from the teams in memory.
std::vector<int> PowerRankOrder(Program& p);

// PowerRankOrder and SilentStandingsOrder.
ZqCreateTournament::TournamentRankings TournamentRankings();

}  // namespace ZQLEAGUEREPORTS
