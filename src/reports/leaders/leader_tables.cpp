#include "reports/leaders/leader_tables.h"

#include <cmath>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/team_file.h"

namespace leaders {

void LeaderTables::Reset(int count) {
  const auto n = static_cast<std::size_t>(count < 0 ? 1 : count + 1);
  LeaderRecordNumber.assign(n, 0);
  LeaderNameText.assign(n, std::string());
  QualifiesGames.assign(n, BySet{});
  QualifiesMinutes.assign(n, BySet{});
  QualifiesFieldGoals.assign(n, BySet{});
  QualifiesFreeThrows.assign(n, BySet{});
  QualifiesThrees.assign(n, BySet{});
  FullGamesPlayed.assign(n, {9999.0, 9999.0, 9999.0});
}

int GameMinutes(const Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  return (rules.PeriodsPerGame * rules.MinutesPerPeriod) & 0xFF;
}

std::string LeaderNameText(const Program& p, const PlayerRecord& player) {
  std::string abbreviation = "FA ";
  if (player.TeamNumber >= 1 && player.TeamNumber <= kLeagueTeams) {
    abbreviation =
        numtext::LeftField(p.league.Teams[static_cast<std::size_t>(player.TeamNumber)].Abbreviation.str(), 3);
  }
  return numtext::LeftField(player.LastName.str(), 12) + " " + abbreviation;
}

namespace {

// Flags of one set against the season games `season` with the games factor and the made-shot
// minimums scaled by `shotScale`.
void QualifyBySeason(const StatLine& line, double season, double gamesShare, double shotScale, int set,
                     LeaderTables& t, std::size_t at) {
  if (gamesShare * season > line.Games) t.QualifiesGames[at][static_cast<std::size_t>(set)] = 0;
  const auto s = static_cast<std::size_t>(set);
  t.QualifiesFieldGoals[at][s] = line.FieldGoalsMade >= shotScale * 3.66 * season ? 1 : 0;
  t.QualifiesFreeThrows[at][s] = line.FreeThrowsMade >= shotScale * 1.52 * season ? 1 : 0;
  t.QualifiesThrees[at][s] = line.ThreesMade >= shotScale * season ? 1 : 0;
}

}  // namespace

void QualifyLeader(const Program& p, const PlayerRecord& player, int place, LeaderTables& t) {
  const auto at = static_cast<std::size_t>(place);
  t.LeaderNameText[at] = LeaderNameText(p, player);
  for (int set = 1; set <= 2; ++set) {
    const StatLine line = player.Stats[set];
    t.QualifiesGames[at][static_cast<std::size_t>(set)] = 1;
    t.QualifiesMinutes[at][static_cast<std::size_t>(set)] =
        line.Minutes / (line.Games + 0.000001) < 15 ? 0 : 1;
  }
  const double factor = p.dashboard.LeaderGamesFactor;
  const int team = player.TeamNumber;
  const bool leagueTeam = team >= 1 && team <= kLeagueTeams;
  const TeamRecord* record = leagueTeam ? &p.league.Teams[static_cast<std::size_t>(team)] : nullptr;
  const double eraGames =
      ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, ZQLOAD::EraYear(player.BaseYear, 2009)).GamesPerTeam;

  // Real statistics: the era's season; a college team needs a smaller share and half the shots.
  const StatLine real = player.Stats[1];
  if (record != nullptr && record->TeamType.str() == "C") {
    QualifyBySeason(real, eraGames, 0.3, 0.5, 1, t, at);
  } else {
    QualifyBySeason(real, eraGames, 0.7 * factor, 1.0, 1, t, at);
  }

  // Replay statistics: a league team's games played so far; a free agent as for his real season.
  const StatLine replay = player.Stats[2];
  if (record != nullptr) {
    QualifyBySeason(replay, record->Wins + record->Losses, 0.7, 1.0, 2, t, at);
    if (replay.Games == 0) {
      t.QualifiesGames[at][2] = 0;
      t.QualifiesFieldGoals[at][2] = 0;
      t.QualifiesFreeThrows[at][2] = 0;
      t.QualifiesThrees[at][2] = 0;
    }
  } else {
    QualifyBySeason(replay, eraGames, 0.7 * factor, 1.0, 2, t, at);
  }

  // Playing time in full games; no figure without games, without minutes or without a game length.
  const int length = GameMinutes(p);
  for (int set = 1; set <= 2; ++set) {
    const StatLine line = player.Stats[set];
    double& full = t.FullGamesPlayed[at][static_cast<std::size_t>(set)];
    full = 9999.0;
    if (line.Games > 0 && length > 0) full = static_cast<double>(line.Minutes) / length;
    if (full == 0) full = 9999.0;
  }
}

LeaderTables LoadLeaderBoards(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  p.shell.NewsRefresh = true;
  ShellState& sh = p.shell;
  sh.AllPlayers.assign(1, PlayerRecord{});
  sh.AllPlayersCount = 0;
  std::vector<std::int32_t> recordNumbers(1, 0);

  const std::string path = base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  const std::uint64_t length = p.folders.LeagueFolder.empty() ? 0 : base::FileLength(path);
  const auto records = static_cast<std::int64_t>(
      std::floor(static_cast<double>(length) / static_cast<double>(kPlayerRecordLength) + 0.5));
  if (records > 0) {
    base::RecordFile file(path, kPlayerRecordLength);
    PlayerRecord record{};
    for (std::int64_t n = 1; n <= records; ++n) {
      file.readRecord(n, record);
      const int team = record.TeamNumber;
      if (!((team >= 1 && team <= kLeagueTeams) || team == kFreeAgentTeam)) continue;
      const StatLine real = record.Stats[1];
      const StatLine home = record.HomeStats[1];
      if (real.Games < 0 || real.Games > 199 || real.FieldGoalsMade < 0 || real.FieldGoalsMade > 3000 ||
          home.FieldGoalsMade > 3000) {
        continue;
      }
      sh.AllPlayers.push_back(record);
      recordNumbers.push_back(static_cast<std::int32_t>(n));
    }
  }
  sh.AllPlayersCount = static_cast<int>(sh.AllPlayers.size()) - 1;

  LeaderTables tables;
  tables.Reset(sh.AllPlayersCount);
  tables.LeaderRecordNumber = std::move(recordNumbers);
  for (int i = 1; i <= sh.AllPlayersCount; ++i)
    QualifyLeader(p, sh.AllPlayers[static_cast<std::size_t>(i)], i, tables);
  return tables;
}

void CloseLeaderBoards(Program& p) {
  p.shell.AllPlayers.assign(1, PlayerRecord{});
  p.shell.AllPlayersCount = 0;
}

}  // namespace leaders
