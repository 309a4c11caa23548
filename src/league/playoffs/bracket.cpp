#include "league/playoffs/bracket.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "storage/records/schedule_record.h"

namespace ZqPlayoffs2011 {
namespace {

constexpr std::array<int, 17> kOverallSeedOfSlot = {0, 1, 4, 5, 8, 9, 12, 13, 16, 2, 3, 6, 7, 10, 11, 14, 15};

PlayoffRecord& Record(Program& p) { return p.sideFiles.Playoffs.at(1); }

int CurrentBracket(const Program& p) {
  const int b = p.sideFiles.PlayoffGame;
  return b >= 1 && b <= kFinalsBracket ? b : 1;
}

// One line of a half's pairing table: series `series` gets the half's seed `home` at home and seed
// `road` on the road (0 = the place stays open for a winner, or for the other half in the final).
struct Pairing {
  int series;
  int home;
  int road;
};

// The pairing table of the top half by the number of seeded teams n (1 to 8).
std::vector<Pairing> TopHalfPairings(int n) {
  switch (n) {
    case 1:
      return {{15, 1, 0}};
    case 2:
      return {{13, 1, 2}};
    case 3:
      return {{9, 2, 3}, {13, 1, 0}};
    case 4:
      return {{9, 1, 4}, {10, 2, 3}};
    case 5:
      return {{2, 4, 5}, {9, 1, 0}, {10, 2, 3}};
    case 6:
      return {{2, 3, 6}, {3, 4, 5}, {9, 1, 0}, {10, 2, 0}};
    case 7:
      return {{2, 2, 7}, {3, 4, 5}, {4, 3, 6}, {9, 1, 0}};
    case 8:
      return {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}};
    default:
      return {};
  }
}

// The bottom half's series for a top-half series of the table.
int BottomHalfSeries(int series) {
  switch (series) {
    case 1:
      return 5;
    case 2:
      return 6;
    case 3:
      return 7;
    case 4:
      return 8;
    case 9:
      return 11;
    case 10:
      return 12;
    case 13:
      return 14;
    default:
      return 15;
  }
}

// The number of seed lists of a half (slots first..first+7) that show a team, wherever they stand in it:
// a seeded team in use whose trimmed name is longer than one character, as the lists offer them. The
// half's table then reads its first slots by that count.
int CountHalf(const Program& p, const PlayoffRecord& r, int b, int first) {
  int count = 0;
  for (int k = first; k < first + 8; ++k) {
    const int t = r.Seeds(b, k);
    count += IsLeagueTeam(p, t) && base::Utf8ToCp1252(TeamName(p, t)).size() > 1 ? 1 : 0;
  }
  return count;
}

void SaveAndReload(Program& p) {
  ZQLOAD::SavePlayoffs(p);
  ZQLOAD::LoadPlayoffs(p);
}

}  // namespace

int RoundOfSeries(int series) {
  if (series >= 1 && series <= 8) return 1;
  if (series >= 9 && series <= 12) return 2;
  if (series == 13 || series == 14) return 3;
  if (series == 15) return 4;
  return 0;
}

SeriesRange PreviousRoundSeries(int series) {
  switch (RoundOfSeries(series)) {
    case 2:
      return {1, 8};
    case 3:
      return {9, 12};
    case 4:
      return {1, 14};
    default:
      return {};
  }
}

int OverallSeed(int slot) {
  return slot >= 1 && slot <= 16 ? kOverallSeedOfSlot[static_cast<std::size_t>(slot)] : 0;
}

int SlotOfOverallSeed(int seed) {
  for (int k = 1; k <= 16; ++k) {
    if (kOverallSeedOfSlot[static_cast<std::size_t>(k)] == seed) return k;
  }
  return 0;
}

int WinsNeeded(const PlayoffRecord& r, int round) {
  if (round < 1 || round > 4) return 1;
  const int w = r.SeriesLength[round];
  return w < 1 ? 1 : w;
}

int DatedGames(const PlayoffRecord& r, int round) {
  // Kept (a): a stored length above 4 wins gives games past the seventh, which would index past the
  // record's seven dates of a series; those games have no date.
  return std::min(2 * WinsNeeded(r, round) - 1, 7);
}

bool RoadTeamHostsGame(int wins, int game) {
  switch (wins) {
    case 2:
      return game == 2;
    case 3:
      return game == 3 || game == 4;
    case 4:
      return game == 3 || game == 4 || game == 6;
    default:
      return false;
  }
}

bool IsLeagueTeam(const Program& p, int team) {
  return team >= 1 && team <= kLeagueTeams && p.league.Teams.at(static_cast<std::size_t>(team)).InUse != 0;
}

std::string TeamName(const Program& p, int team) {
  if (team < 1 || team > kLeagueTeams) return "";
  return p.league.Teams.at(static_cast<std::size_t>(team)).City.trimmed();
}

bool BracketStarted(const PlayoffRecord& r, int b) {
  for (int s = 1; s <= 15; ++s) {
    if (r.AwayWins(b, s) != 0 || r.HomeWins(b, s) != 0) return true;
  }
  return false;
}

bool RoundStarted(const PlayoffRecord& r, int b, int round) {
  for (int s = 1; s <= 15; ++s) {
    if (RoundOfSeries(s) == round && (r.AwayWins(b, s) != 0 || r.HomeWins(b, s) != 0)) return true;
  }
  return false;
}

SortedTeamList BuildSortedTeams(const Program& p) {
  SortedTeamList list;
  std::vector<std::string> stored;  // the names' stored characters, which the lengths and the order go by
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse == 0 || base::Utf8ToCp1252(team.City.trimmed()).size() <= 1) continue;
    list.Teams.push_back(t);
    list.Names.push_back(team.City.str());
    stored.push_back(base::Utf8ToCp1252(list.Names.back()));
  }
  const std::size_t n = list.Teams.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (stored[i] > stored[j]) {
        std::swap(stored[i], stored[j]);
        std::swap(list.Names[i], list.Names[j]);
        std::swap(list.Teams[i], list.Teams[j]);
      }
    }
  }
  return list;
}

bool ChooseSeed(Program& p, int slot, int team) {
  if (slot < 1 || slot > 16) return false;
  const int b = CurrentBracket(p);
  if (b == kFinalsBracket) {
    p.prompts->Message("This Bracket Is Only Used As A Finals Bracket!");
    return false;
  }
  PlayoffRecord& r = Record(p);
  if (slot != 1 && slot != 9 && r.Seeds(b, slot - 1) == 0) {
    p.prompts->Message("The higher seed must be selected first!");
    return false;
  }
  r.Seeds(b, slot) = static_cast<std::int16_t>(IsLeagueTeam(p, team) ? team : 0);
  ZQLOAD::SavePlayoffs(p);
  return true;
}

bool ClearSeedings(Program& p) {
  PlayoffRecord& r = Record(p);
  if (BracketStarted(r, CurrentBracket(p))) {
    p.prompts->Message("You may not clear seedings after playoffs have begun!");
    return false;
  }
  if (!p.prompts->AskYesNo("Clear all seedings?")) return false;
  for (int b = 1; b <= kFinalsBracket; ++b) {
    for (int k = 1; k <= 16; ++k) r.Seeds(b, k) = 0;
  }
  SaveAndReload(p);
  return true;
}

std::string DuplicateSeed(const Program& p) {
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  std::array<int, kLeagueTeams + 1> seen{};
  for (int b = 1; b <= 4; ++b) {
    for (int k = 1; k <= 16; ++k) {
      const int t = r.Seeds(b, k);
      if (t >= 1 && t <= kLeagueTeams) ++seen[static_cast<std::size_t>(t)];
    }
  }
  // By team number: the lowest-numbered team in use that is seeded twice is named.
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams.at(static_cast<std::size_t>(t)).InUse == 1 && seen[static_cast<std::size_t>(t)] >= 2)
      return TeamName(p, t);
  }
  return "";
}

namespace {
bool RefuseDuplicate(Program& p) {
  const std::string name = DuplicateSeed(p);
  if (name.empty()) return false;
  p.prompts->MessageStop(name + " is seeded more than once or in more than one bracket!",
                         "A team may only be seeded once!");
  return true;
}
}  // namespace

bool SetPairings(Program& p) {
  PlayoffRecord& r = Record(p);
  const int b = CurrentBracket(p);
  if (BracketStarted(r, b)) {
    p.prompts->Message("The playoffs have already started!");
    return false;
  }
  if (!IsLeagueTeam(p, r.Seeds(b, 1)) || !IsLeagueTeam(p, r.Seeds(b, 9))) return false;
  if (RefuseDuplicate(p)) return false;
  const int top = CountHalf(p, r, b, 1);
  const int bottom = CountHalf(p, r, b, 9);
  for (int s = 1; s <= 15; ++s) {
    r.HomeTeams(b, s) = 0;
    r.AwayTeams(b, s) = 0;
  }
  for (const Pairing& pair : TopHalfPairings(top)) {
    r.HomeTeams(b, pair.series) = r.Seeds(b, pair.home);
    if (pair.road > 0) r.AwayTeams(b, pair.series) = r.Seeds(b, pair.road);
  }
  for (const Pairing& pair : TopHalfPairings(bottom)) {
    const int s = BottomHalfSeries(pair.series);
    if (s == 15) {
      r.AwayTeams(b, 15) = r.Seeds(b, pair.home + 8);
      continue;
    }
    r.HomeTeams(b, s) = r.Seeds(b, pair.home + 8);
    if (pair.road > 0) r.AwayTeams(b, s) = r.Seeds(b, pair.road + 8);
  }
  return true;
}

bool PairingsCommand(Program& p, const std::function<void()>& drawn) {
  if (CurrentBracket(p) == kFinalsBracket) {
    p.prompts->Message("This Bracket Is Only Used As A Finals Bracket!");
    return false;
  }
  if (RefuseDuplicate(p)) return false;
  const bool built = SetPairings(p);
  if (drawn) drawn();
  SaveAndReload(p);
  return built;
}

bool SetSeriesLength(Program& p, int round, int wins) {
  if (round < 1 || round > 4 || wins < 1 || wins > 4) return false;
  PlayoffRecord& r = Record(p);
  if (RoundStarted(r, CurrentBracket(p), round)) {
    p.prompts->Message("You may not change series length after the round has started!");
    return false;
  }
  r.SeriesLength[round] = static_cast<std::uint8_t>(wins);
  ZQLOAD::SavePlayoffs(p);
  return true;
}

void SetReSeed(Program& p, bool on) {
  Record(p).ReSeed = on ? 1 : 0;
  ZQLOAD::SavePlayoffs(p);
}

void SwapFinalHomeCourt(Program& p) {
  PlayoffRecord& r = Record(p);
  if (r.FinalHomeSwap == 1) {
    r.FinalHomeSwap = 0;
  } else if (r.FinalHomeSwap == 0) {
    r.FinalHomeSwap = 1;
  }
  const int b = CurrentBracket(p);
  const std::int16_t home = r.HomeTeams(b, 15);
  r.HomeTeams(b, 15) = r.AwayTeams(b, 15);
  r.AwayTeams(b, 15) = home;
  ZQLOAD::SavePlayoffs(p);
}

bool ClearPlayoffs(Program& p) {
  if (!p.prompts->AskYesNo("Clear all results and playoff statistics (pairings will not be deleted)?"))
    return false;
  PlayoffRecord& r = Record(p);
  r.FinalHomeSwap = 0;
  for (int b = 1; b <= kFinalsBracket; ++b) {
    for (int s = 0; s <= 15; ++s) {
      r.HomeTeams(b, s) = r.AwayTeams(b, s) = r.SeriesStarted(b, s) = 0;
      r.HomeWins(b, s) = r.AwayWins(b, s) = 0;
      r.SpareSeriesBytes1(b, s) = r.SpareSeriesBytes2(b, s) = 0;
      r.LastGameMonth(b, s) = r.LastGameDay(b, s) = 0;
      for (int g = 1; g <= 7; ++g) {
        r.BoxFiles(b, s, g).clear();
        r.GameResults(b, s, g).clear();
        r.GameMonths(b, s, g) = r.GameDays(b, s, g) = 0;
      }
      r.LastScores(b, s, 1) = r.LastScores(b, s, 2) = 0;
    }
  }
  // The playoff record and the results file change together.
  storage::LeagueJournalScope scope(p);
  SaveAndReload(p);
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kResultsFileName);
  std::vector<ScheduleGameRecord> kept;
  {
    base::RecordFile scores(path, kScheduleRecordLength);
    const auto length = static_cast<double>(scores.length());
    const int count = static_cast<int>(numtext::Int(length / kScheduleRecordLength + 0.99));
    p.league.ResultCount = count < kMaxGames ? count : kMaxGames;
    for (int n = 1; n <= count; ++n) {
      ScheduleGameRecord row{};
      scores.readRecord(n, row);
      if (n <= kMaxGames) p.league.Results[static_cast<std::size_t>(n)] = row;
      if (row.PlayoffMark.str() != "P") kept.push_back(row);
    }
  }
  base::RewriteRecordFile(
      path, kScheduleRecordLength, /*keepOldBytes=*/false,
      [&kept](base::RecordFile& file) {
        for (std::size_t i = 0; i < kept.size(); ++i)
          file.writeRecord(static_cast<std::int64_t>(i + 1), kept[i]);
      },
      &scope.journal());
  scope.Commit();
  return true;
}

void ChooseBracket(Program& p, int bracket) {
  const int b = bracket >= 1 && bracket <= kFinalsBracket ? bracket : 1;
  p.sideFiles.PlayoffGame = static_cast<std::int16_t>(b);
  Record(p).CurrentBracket = static_cast<std::uint8_t>(b);
  SaveAndReload(p);
}

}  // namespace ZqPlayoffs2011
