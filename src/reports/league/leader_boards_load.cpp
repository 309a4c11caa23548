#include "reports/league/leader_boards_load.h"

#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/league_file_path.h"
#include "storage/team_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

constexpr double kNoFullGames = 9999.0;

bool PlausibleLeaderRecord(const PlayerRecord& r) {
  const StatLine& real = r.Stats[kRealSet];
  const StatLine& home = r.HomeStats[kRealSet];
  return real.Games >= 0 && real.Games <= 199 && real.FieldGoalsMade >= 0 && real.FieldGoalsMade <= 3000 &&
         home.FieldGoalsMade <= 3000;
}

}  // namespace

void PrepareLeaderBoards(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  dashboard::RequestRefresh(p);
  LeaderBoardsState& b = p.leaderBoards;
  b = LeaderBoardsState{};
  // Entry 0 of every table is not used.
  std::vector<PlayerRecord>& all = p.league.AllPlayers;
  all.assign(1, PlayerRecord{});
  p.league.AllPlayersCount = 0;
  b.LeaderRecordNumber.resize(1);
  b.LeaderNameText.resize(1);
  b.QualifiesGames.resize(1);
  b.QualifiesMinutes.resize(1);
  b.QualifiesFieldGoals.resize(1);
  b.QualifiesFreeThrows.resize(1);
  b.QualifiesThrees.resize(1);
  b.FullGamesPlayed.assign(1, {kNoFullGames, kNoFullGames, kNoFullGames});

  base::RecordFile file(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
                        kPlayerRecordLength);
  const auto records = static_cast<std::int64_t>(
      numtext::Int(static_cast<double>(file.length()) / static_cast<double>(kPlayerRecordLength) + 0.5));
  const double gameLength =
      static_cast<double>(p.league.LeagueRules.PeriodsPerGame) * p.league.LeagueRules.MinutesPerPeriod;
  const double factor = p.dashboard.LeaderGamesFactor;  // QualifyingGamesFactor

  PlayerRecord r{};
  for (std::int64_t record = 1; record <= records; ++record) {
    file.readRecord(record, r);
    const int team = r.TeamNumber;
    const bool leagueTeam = team >= 1 && team <= kLeagueTeams;
    if (!leagueTeam && team != kFreeAgentTeam) continue;
    if (!PlausibleLeaderRecord(r)) continue;
    all.push_back(r);
    ++p.league.AllPlayersCount;

    const TeamRecord& club = p.league.Teams[Ix(leagueTeam ? team : 0)];
    b.LeaderRecordNumber.push_back(static_cast<std::int32_t>(record));
    b.LeaderNameText.push_back(numtext::Left(r.LastName.str(), 12) + " " +
                               (leagueTeam ? club.Abbreviation.str() : std::string("FA ")));
    std::array<std::int16_t, 3> games{0, 1, 1}, minutes{0, 1, 1}, fieldGoals{}, freeThrows{}, threes{};
    std::array<double, 3> fullGames{kNoFullGames, kNoFullGames, kNoFullGames};
    for (int k = 1; k <= 2; ++k) {
      const StatLine& l = r.Stats[k];
      if (l.Minutes / (l.Games + 0.000001) < 15) minutes[Ix(k)] = 0;
    }

    // The real season: a share of the season's games and so much a game, halved for a college team.
    const int year = ZQLOAD::EraYear(r.BaseYear, 2009);
    const double season = p.era.EraPro.at(year).GamesPerTeam;
    const auto qualifyReal = [&](int k, double share, double perGame, double gamesFactor) {
      const StatLine& l = r.Stats[k];
      if (share * season * gamesFactor > l.Games) games[Ix(k)] = 0;
      if (l.FieldGoalsMade >= perGame * 3.66 * season) fieldGoals[Ix(k)] = 1;
      if (l.FreeThrowsMade >= perGame * 1.52 * season) freeThrows[Ix(k)] = 1;
      if (l.ThreesMade >= perGame * season) threes[Ix(k)] = 1;
    };
    if (leagueTeam && club.TeamType.str() == "C") {
      qualifyReal(kRealSet, 0.3, 0.5, 1.0);
    } else {
      qualifyReal(kRealSet, 0.7, 1.0, factor);
    }

    // The replay season: by the games the team has played.
    if (leagueTeam) {
      const StatLine& l = r.Stats[kReplaySet];
      const double played = club.Wins + club.Losses;
      if (0.7 * played > l.Games) games[2] = 0;
      if (l.FieldGoalsMade >= 3.66 * played) fieldGoals[2] = 1;
      if (l.FreeThrowsMade >= 1.52 * played) freeThrows[2] = 1;
      if (l.ThreesMade >= played) threes[2] = 1;
      if (l.Games == 0) games[2] = fieldGoals[2] = freeThrows[2] = threes[2] = 0;
    } else {
      qualifyReal(kReplaySet, 0.7, 1.0, factor);
    }

    // Playing time in full games; a game of no length gives none.
    for (int k = 1; k <= 2; ++k) {
      const StatLine& l = r.Stats[k];
      if (l.Games > 0 && gameLength > 0) fullGames[Ix(k)] = l.Minutes / gameLength;
      if (fullGames[Ix(k)] == 0) fullGames[Ix(k)] = kNoFullGames;
    }
    b.QualifiesGames.push_back(games);
    b.QualifiesMinutes.push_back(minutes);
    b.QualifiesFieldGoals.push_back(fieldGoals);
    b.QualifiesFreeThrows.push_back(freeThrows);
    b.QualifiesThrees.push_back(threes);
    b.FullGamesPlayed.push_back(fullGames);
  }
}

void EndLeaderBoards(Program& p) {
  p.league.AllPlayers.assign(1, PlayerRecord{});
  p.league.AllPlayersCount = 0;
}

}  // namespace ZQMAINMENU
