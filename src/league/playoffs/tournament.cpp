#include "league/playoffs/tournament.h"

#include <cstdint>
#include <utility>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "league/autoplay/standings.h"
#include "league/playoffs/bracket.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "storage/team_file.h"

namespace ZqCreateTournament {
namespace {

TeamRecord& Team(Program& p, int t) { return p.league.Teams.at(static_cast<std::size_t>(t)); }

// The active teams by falling `value` (an exchange sort that swaps only on a strictly higher value, so
// that equal values keep the team order).
template <class Value>
std::vector<int> ActiveTeamsBy(Program& p, Value value) {
  std::vector<int> order;
  std::vector<double> values;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (Team(p, t).InUse != 1) continue;
    order.push_back(t);
    values.push_back(value(Team(p, t)));
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (values[j] > values[i]) {
        std::swap(values[i], values[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

}  // namespace

TournamentList PrepareTournamentList(Program& p, const TournamentRankings& rankings) {
  ZQLOAD::LoadAllTeams(p);
  TournamentList list;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (Team(p, t).InUse == 1) list.RowTeam.push_back(t);
  }
  // By the names' stored characters, all twenty.
  std::vector<std::string> stored;
  for (int t : list.RowTeam) stored.push_back(base::Utf8ToCp1252(Team(p, t).City.str()));
  const std::size_t n = list.RowTeam.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (stored[i] > stored[j]) {
        std::swap(stored[i], stored[j]);
        std::swap(list.RowTeam[i], list.RowTeam[j]);
      }
    }
  }
  // The regular-season record in the places the rankings read, lent in memory only.
  struct Kept {
    std::int16_t wins, losses;
    double power;
    std::uint8_t divisionLosses;
  };
  std::vector<Kept> kept(kLeagueTeams + 1);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& team = Team(p, t);
    if (team.PowerValue < 0) team.PowerValue = 0;
    kept[static_cast<std::size_t>(t)] = {team.Wins, team.Losses, team.PowerValue, team.DivisionLosses};
    team.Wins = team.SavedWins;  // RegularSeasonWins
    team.Losses = team.SavedLosses;
    team.PowerValue = team.SavedPowerValue;
  }
  list.PlayoffModule = p.league.LeagueRules.PlayoffModule == 1;
  // Kept (e): in a playoff module (statistics erased) power computed anew would rank teams by number.
  list.PowerOrder = list.PlayoffModule
                        ? ActiveTeamsBy(p, [](const TeamRecord& team) { return team.PowerValue; })
                        : rankings.PowerRankOrder(p);
  const std::vector<int>& power = list.PowerOrder;
  for (int t : list.RowTeam) {
    const TeamRecord& team = Team(p, t);
    int rank = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
      if (power[k] == t) rank = static_cast<int>(k) + 1;
    }
    list.Rows.push_back(team.City.str() + " " + numtext::RightField(std::to_string(team.SavedWins), 2) + "-" +
                        numtext::LeftField(std::to_string(team.SavedLosses), 2) + " " +
                        numtext::RightField(std::to_string(rank), 4));
  }
  // Kept (e): in a playoff module (statistics erased) standings computed anew would rank by fewest losses.
  const bool module = list.PlayoffModule;
  const std::vector<int> standings =
      module ? ActiveTeamsBy(
                   p, [](const TeamRecord& team) { return ZQAUTOPLAY::StandingsKey(team.Wins, team.Losses); })
             : rankings.StandingsOrder(p);
  for (int d = 1; d <= kDivisions; ++d) {
    if (p.league.DivisionActive[static_cast<std::size_t>(d)] != 1) continue;
    if (numtext::UCase(numtext::Trim(p.league.LeagueRules.DivisionNames[d].str())) == "INDEPENDENTS")
      continue;
    for (int t : standings) {
      if (p.league.TeamDivision[static_cast<std::size_t>(t)] != d) continue;
      list.HasBerth[static_cast<std::size_t>(t)] = 1;
      break;
    }
  }
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& team = Team(p, t);
    const Kept& k = kept[static_cast<std::size_t>(t)];
    team.Wins = k.wins;
    team.Losses = k.losses;
    team.PowerValue = k.power;
    team.DivisionLosses = k.divisionLosses;
  }
  // The teams go back to the file as they were read, a negative power value stored as 0. A file that
  // cannot be written is passed over, as every failing step of the preparation.
  try {
    ZQLOAD::SaveAllTeams(p);
  } catch (const base::FileError&) {
  }
  for (int t : list.RowTeam) list.BerthCount += list.HasBerth[static_cast<std::size_t>(t)] == 1;
  return list;
}

std::string BerthCaption(const TournamentList& list) {
  return "Automatic Berths(" + std::to_string(list.BerthCount) + ")";
}

void ToggleBerth(TournamentList& list, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= list.RowTeam.size()) return;
  int& berth = list.HasBerth[static_cast<std::size_t>(list.RowTeam[static_cast<std::size_t>(row)])];
  if (berth == 0) {
    berth = 1;
    ++list.BerthCount;
  } else if (berth == 1) {
    berth = 0;
    --list.BerthCount;
  }
}

bool ClearBerths(Program& p, TournamentList& list) {
  if (!p.prompts->AskYesNo("Clear all automatic berths?", "Clear all automatic berths?")) return false;
  list.HasBerth.fill(0);
  list.BerthCount = 0;
  return true;
}

std::array<std::array<int, 17>, 5> DealField(int teams, int brackets) {
  std::array<std::array<int, 17>, 5> seeds{};
  std::array<int, 5> count{};
  for (int pos = 1; pos <= teams; ++pos) {
    const int pass = (pos - 1) / brackets;
    const int b = pass % 2 == 0 ? (pos - 1) % brackets + 1 : brackets - (pos - 1) % brackets;
    const int i = ++count[static_cast<std::size_t>(b)];
    if (i > 16) continue;
    seeds[static_cast<std::size_t>(b)][static_cast<std::size_t>(ZqPlayoffs2011::SlotOfOverallSeed(i))] = pos;
  }
  return seeds;
}

bool CreateTournament(Program& p, const TournamentRankings& rankings, const TournamentList& list,
                      int sizeIndex, int seriesIndex, bool setPairings,
                      const std::function<void(bool busy)>& hourglass) {
  const int n = sizeIndex == 0 ? 16 : (sizeIndex == 1 ? 32 : 64);
  const int brackets = n / 16;
  const auto box = [&p](const std::string& text) { p.prompts->Message(text, text); };
  if (list.BerthCount > n) {
    box("You may not exceed" + numtext::Str(n) + " automatic berths!");
    return false;
  }
  if (static_cast<int>(list.RowTeam.size()) < n) {
    box("You need" + numtext::Str(n) + " teams for this tournament!");
    return false;
  }
  const std::string sure = "Are you sure? Previous tournament settings will be overwritten.";
  if (!p.prompts->AskYesNo(sure, sure)) return false;
  if (hourglass) hourglass(true);

  const std::vector<int> power = list.PlayoffModule ? list.PowerOrder : rankings.PowerRankOrder(p);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  for (int b = 1; b <= 4; ++b) {
    for (int k = 1; k <= 16; ++k) r.Seeds(b, k) = 0;
    for (int s = 1; s <= 15; ++s) {
      r.HomeTeams(b, s) = r.AwayTeams(b, s) = 0;
      r.HomeWins(b, s) = r.AwayWins(b, s) = 0;
      r.LastGameDay(b, s) = r.LastGameMonth(b, s) = 0;
      r.LastScores(b, s, 1) = r.LastScores(b, s, 2) = 0;
    }
  }
  std::vector<int> field;
  const int atLarge = n - list.BerthCount;
  int taken = 0;
  for (int t : power) {
    const int berth = list.HasBerth[static_cast<std::size_t>(t)];
    if (berth == 1) {
      field.push_back(t);
    } else if (berth == 0 && taken < atLarge) {
      field.push_back(t);
      ++taken;
    }
  }
  const auto dealt = DealField(n, brackets);
  for (int b = 1; b <= brackets; ++b) {
    for (int k = 1; k <= 16; ++k) {
      const int pos = dealt[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
      if (pos >= 1 && static_cast<std::size_t>(pos) <= field.size())
        r.Seeds(b, k) = static_cast<std::int16_t>(field[static_cast<std::size_t>(pos - 1)]);
    }
  }
  const int wins = seriesIndex >= 0 && seriesIndex <= 3 ? seriesIndex + 1 : 1;
  for (int round = 1; round <= 4; ++round) r.SeriesLength[round] = static_cast<std::uint8_t>(wins);
  if (setPairings) {
    const std::int16_t saved = p.sideFiles.PlayoffGame;  // SavedPlayoffBracket
    for (int b = 1; b <= brackets; ++b) {
      p.sideFiles.PlayoffGame = static_cast<std::int16_t>(b);
      ZqPlayoffs2011::SetPairings(p);
    }
    p.sideFiles.PlayoffGame = saved;
  }
  if (hourglass) hourglass(false);
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SavePlayoffs(p);
    scope.Commit();
  }
  ZQLOAD::LoadPlayoffs(p);
  p.prompts->Message("Tournament Creation Is Complete!", "Tournament Creation Is Complete!");
  return true;
}

}  // namespace ZqCreateTournament
