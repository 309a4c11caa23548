#include "tools/season_rescaling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "dashboard/season_aggregates.h"
#include "exchange/import/statistics_import.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZqMakersToolForm {
namespace {

// The slot each team in use is loaded into in turn.
constexpr TeamSlot kRescaledTeamSlot{1};

double Base82Scaled(double value, double factor) { return std::floor(value * factor + 0.5); }

bool OnLeagueTeamEntry(const PlayerRecord& r) { return r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams; }

int TeamRealGames(const Program& p, int team) {
  const TeamRecord& t = p.league.Teams.at(base::Ix(team));
  return t.RealWins + t.RealLosses;
}

// The records 1..N of the league's player file (entry 0 unused).
std::vector<PlayerRecord> ReadLeaguePlayerFile(const Program& p) {
  const int count = ZqImportSpreadsheet::PlayerRecordCount(p);
  std::vector<PlayerRecord> players(base::Ix(count) + 1);
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  for (int n = 1; n <= count; ++n) file.readRecord(n, players[base::Ix(n)]);
  return players;
}

void WriteChangedPlayers(Program& p, const std::vector<PlayerRecord>& players,
                         const std::vector<bool>& changed, base::RollbackJournal& journal) {
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength,
                        &journal);
  for (std::size_t n = 1; n < players.size(); ++n)
    if (changed[n]) file.writeRecord(static_cast<std::int64_t>(n), players[n]);
  file.flush();
}

// The team that keeps a player's entries from being rescaled, 0 when every one has real games.
int TeamWithoutRealGames(const Program& p, const std::vector<PlayerRecord>& players) {
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (p.league.Teams.at(base::Ix(t)).InUse == 1 && TeamRealGames(p, t) <= 0) return t;
  for (std::size_t n = 1; n < players.size(); ++n)
    if (OnLeagueTeamEntry(players[n]) && TeamRealGames(p, players[n].TeamNumber) <= 0)
      return players[n].TeamNumber;
  return 0;
}

bool SamePlayerByAge(const PlayerRecord& a, const PlayerRecord& b) {
  return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Age == b.Age;
}

}  // namespace

void ScaleRealLine(StatLine& s, double f) {
  // Fields of a packed line are read and written by value, never through a pointer.
  auto i16 = [f](std::int16_t v) { return numtext::ToInt16(Base82Scaled(v, f)); };
  auto u8 = [f](std::uint8_t v) { return numtext::ToByte(Base82Scaled(v, f)); };
  s.Games = i16(s.Games);
  s.GamesStarted = i16(s.GamesStarted);
  s.Assists = i16(s.Assists);
  s.Rebounds = i16(s.Rebounds);
  s.OffensiveRebounds = i16(s.OffensiveRebounds);
  s.Minutes = i16(s.Minutes);
  s.Steals = i16(s.Steals);
  s.BlockedShots = i16(s.BlockedShots);
  s.PersonalFouls = i16(s.PersonalFouls);
  s.FieldGoalsAttempted = i16(s.FieldGoalsAttempted);
  s.FieldGoalsMade = i16(s.FieldGoalsMade);
  s.ThreesAttempted = i16(s.ThreesAttempted);
  s.ThreesMade = i16(s.ThreesMade);
  s.FreeThrowsAttempted = i16(s.FreeThrowsAttempted);
  s.FreeThrowsMade = i16(s.FreeThrowsMade);
  s.Disqualifications = i16(s.Disqualifications);
  s.Turnovers = i16(s.Turnovers);
  s.Technicals = u8(s.Technicals);
  s.Dunks = i16(s.Dunks);
  s.Ejections = u8(s.Ejections);
  s.Flagrant2Fouls = u8(s.Flagrant2Fouls);
  s.Games = std::min<std::int16_t>(s.Games, kSeasonGames);
  s.GamesStarted = std::min<std::int16_t>(s.GamesStarted, kSeasonGames);
}

void AddRealLine(StatLine& to, const StatLine& from) {
  auto sum16 = [](std::int16_t a, std::int16_t b) { return numtext::ToInt16(static_cast<double>(a) + b); };
  auto sum8 = [](std::uint8_t a, std::uint8_t b) { return numtext::ToByte(static_cast<double>(a) + b); };
  to.Games = sum16(to.Games, from.Games);
  to.GamesStarted = sum16(to.GamesStarted, from.GamesStarted);
  to.Minutes = sum16(to.Minutes, from.Minutes);
  to.Assists = sum16(to.Assists, from.Assists);
  to.Rebounds = sum16(to.Rebounds, from.Rebounds);
  to.OffensiveRebounds = sum16(to.OffensiveRebounds, from.OffensiveRebounds);
  to.Steals = sum16(to.Steals, from.Steals);
  to.BlockedShots = sum16(to.BlockedShots, from.BlockedShots);
  to.Turnovers = sum16(to.Turnovers, from.Turnovers);
  to.PersonalFouls = sum16(to.PersonalFouls, from.PersonalFouls);
  to.Disqualifications = sum16(to.Disqualifications, from.Disqualifications);
  to.FieldGoalsAttempted = sum16(to.FieldGoalsAttempted, from.FieldGoalsAttempted);
  to.FieldGoalsMade = sum16(to.FieldGoalsMade, from.FieldGoalsMade);
  to.ThreesAttempted = sum16(to.ThreesAttempted, from.ThreesAttempted);
  to.ThreesMade = sum16(to.ThreesMade, from.ThreesMade);
  to.FreeThrowsAttempted = sum16(to.FreeThrowsAttempted, from.FreeThrowsAttempted);
  to.FreeThrowsMade = sum16(to.FreeThrowsMade, from.FreeThrowsMade);
  to.Dunks = sum16(to.Dunks, from.Dunks);
  to.Technicals = sum8(to.Technicals, from.Technicals);
  to.Flagrant2Fouls = sum8(to.Flagrant2Fouls, from.Flagrant2Fouls);
  to.Ejections = sum8(to.Ejections, from.Ejections);
}

std::pair<int, int> RealRecordOf82(int wins, int losses) {
  // Losses x 82 / games, in that order: 82 / games first would put an exact half such as 61.5 just
  // below it.
  const int scaledLosses =
      static_cast<int>(std::floor(static_cast<double>(losses) * kSeasonGames / (wins + losses) + 0.5));
  return {kSeasonGames - scaledLosses, scaledLosses};
}

bool Base82StatsCommand_Click(Program& p) {
  const TeamRecord& first = p.league.Teams.at(1);
  if (first.Wins + first.Losses != 0) {
    p.prompts->Message("Already Done!");
    return false;
  }
  if (!p.prompts->AskYesNoStop("Base 82 Tool?", "Base 82 Tool?")) return false;
  std::vector<PlayerRecord> players;
  try {
    ZQLOAD::LoadAllTeams(p);
    players = ReadLeaguePlayerFile(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  if (const int team = TeamWithoutRealGames(p, players); team != 0) {
    p.prompts->Message("Team " + std::to_string(team) + " (" +
                       p.league.Teams.at(base::Ix(team)).City.trimmed() +
                       ") has no real games: nothing was changed!");
    return false;
  }

  // Every entry of one player scaled by 82 over the most real games among his teams.
  const std::vector<PlayerRecord> stored = players;
  const std::size_t count = players.size() - 1;
  std::vector<bool> changed(players.size());
  for (std::size_t i = 1; i <= count; ++i) {
    PlayerRecord& r = players[i];
    if (!OnLeagueTeamEntry(r)) continue;
    double f = static_cast<double>(kSeasonGames) / TeamRealGames(p, r.TeamNumber);
    for (std::size_t j = 1; j <= count; ++j) {
      if (j == i || !OnLeagueTeamEntry(stored[j]) || !SamePlayerByAge(stored[j], r)) continue;
      f = std::min(f, static_cast<double>(kSeasonGames) / TeamRealGames(p, stored[j].TeamNumber));
    }
    StatLine line = r.Stats[kRealSet];
    ScaleRealLine(line, f);
    r.Stats[kRealSet] = line;
    changed[i] = true;
  }
  // Each combined line the sum of his rescaled team lines, matched by name and height.
  for (std::size_t i = 1; i <= count; ++i) {
    PlayerRecord& r = players[i];
    if (r.TeamNumber != kCombinedTeam) continue;
    StatLine line = r.Stats[kRealSet];
    bool any = false;
    for (std::size_t j = 1; j <= count; ++j) {
      const PlayerRecord& e = players[j];
      if (j == i || e.TeamNumber <= 0 || e.TeamNumber == kCombinedTeam || e.FirstName != r.FirstName ||
          e.LastName != r.LastName || e.HeightFeet != r.HeightFeet || e.HeightInches != r.HeightInches)
        continue;
      const StatLine add = e.Stats[kRealSet];
      if (!any) {
        const std::uint8_t mvps = line.GameMvps;
        const FixedText<22> team = line.TeamName;
        const std::uint8_t dunksMarker = line.DunksMarker, ejectionsMarker = line.EjectionsMarker;
        line = add;
        line.GameMvps = mvps;
        line.TeamName = team;
        line.DunksMarker = dunksMarker;
        line.EjectionsMarker = ejectionsMarker;
      } else {
        AddRealLine(line, add);
      }
      any = true;
    }
    r.Stats[kRealSet] = line;
    changed[i] = true;
  }

  try {
    storage::LeagueJournalScope scope(p);
    WriteChangedPlayers(p, players, changed, scope.journal());
    ZQLOADTEAM::LoadEachTeamInUseInSlotOne(p, [&](int team) {
      TeamRecord& record = p.league.Teams.at(base::Ix(team));
      if (record.RealWins + record.RealLosses > 0) {
        const auto [wins, losses] = RealRecordOf82(record.RealWins, record.RealLosses);
        record.RealWins = static_cast<std::uint8_t>(wins);
        record.RealLosses = static_cast<std::uint8_t>(losses);
      }
      ZQLOADTEAM::SaveTeam(p, kRescaledTeamSlot, team);
    });
    scope.Commit();
    // The player table takes the whole file as the tool left it, by record number.
    ZQMAINMENU::LoadPlayerTable(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  p.prompts->Message("DONE 82 CREATE COMBOS + RESET SALARY!");
  return true;
}

const std::vector<NameCorrection>& ComboNameCorrections() {
  static const std::vector<NameCorrection> kNone;
  return kNone;
}

void CorrectComboName(PlayerRecord& r, const std::vector<NameCorrection>& corrections) {
  for (const NameCorrection& c : corrections) {
    const std::string key =
        c.matchFull ? r.FirstName.trimmed() + " " + r.LastName.trimmed() : r.FirstName.trimmed();
    if (key != c.match) continue;
    if (!c.first.empty()) r.FirstName.set(c.first);
    if (!c.last.empty()) r.LastName.set(c.last);
  }
}

int ComboPlayerRatingsCommand_Click(Program& p, const std::vector<NameCorrection>& corrections,
                                    const std::function<void()>& pointerBack) {
  std::vector<PlayerRecord> players;
  try {
    players = ReadLeaguePlayerFile(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return -1;
  }
  const std::size_t count = players.size() - 1;
  for (std::size_t i = 1; i <= count; ++i)
    if (players[i].TeamNumber == kCombinedTeam) CorrectComboName(players[i], corrections);

  // The averaged ratings, in one list so that the sums and the results keep one order.
  auto ratings = [](PlayerRecord& r) {
    return std::array<std::uint8_t*, 12>{&r.OffenseRating,       &r.PassingRating,    &r.InsideRating,
                                         &r.OutsideRating,       &r.DriveRating,      &r.ThreeRating,
                                         &r.FastbreakRating,     &r.OffReboundRating, &r.DefReboundRating,
                                         &r.ForceTurnoverRating, &r.ManDefense,       &r.InsideDefense};
  };
  std::vector<bool> changed(players.size());
  int rated = 0;
  bool stopped = false;
  for (std::size_t i = 1; i <= count && !stopped; ++i) {
    PlayerRecord& r = players[i];
    if (r.TeamNumber != kCombinedTeam) continue;
    double minutes = 0;
    std::array<double, 12> sums{};
    double realInside = 0;
    bool any = false;
    for (std::size_t j = 1; j <= count; ++j) {
      PlayerRecord& e = players[j];
      if (!OnLeagueTeamEntry(e) || !SamePlayerByAge(e, r)) continue;
      const double m = e.Stats[kRealSet].Minutes;
      minutes += m;
      const auto values = ratings(e);
      for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += *values[k] * m;
      realInside += e.RealInsidePct * m;
      any = true;
    }
    if (!any) {
      if (!p.prompts->AskYesNo("Missing:" + r.FirstName.str() + r.LastName.str(), "Missing:")) stopped = true;
      continue;
    }
    if (minutes <= 0) continue;  // no minutes to weigh the ratings by
    const auto values = ratings(r);
    for (std::size_t k = 0; k < sums.size(); ++k)
      *values[k] = numtext::ToByte(std::floor(sums[k] / minutes + 0.5));
    r.RealInsidePct = numtext::ToByte(10 * std::floor(realInside / minutes / 10 + 0.5));
    r.DefenseMarker = 99;
    changed[i] = true;
    ++rated;
  }
  try {
    storage::LeagueJournalScope scope(p);
    WriteChangedPlayers(p, players, changed, scope.journal());
    scope.Commit();
    ZQMAINMENU::LoadPlayerTable(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return -1;
  }
  if (stopped) return -1;
  if (pointerBack) pointerBack();
  p.prompts->Message("DONE!");
  return rated;
}

}  // namespace ZqMakersToolForm
