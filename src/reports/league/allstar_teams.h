// The player score and the all-star ranking: the season's players ranked by position by one score
// computed from their replay statistics, their team's record and their man defence.
#pragma once

#include <array>
#include <string>

#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

struct Program;

namespace ZQLEAGUEREPORTS {

// Candidates kept for each position.
inline constexpr int kAllStarRanks = 200;

// The all-star tables by position 1..5 (PG..C) and rank 1..200, best first; index 0 of each is not used.
// An entry not filled holds 0 or an empty text.
struct AllStarTables {
  std::array<std::array<int, kAllStarRanks + 1>, 6> AllStarScore{};         // the score, rounded
  std::array<std::array<std::string, kAllStarRanks + 1>, 6> AllStarText{};  // "First Last - ABR"
  std::array<std::array<int, kAllStarRanks + 1>, 6> AllStarPlayer{};        // index in AllPlayers
};

// The player score of a player on `team`, from his replay season totals: his points and shooting,
// rebounds, assists, steals, blocks, fouls and turnovers, raised or lowered by his team's winning
// percentage and by his man defence.
double PlayerScore(const PlayerRecord& player, const TeamRecord& team);

// Ranks the league-wide player table by position. A player counts unless his team number is above 720
// (or below 0), his primary position is not 1 to 5 or his replay field goals made are negative. A score
// enters a position's table when it is greater than the score in its last row; the new entry takes the
// last row and the rows are sorted again, highest first.
AllStarTables AllStarTeams(const Program& p);

}  // namespace ZQLEAGUEREPORTS
