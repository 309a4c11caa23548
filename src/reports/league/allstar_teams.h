// The player score and the all-star ranking: the season's players ranked by position by one score
// computed from their replay statistics, their team's record and their man defence.
#pragma once

#include <array>
#include <string>
#include <vector>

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

// Ranks the league-wide player table by position. A player counts when his team number is a league
// team's (1 to 720; the table may hold free agents and the records of no team), his primary position is
// 1 to 5 and his replay field goals made are not negative. A score
// enters a position's table when it is greater than the score in its last row; the new entry takes the
// last row and the rows are sorted again, highest first.
AllStarTables AllStarTeams(const Program& p);

// The report lines of the all-star teams: the title "   All-Star Teams" unless `noTitle`
// (NoReportTitle), and unless `quiet` (QuietReports) the five teams, the k-th made of the k-th best
// player at each position, each under its caption and followed by an empty line.
std::vector<std::string> AllStarTeamsLines(const Program& p, const AllStarTables& tables, bool quiet,
                                           bool noTitle);

// Places kept in the MVP standings.
inline constexpr int kMvpPlaces = 100;

// The MVP standings by place 1..100, best first; index 0 unused; a place not filled holds 0 or "".
struct MvpTables {
  std::array<int, kMvpPlaces + 1> MvpScore{};          // the score, rounded
  std::array<std::string, kMvpPlaces + 1> MvpLines{};  // "PG First Last - ABR"
  std::array<int, kMvpPlaces + 1> MvpPlayer{};         // the player's record number in the player file
};

// LeagueMVP: every record of the league's player file whose team is a league team (1 to 720) with no
// more than 199 wins and 199 losses, ranked by the player score into the best 100.
MvpTables LeagueMVP(const Program& p);

// The report lines of the MVP standings: the title "    MVP Award Standings" unless `noTitle`, and
// unless `noTitle` or `quiet` the hundred places.
std::vector<std::string> LeagueMVPLines(const MvpTables& tables, bool quiet, bool noTitle);

}  // namespace ZQLEAGUEREPORTS
