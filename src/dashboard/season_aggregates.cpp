#include "dashboard/season_aggregates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/league/power_rankings.h"
#include "storage/era_lookup.h"
#include "storage/league_journal.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace ZQMAINMENU {

namespace {

constexpr const char* kPlayerHeaders[] = {"PLAYER-ID", "PLAYER-NAME", "TEAM",  "TEAM-GAMES", "GAMES",
                                          "PTS/G",     "REB/G",       "AST/G", "ST/G",       "BK/G"};
constexpr int kPlayerCols = 10;

constexpr const char* kTeamHeaders[] = {"TEAM-ID",      "TEAM-NAME",    "PCT",         "PTS/G", "OPP/G",
                                        "POWER",        "FG%",          "3P%",         "FT%",   "REB/G",
                                        "AST/G",        "TO/G",         "ST/G",        "BK/G",  "PTS/100",
                                        "Opponent FG%", "Opponent 3P%", "Opponent FT%"};
constexpr int kTeamCols = 25;

using base::Ix;

bool InUse(const Program& p, int t) { return p.league.Teams[Ix(t)].InUse == 1; }

std::string PlayerFilePath(const Program& p) {
  return base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
}

// Made / attempted, 0 without attempts.
double Ratio(int made, int attempted) { return attempted > 0 ? static_cast<double>(made) / attempted : 0.0; }

// The thirteen ratings that the free agents' repair averages.
template <class F>
void ForEachRepairedRating(PlayerRecord& r, F f) {
  f(r.OffenseRating, true);
  f(r.PassingRating, false);
  f(r.InsideRating, false);
  f(r.OutsideRating, false);
  f(r.DriveRating, false);
  f(r.ThreeRating, false);
  f(r.FastbreakRating, false);
  f(r.DunkRating, false);
  f(r.OffReboundRating, false);
  f(r.DefReboundRating, false);
  f(r.SportsmanshipRating, false);
  f(r.BaseManDefense, false);
  f(r.BaseInsideDefense, false);
}

}  // namespace

void SortTeamsByName(Program& p) {
  auto& byName = p.dashboard.TeamsByName;
  byName.fill(0);
  int n = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (InUse(p, t)) byName[Ix(++n)] = t;
  }
  p.dashboard.ListCount = n;
  const auto nameOf = [&](int i) -> const char* { return p.league.Teams[Ix(byName[Ix(i)])].City.bytes; };
  for (int i = 1; i <= n; ++i) {
    for (int k = i; k <= n; ++k) {
      if (std::memcmp(nameOf(i), nameOf(k), 20) > 0) std::swap(byName[Ix(i)], byName[Ix(k)]);
    }
  }
  auto& list = p.dashboard.LeaderPictureList;
  list.assign(std::begin(kDashboardViews), std::end(kDashboardViews));
  for (int k = 1; k <= n; ++k) list.push_back(p.league.Teams[Ix(byName[Ix(k)])].City.str());
}

int ChooseStatSet(const Program& p) {
  int line = kRealSet;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams[Ix(t)];
    if (team.InUse == 1 && (team.Wins > 0 || team.Losses > 0)) line = kReplaySet;
  }
  if (p.league.LeagueRules.HideRealStats == 1) line = kReplaySet;
  return line;
}

void LoadPlayerTable(Program& p) {
  const std::string path = PlayerFilePath(p);
  // A missing player file is opened as an empty one, and so made.
  base::CreateIfMissing(path);
  const double length = static_cast<double>(base::FileLength(path));
  // A last record one byte short (1499 bytes of its 1500-byte slot) still counts.
  const int n = std::min(static_cast<int>(std::floor(length / kPlayerRecordLength + 0.5)), kAllPlayersLimit);
  p.dashboard.PlayerFileCount = n;
  p.league.AllPlayersCount = n;
  auto& all = p.league.AllPlayers;
  if (all.size() < Ix(n) + 1) all.resize(Ix(n) + 1);
  if (n <= 0) return;
  base::RecordFile file(path, kPlayerRecordLength);
  for (int r = 1; r <= n; ++r) file.readRecord(r, all[Ix(r)]);
}

int RepairRosters(Program& p) {
  std::vector<int> changed;
  const int count = p.league.AllPlayersCount;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& team = p.league.Teams[Ix(t)];
    if (team.InUse != 1) continue;
    bool cleared = false;
    for (int slot = 1; slot <= 30; ++slot) {
      const int player = team.Roster[slot];
      if (player <= 0) continue;
      // A number past the player table names no player of this team.
      const int owner = player <= count ? p.league.AllPlayers[Ix(player)].TeamNumber : 0;
      if (owner == t || owner == t + 1000) continue;
      team.Roster[slot] = 0;
      cleared = true;
    }
    if (cleared) changed.push_back(t);
  }
  if (changed.empty()) return 0;

  storage::LeagueJournalScope scope(p);
  {
    base::RecordFile file(base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kTeamFileName)),
                          kTeamRecordLength, &scope.journal());
    for (int t : changed) file.writeRecord(t, p.league.Teams[Ix(t)]);
  }
  scope.Commit();
  return static_cast<int>(changed.size());
}

void SetSeasonGamesFactor(Program& p) {
  double factor = 1.0;
  for (int i = 1; i <= p.league.AllPlayersCount; ++i) {
    const PlayerRecord& r = p.league.AllPlayers[Ix(i)];
    if (r.BaseYear == kShortenedSeasonYear && r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams &&
        r.Stats[kRealSet].Games >= kShortenedSeasonRealGames) {
      factor = kShortenedSeasonFactor;
    }
  }
  p.dashboard.SeasonGamesFactor = factor;
}

void BuildPlayerGrid(Program& p, int statSet) {
  DashboardTable& grid = p.dashboard.PlayerGrid;
  grid.Reset(1, kPlayerCols);
  for (int c = 0; c < kPlayerCols; ++c) grid.At(0, c) = kPlayerHeaders[c];

  p.dashboard.LeaderGamesFactor = 1.0;
  const bool largeLeague = p.dashboard.ListCount > 100;
  int row = 0;
  for (int i = 1; i <= p.league.AllPlayersCount; ++i) {
    PlayerRecord& r = p.league.AllPlayers[Ix(i)];
    if (r.Sex.str() == "W") p.dashboard.LeaderGamesFactor = 0.4;

    const StatLine s = r.Stats[statSet];
    const int games = s.Games;
    const int team = r.TeamNumber;
    bool qualifies = true;
    if (r.PlayerType.str() == "C" && largeLeague) {
      qualifies = false;
      if (team >= 1 && team <= 998 && games > 0) {
        const double g = games;
        qualifies = s.Minutes / g >= 30 || s.Points() / g >= 15 || s.Rebounds / g >= 5 ||
                    s.Assists / g >= 5 || s.Steals / g >= 1.5 || s.BlockedShots / g >= 1.5;
      }
    }
    if (!qualifies || team < 1 || team > 998 || r.BaseYear <= 1920 || games >= 250) continue;

    ++row;
    grid.SetRows(row + 1);
    int teamGames = 0;
    if (team <= kLeagueTeams) {
      const TeamRecord& tr = p.league.Teams[Ix(team)];
      if (statSet == kRealSet) {
        if (r.BaseYear > 2050) r.BaseYear = 2014;
        const auto table = tr.TeamType.str() == "C" ? ZQLOAD::EraTable::College : ZQLOAD::EraTable::Pro;
        teamGames = ZQLOAD::EraRow(p, table, r.BaseYear).GamesPerTeam;
      } else {
        teamGames = tr.Wins + tr.Losses;
      }
    }
    grid.At(row, 0) = std::to_string(i);
    grid.At(row, 1) = r.LastName.trimmed() + "," + r.FirstName.trimmed();
    grid.At(row, 2) = std::to_string(team);
    grid.At(row, 3) = std::to_string(teamGames);
    grid.At(row, 4) = std::to_string(games);
    const double g = games < 1 ? 0.0 : games;
    const auto perGame = [&](int count) { return g > 0 ? count / g : 0.0; };
    grid.At(row, 5) = numtext::Format(perGame(s.Points()), "#0.000");
    grid.At(row, 6) = numtext::Format(perGame(s.Rebounds), "#0.00000");
    grid.At(row, 7) = numtext::Format(perGame(s.Assists), "#0.00000");
    grid.At(row, 8) = numtext::Format(perGame(s.Steals), "#0.00000");
    grid.At(row, 9) = numtext::Format(perGame(s.BlockedShots), "#0.00000");
  }
}

void RefreshPlayerAggregates(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadScores(p);
  SortTeamsByName(p);
  p.dashboard.PlayerGrid.Reset(1, kPlayerCols);
  p.dashboard.DashboardStatSet = ChooseStatSet(p);
  LoadPlayerTable(p);
  RepairRosters(p);
  SetSeasonGamesFactor(p);
  BuildPlayerGrid(p, p.dashboard.DashboardStatSet);
}

bool RepairFreeAgentRatings(Program& p) {
  RulesRecord& rules = p.league.LeagueRules;
  const TeamRecord& first = p.league.Teams[1];
  if (first.TeamType.str() == "C" || first.SeasonYear != kFreeAgentRepairSeason ||
      rules.PlayerFixMarker == 99)
    return false;
  rules.PlayerFixMarker = 99;

  auto& all = p.league.AllPlayers;
  const int n = p.league.AllPlayersCount;
  std::vector<int> changed;
  for (int i = 1; i <= n; ++i) {
    PlayerRecord& agent = all[Ix(i)];
    if (agent.TeamNumber != kFreeAgentTeam) continue;
    double minutes = 0;
    std::array<double, 13> sums{};
    for (int j = 1; j <= n; ++j) {
      PlayerRecord& other = all[Ix(j)];
      if (j == i || std::memcmp(other.FirstName.bytes, agent.FirstName.bytes, 15) != 0 ||
          std::memcmp(other.LastName.bytes, agent.LastName.bytes, 15) != 0 || other.Age != agent.Age) {
        continue;
      }
      const double m = other.Stats[kRealSet].Minutes;
      minutes += m;
      std::size_t k = 0;
      ForEachRepairedRating(other, [&](std::uint8_t& rating, bool) { sums[k++] += m * rating; });
    }
    if (minutes <= 0) continue;
    std::size_t k = 0;
    ForEachRepairedRating(agent, [&](std::uint8_t& rating, bool offense) {
      const double mean = sums[k++] / minutes;
      rating = offense ? numtext::ToByte(std::floor(mean / 10 + 0.5) * 10)
                       : numtext::ToByte(std::floor(mean + 0.5));
    });
    changed.push_back(i);
  }
  if (!changed.empty()) {
    storage::LeagueJournalScope scope(p);
    {
      base::RecordFile file(PlayerFilePath(p), kPlayerRecordLength, &scope.journal());
      for (int i : changed) file.writeRecord(i, all[Ix(i)]);
    }
    scope.Commit();
  }
  return true;
}

PowerRanking RankTeamsByPower(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  const ZQLEAGUEREPORTS::PowerRankTables& tables = ZQLEAGUEREPORTS::RankTeams(p);
  PowerRanking ranking;
  for (int k = 1; k <= tables.PowerRankCount; ++k) {
    ranking.Teams.push_back(tables.PowerRankTeam[Ix(k)]);
    ranking.Values.push_back(tables.PowerRankValue[Ix(k)]);
  }
  return ranking;
}

void BuildTeamGrid(Program& p, const PowerRanking& ranking) {
  LeagueState& lg = p.league;
  const RulesRecord& rules = lg.LeagueRules;
  DashboardTable& grid = p.dashboard.TeamGrid;
  grid.Reset(1, kTeamCols);
  for (int c = 0; c < static_cast<int>(std::size(kTeamHeaders)); ++c) grid.At(0, c) = kTeamHeaders[c];

  // The division at which the active divisions pass half their number starts conference 2.
  int split = 0;
  int counted = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (lg.DivisionActive[Ix(d)] != 1) continue;
    ++counted;
    if (counted > lg.ActiveDivisionCount / 2.0) {
      split = d;
      break;
    }
  }
  lg.DivisionActive.fill(0);

  const bool divisionStandings = rules.StandingsMode == 1;
  const bool divisionTieBreak = divisionStandings && rules.PeriodsPerGame != 4;
  int row = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = lg.Teams[Ix(t)];
    if (team.InUse != 1) continue;
    ++row;
    grid.SetRows(row + 1);
    grid.At(row, 0) = std::to_string(t);
    grid.At(row, 1) = team.City.trimmed();

    const int w = team.Wins;
    const int l = team.Losses;
    double g = w + l == 0 ? 1 : w + l;
    double key = w / g;
    if (divisionStandings && rules.PeriodsPerGame <= 2) {
      const int dg = team.DivisionWins + team.DivisionLosses;
      key = dg == 0 ? 0.0 : static_cast<double>(team.DivisionWins) / dg;
    }
    if (w + l == 0 && lg.ResultCount == 0) {
      const int rg = team.RealWins + team.RealLosses;
      g = rg == 0 ? 1 : rg;
      key = team.RealWins / g;
    }
    key = key * 100000 + (divisionTieBreak ? team.DivisionWins : w);
    if (key <= 0) key -= divisionTieBreak ? team.DivisionLosses : l;
    if (divisionStandings && rules.PeriodsPerGame == 4)
      lg.TeamDivision[Ix(t)] = lg.TeamDivision[Ix(t)] < split ? 1 : 2;
    lg.DivisionActive[Ix(lg.TeamDivision[Ix(t)])] = 1;
    grid.At(row, 2) = std::to_string(static_cast<long long>(std::floor(key * 10000 + t)));

    const TeamStatLine own = team.SeasonTotals[1];
    const TeamStatLine opp = team.SeasonTotals[2];
    const auto points = [](const TeamStatLine& s) {
      return 2 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade;
    };
    const auto perGame = [&](double v) { return numtext::Format(v / g, "##0.0"); };
    const auto pct = [](int made, int attempted) { return numtext::Format(Ratio(made, attempted), "#.000"); };
    grid.At(row, 3) = perGame(points(own));
    grid.At(row, 4) = perGame(points(opp));
    for (int k = 1; k <= ranking.Count(); ++k) {
      if (ranking.Teams[Ix(k)] == t) grid.At(row, 5) = numtext::Format(ranking.Values[Ix(k)], "##0.0");
    }
    grid.At(row, 6) = pct(own.FieldGoalsMade, own.FieldGoalsAttempted);
    grid.At(row, 7) = pct(own.ThreesMade, own.ThreesAttempted);
    grid.At(row, 8) = pct(own.FreeThrowsMade, own.FreeThrowsAttempted);
    grid.At(row, 9) = perGame(own.Rebounds + team.TeamRebounds[2]);
    grid.At(row, 10) = perGame(own.Assists);
    grid.At(row, 11) = perGame(own.Turnovers + team.TeamTurnovers[1]);
    grid.At(row, 12) = perGame(own.Steals);
    grid.At(row, 13) = perGame(own.BlockedShots);
    grid.At(row, 18) = perGame(own.PersonalFouls);
    grid.At(row, 15) = pct(opp.FieldGoalsMade, opp.FieldGoalsAttempted);
    grid.At(row, 16) = pct(opp.ThreesMade, opp.ThreesAttempted);
    grid.At(row, 17) = pct(opp.FreeThrowsMade, opp.FreeThrowsAttempted);
  }
  SortDescending(grid, 2);
}

void RefreshTeamAggregates(Program& p) {
  ZQLOAD::LoadRules(p);
  RepairFreeAgentRatings(p);
  ZQLOAD::SaveRules(p);
  const PowerRanking ranking = RankTeamsByPower(p);
  BuildTeamGrid(p, ranking);
}

void SortDescending(DashboardTable& table, int col) {
  if (table.Rows() <= 2) return;
  base::SortGridRows(table.Cells, 1, Ix(col), true);
}

void SortAscending(DashboardTable& table, int col) {
  if (table.Rows() <= 2) return;
  base::SortGridRows(table.Cells, 1, Ix(col), false);
}

}  // namespace ZQMAINMENU
