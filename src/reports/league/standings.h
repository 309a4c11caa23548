// The league standings: every team slot put into its group (a division, or one of two conferences),
// every active team given a sort key and the teams sorted by it, and the standings report with its
// splits, also as of a date.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/league_limits.h"

struct Program;
struct RulesRecord;
struct TeamRecord;

namespace ZqStandingsByDate {
struct StandingsByDateTable;
}

namespace ZQLEAGUEREPORTS {

// What a standings run leaves: the key of each team number and the active teams in standings order
// (positions 1..StandingsCount; entry 0 unused).
struct StandingsTables {
  std::array<double, kLeagueTeams + 2> StandingsKey{};
  std::array<int, kLeagueTeams + 2> StandingsOrder{};
  int StandingsCount = 0;
};

// Points scored and allowed by team number, used in place of the season totals (the standings as of a
// date): DatePointsFor and DatePointsAgainst.
struct DatePoints {
  std::vector<int> For;
  std::vector<int> Against;
};

// How a run is made.
struct StandingsRun {
  // StandingsComputeOnly: the division record decides the key, and no report is written.
  bool ComputeOnly = false;
  // The standings as of a date: points from these tables, no split columns, no reloading.
  const DatePoints* Dated = nullptr;
};

// The group of team slot t (1..720): slots 1-12 form group 1, ..., 421-432 group 36; slots 433-440
// group 1, ..., 713-720 group 36.
int StandingsGroupOf(int team);

// The key of one team: the winning percentage (in college mode the division percentage) times 100000,
// or in compute-only mode the division fraction, then plus the wins (or division wins) when the key is
// 1 or more, minus the losses (or division losses) when it is 0 or less.
double StandingsSortKey(const TeamRecord& team, int standingsMode, int periodsPerGame, bool computeOnly);

// The active teams of `teams` (by team number) keyed by StandingsSortKey under `rules` and put in
// standings order by the exchange procedure, which does not keep tied keys in team-number order.
StandingsTables SortStandings(const std::vector<TeamRecord>& teams, const RulesRecord& rules,
                              bool computeOnly);

// The core, on the team table `teams` (by team number): clears the record counters of an active team
// without games, groups every slot (TeamDivision; the conference 1 or 2 in conference mode), marks the
// groups that hold an active team (DivisionActive), keys the active teams and sorts them with the
// exchange procedure. Reloads nothing.
StandingsTables ComputeStandings(Program& p, std::vector<TeamRecord>& teams, bool computeOnly);

// The report's lines from a computed run on `teams`: the title, and a block per marked group with its
// header and team lines. Fills StandingsRowTeams (the team of each numbered line) as it goes.
std::vector<std::string> StandingsReportLines(Program& p, const std::vector<TeamRecord>& teams,
                                              const StandingsTables& tables, const DatePoints* dated);

// The standings after the rules and all teams are reread (each active team loaded into slot 1 on the
// way, as its loader brings the record up to date), with the report's lines unless compute-only.
StandingsTables LeagueStandings(Program& p, bool computeOnly, std::vector<std::string>* lines);

// DisplayStandings: rereads the rules and all teams (each active team loaded into slot 1 on the way,
// as its loader brings the record up to date), computes the standings and, unless compute-only,
// writes the "STANDINGS" report file; the router shows it unless `quiet` (QuietReports).
StandingsTables DisplayStandings(Program& p, bool quiet = false, bool computeOnly = false);

// The standings as of a date from the by-date table: each team's recounted record (wins, losses, home
// record and last result; no streak, conference or neutral games) and points, written as the
// "STANDINGS" report without split columns and shown unless `quiet`. The team table is not changed.
StandingsTables DisplayStandingsByDate(Program& p, const ::ZqStandingsByDate::StandingsByDateTable& table,
                                       bool quiet = false);

// The active teams in standings order, computed on the teams in memory without a report
// (StandingsComputeOnly): the division records decide.
std::vector<int> SilentStandingsOrder(Program& p);

}  // namespace ZQLEAGUEREPORTS
