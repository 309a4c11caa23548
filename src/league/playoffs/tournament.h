// Tournament creation: the league's active teams listed with their regular-season records and power
// ranks, an automatic berth for each division's leader, and a tournament of 16, 32 or 64 teams dealt
// from the power rankings into one, two or four brackets of sixteen seeds.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "program/league_limits.h"

struct Program;

namespace ZqCreateTournament {

struct TournamentList {
  std::vector<int> RowTeam;       // team of each row, rows in name order
  std::vector<std::string> Rows;  // the rows' texts
  // The active teams by the power rank the rows show.
  std::vector<int> PowerOrder;
  bool PlayoffModule = false;  // the league is a playoff module, whose teams keep their regular season
  std::array<int, kLeagueTeams + 1> HasBerth{};
  int BerthCount = 0;
};

// The rankings of the league reports that a tournament is made from, given by its caller
// (ZQLEAGUEREPORTS::TournamentRankings() gives the reports' own).
struct TournamentRankings {
  // The active teams by falling power value (an exchange sort that swaps only on a strictly higher
  // value), the values computed from the teams in memory.
  std::function<std::vector<int>(Program&)> PowerRankOrder;
  // The active teams in standings order by the division records, computed on the teams in memory
  // without a report.
  std::function<std::vector<int>(Program&)> StandingsOrder;
};

// Reads the teams and, with the regular-season wins, losses and power values put in their places in
// memory only, ranks them by those records: the power rank each row
// shows is the league's power ranking computed on them, in a playoff module the regular-season power
// values as kept (its statistics are erased), and each division's leader by the division
// records (in a playoff module by the regular-season records) gets a berth (a division named
// "INDEPENDENTS" gives none). The teams in memory and in the file are as read afterwards, a negative
// power value made 0.
TournamentList PrepareTournamentList(Program& p, const TournamentRankings& rankings);

// The caption of the berth count: "Automatic Berths(n)".
std::string BerthCaption(const TournamentList& list);

// A click on row `row` (0-based) toggles its team's berth.
void ToggleBerth(TournamentList& list, int row);
// "Clear Automatic Berths" after its question: gives whether they were cleared.
bool ClearBerths(Program& p, TournamentList& list);

// The brackets' seeds of a field of n teams (field positions 1..n) dealt over b brackets in serpentine
// order: entry [bracket][slot] is the field position in that seed slot (0 = none).
std::array<std::array<int, 17>, 5> DealField(int teams, int brackets);

// "Create Tournament" with sizeIndex 0 ("16 Teams"), 1 ("32 Teams") or 2 ("64 Teams"), seriesIndex 0..3
// ("One Game" .. "Best Of 7") and whether the first-round pairings are made. The seeds, series and
// series lengths are written to the playoff file under the league journal. The field is taken in power
// order: in a playoff module the regular-season order the list shows, elsewhere a fresh ranking of the
// teams as they stand. Gives whether it was created (false after a refusal's message or a No).
// `hourglass`, when given, is called with true after the Yes and with false before the record is saved.
bool CreateTournament(Program& p, const TournamentRankings& rankings, const TournamentList& list,
                      int sizeIndex, int seriesIndex, bool setPairings,
                      const std::function<void(bool busy)>& hourglass = {});

}  // namespace ZqCreateTournament
