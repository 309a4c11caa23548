// The dashboard refresh's season aggregates: the teams in name order and the view list, the statistics
// line, the player table reloaded by record number, the roster repair, the league-wide factors, and the
// player and team tables the dashboard views read (p.dashboard).
#pragma once

#include <vector>

struct Program;
struct DashboardTable;

namespace ZQMAINMENU {

// The seven named views of the view chooser, in order; the teams follow them.
inline constexpr const char* kDashboardViews[] = {"Snapshot",       "Team Statistics", "Team - Offense",
                                                  "Team - Defense", "Scoring",         "The Best",
                                                  "League Analysis"};

// The shortened season: a league whose team players of base season year 2019 include one with at
// least 75 games in his real statistics line plays its seasons' games scaled by 82/71.
inline constexpr int kShortenedSeasonYear = 2019;
inline constexpr int kShortenedSeasonRealGames = 75;
inline constexpr double kShortenedSeasonFactor = 82.0 / 71.0;
// The season whose leagues get the one-time repair of the free agents' ratings.
inline constexpr int kFreeAgentRepairSeason = 2017;

// Teams 1..720 in use into TeamsByName 1..ListCount, then ordered by their 20-character name fields
// (byte codes, trailing blanks included) with the exchange sort whose order of equal names shows;
// the other entries 0. Fills LeaderPictureList with the views and the names in that order.
void SortTeamsByName(Program& p);

// 2 (replay) when a team in use has a win or a loss or the rules hide the real statistics, else 1.
int ChooseStatSet(const Program& p);

// Reads records 1..n of the player file into AllPlayers 1..n (n = Int(length / 1500 + 0.5)), setting
// AllPlayersCount and PlayerFileCount; entries past n keep what they held.
void LoadPlayerTable(Program& p);

// Clears every roster place of a team in use whose player does not belong to it (his team number is
// neither t nor t + 1000; a number past the player table is no player) and writes each team so changed
// once, all under the league journal. Returns the number of teams written.
int RepairRosters(Program& p);

// SeasonGamesFactor: kShortenedSeasonFactor when a player of AllPlayers 1..AllPlayersCount on a team
// 1..720 with base season year kShortenedSeasonYear has kShortenedSeasonRealGames real games or more,
// else 1.
void SetSeasonGamesFactor(Program& p);

// LeaderGamesFactor (0.4 when a player of the table is a woman) and PlayerGrid from AllPlayers
// 1..AllPlayersCount with statistics line `statSet`.
void BuildPlayerGrid(Program& p, int statSet);

// The first half of the refresh: teams, results and players reloaded, the teams by name, the
// statistics line, the roster repair, the factors and PlayerGrid.
void RefreshPlayerAggregates(Program& p);

// When team 1 is not a college team and plays season kFreeAgentRepairSeason and the rules' marker is
// not set: sets the marker and gives each free agent with namesakes (same first and last name fields
// and age) the minutes-weighted mean of their ratings, writing the players changed under the league
// journal. Returns whether it ran.
bool RepairFreeAgentRatings(Program& p);

// The teams in use by power value, greatest first (exchange sort), after all teams are reloaded and
// each team's power value recomputed by the power rankings (ZQLEAGUEREPORTS::RankTeams): entries 1..n
// of the returned teams and values (entry 0 unused).
struct PowerRanking {
  std::vector<int> Teams{0};
  std::vector<double> Values{0.0};
  int Count() const { return static_cast<int>(Teams.size()) - 1; }
};
PowerRanking RankTeamsByPower(Program& p);

// TeamGrid, sorted by its key column, and the division table of the standings (conferences 1 and 2 in
// a four-period league with division standings).
void BuildTeamGrid(Program& p, const PowerRanking& ranking);

// The middle of the refresh: the rules reloaded, the free agents' repair, the rules saved, the power
// ranking and TeamGrid.
void RefreshTeamAggregates(Program& p);

// Rows 1.. of `table` ordered by column `col`, greatest first, by the grids' sort (base::SortGridRows):
// two cells that read as numbers compare as numbers, others as text. Rows that compare equal keep their
// order.
void SortDescending(DashboardTable& table, int col);
// The same, least first.
void SortAscending(DashboardTable& table, int col);

}  // namespace ZQMAINMENU
