// A short season of the fixture league played game after game, each booked at its final buzzer: the
// league files add up afterwards.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "storage/league_journal.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "teams/team_loader.h"

namespace {

using fixture_league::FixtureLeagueTest;
using fixture_league::kTeams;

// Schedules the games (visitor, home) in November, game g on the day dayOf(g) (g from 0), unplayed.
template <std::size_t N, class DayOf>
void Schedule(Program& p, const std::array<std::pair<int, int>, N>& games, DayOf dayOf) {
  p.league.ScheduleCount = static_cast<int>(N);
  for (std::size_t g = 0; g < N; ++g) {
    ScheduleGameRecord& e = p.league.Schedule[g + 1];
    e.Teams[1] = static_cast<std::int16_t>(games[g].first);
    e.Teams[2] = static_cast<std::int16_t>(games[g].second);
    e.Month = 11;
    e.Day = static_cast<std::uint8_t>(dayOf(g));
    e.Status = "U";
  }
}

TEST_F(FixtureLeagueTest, AfterASeasonTheTeamFileMatchesTheResultsAndThePlayersAddUpToTheirTeam) {
  // Every pairing once: six games, each team playing three.
  const std::array<std::pair<int, int>, 6> games{{{1, 2}, {3, 4}, {2, 3}, {4, 1}, {1, 3}, {2, 4}}};
  Schedule(p, games, [](std::size_t g) { return g + 1; });
  p.rng.seed(99);
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord e = p.league.Schedule[g];
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = e.Day;
    fixture_league::PlayScheduledComputerGame(p, g);
    ASSERT_TRUE(p.session.game.PostGameDone) << g;
  }

  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 6);
  std::array<int, kTeams + 1> wins{}, losses{};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[r];
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(row.Teams[1])];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(row.Teams[2])];
  }
  base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
  base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord team{};
    teams.readRecord(t, team);
    EXPECT_EQ(team.Wins, wins[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Losses, losses[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Wins + team.Losses, 3) << t;
    int fgm = 0, fga = 0, ftm = 0, reb = 0, ast = 0, games = 0, started = 0;
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      PlayerRecord player{};
      players.readRecord(fixture_league::PlayerId(t, place), player);
      const StatLine s = player.Stats[kReplaySet];
      fgm += s.FieldGoalsMade;
      fga += s.FieldGoalsAttempted;
      ftm += s.FreeThrowsMade;
      reb += s.Rebounds;
      ast += s.Assists;
      games = std::max<int>(games, s.Games);
      started += s.GamesStarted;
    }
    const TeamStatLine own = team.SeasonTotals[1];
    EXPECT_EQ(own.FieldGoalsMade, fgm) << t;
    EXPECT_EQ(own.FieldGoalsAttempted, fga) << t;
    EXPECT_EQ(own.FreeThrowsMade, ftm) << t;
    EXPECT_EQ(own.Rebounds, reb) << t;
    EXPECT_EQ(own.Assists, ast) << t;
    EXPECT_EQ(games, 3) << t;
    EXPECT_EQ(started, 3 * 5) << t;  // five starters in each of its games
  }
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

// Every game of a run of league games is prepared for its day by the team loader, the first after the
// league opened and the later ones alike: each team holds out its sixth man on the run's days through
// its daily lineups, so he sits out every game, and each game he misses is counted in his record.
TEST_F(FixtureLeagueTest, EveryGameOfARunHasItsTeamsPreparedForTheGameDay) {
  const std::array<std::pair<int, int>, 3> games{{{1, 2}, {3, 4}, {1, 3}}};
  Schedule(p, games, [](std::size_t g) { return g < 2 ? 5 : 6; });  // games 1 and 2 on one day
  constexpr int kSixthMan = 6;
  {
    base::RecordFile plans(base::JoinPath(p.folders.LeagueFolder, kGamePlanFileName), kGamePlanRecordLength);
    base::RecordFile daily(base::JoinPath(p.folders.LeagueFolder, kDailyLineupFileName),
                           kDailyLineupRecordLength);
    for (int team = 1; team <= kTeams; ++team) {
      GamePlanRecord plan{};
      plans.readRecord(team, plan);
      plan.PlanMarker6 = 99;  // a plan of this version: its daily-lineup switch holds
      plan.UseDailyLineups = 1;
      plans.writeRecord(team, plan);
      DailyLineupRecord lineup{};
      lineup.DailyVersion = kDailyLineupVersion;
      lineup.InactiveDates[1] = static_cast<std::int16_t>(DailyDateCode(3, 5));
      lineup.InactiveDates[2] = static_cast<std::int16_t>(DailyDateCode(3, 6));
      daily.writeRecord(fixture_league::PlayerId(team, kSixthMan), lineup);
    }
  }
  base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  std::array<int, kTeams + 1> missed{};
  p.rng.seed(5);
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord e = p.league.Schedule[g];
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = e.Day;
    fixture_league::PlayScheduledComputerGame(p, g);
    ASSERT_TRUE(p.session.game.PostGameDone) << g;
    for (Side side : kSides) {
      const int team = e.Teams[static_cast<std::size_t>(SideNumber(side))];
      ++missed[static_cast<std::size_t>(team)];
      EXPECT_EQ(p.teamSlots.PlayerInactive[side][kSixthMan], 1) << g << " " << SideNumber(side);
      EXPECT_EQ(p.session.game.PlayingTime[side][kSixthMan], 0) << g << " " << SideNumber(side);
      PlayerRecord saved{};
      players.readRecord(fixture_league::PlayerId(team, kSixthMan), saved);
      EXPECT_EQ(saved.GamesMissed, missed[static_cast<std::size_t>(team)]) << g << " " << SideNumber(side);
    }
  }
}

// The clubs' team turnovers of a season are the turnovers their box scores charge to no player: a
// turnover charged to a player never counts there as well.
TEST_F(FixtureLeagueTest, AfterASeasonEachClubsTeamTurnoversAreThoseItsBoxScoresChargeToNoPlayer) {
  const std::array<std::pair<int, int>, 6> games{{{1, 2}, {3, 4}, {2, 3}, {4, 1}, {1, 3}, {2, 4}}};
  Schedule(p, games, [](std::size_t g) { return g + 1; });
  p.rng.seed(6);
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = p.league.Schedule[g].Day;
    fixture_league::PlayScheduledComputerGame(p, g);
    ASSERT_TRUE(p.session.game.PostGameDone) << g;
  }

  // Each box record holds the team turnovers of both sides (a marker byte, then one byte a side).
  constexpr std::size_t kTurnoverMarkerAt = 6777, kTeamTurnoversAt = 6778;
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 6);
  std::array<int, kTeams + 1> own{}, opponents{};
  int total = 0;
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const record_bytes::Bytes box = record_bytes::ReadFileBytes(
        base::JoinPath(p.folders.LeagueFolder, "BOX" + std::to_string(r) + ".BOX"));
    ASSERT_GT(box.size(), kTeamTurnoversAt + 1) << r;
    ASSERT_EQ(box[kTurnoverMarkerAt], 99) << r;
    const ScheduleGameRecord& row = p.league.Results[r];
    for (Side side : kSides) {
      const int count = box[kTeamTurnoversAt + static_cast<std::size_t>(SideNumber(side) - 1)];
      own[static_cast<std::size_t>(row.Teams[SideNumber(side)])] += count;
      opponents[static_cast<std::size_t>(row.Teams[SideNumber(Opposite(side))])] += count;
      total += count;
    }
  }
  EXPECT_GT(total, 0);
  base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord team{};
    teams.readRecord(t, team);
    EXPECT_EQ(team.TeamTurnovers[1], own[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.TeamTurnovers[2], opponents[static_cast<std::size_t>(t)]) << t;
  }
}

// A journal that covers a day of games: the day's first booking notes the box files of the games still
// to be played that day, so that the later bookings write without syncing the journal again; a day
// that does not finish takes every box file of the day away again.
TEST_F(FixtureLeagueTest, UnderADaysJournalTheFirstBookingNotesTheBoxFilesOfTheDaysGames) {
  const std::array<std::pair<int, int>, 3> games{{{1, 2}, {3, 4}, {1, 3}}};
  Schedule(p, games, [](std::size_t g) { return g < 2 ? 5 : 6; });  // games 1 and 2 on one day
  ZQLOAD::SaveSchedule(p);
  const std::string folder = p.folders.LeagueFolder;
  auto files = [&folder] {
    std::map<std::string, record_bytes::Bytes> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      out[entry.path().filename().string()] = record_bytes::ReadFileBytes(entry.path().string());
    return out;
  };
  const auto before = files();
  const std::string journalPath = base::JoinPath(folder, storage::kLeagueJournalFileName);
  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 5;
  {
    storage::LeagueJournalScope day(p);
    ZQLOADTEAM::ProtectTeamFiles(p, day.journal());
    fixture_league::PlayScheduledComputerGame(p, 1);
    ASSERT_TRUE(p.session.game.PostGameDone);
    ASSERT_TRUE(std::filesystem::exists(journalPath));
    const int syncsAfterFirst = day.journal().Syncs();
    fixture_league::PlayScheduledComputerGame(p, 2);
    ASSERT_TRUE(p.session.game.PostGameDone);
    EXPECT_EQ(day.journal().Syncs(), syncsAfterFirst);
    EXPECT_TRUE(std::filesystem::exists(base::JoinPath(folder, "BOX2.BOX")));
  }
  // Left without a commit: the league is as before the day.
  EXPECT_TRUE(files() == before);
}

// Under a day's journal that keeps the team files, the team loads and the bookings read those files
// from what the journal knows of them: the day leaves every league file as the same games booked each
// under a journal of its own, which read the files, leave them.
TEST_F(FixtureLeagueTest, ADayUnderOneJournalLeavesTheFilesItsGamesBookedOneByOneLeave) {
  const std::array<std::pair<int, int>, 3> games{{{1, 2}, {3, 4}, {2, 3}}};
  auto play = [&games](Program& q, bool dayJournal) {
    // The load of all teams writes every team slot's record (the file then holds all of them).
    ZQLOAD::LoadAllTeams(q);
    Schedule(q, games, [](std::size_t) { return 5; });
    ZQLOAD::SaveSchedule(q);
    q.rng.seed(11);
    q.session.game.CurrentMonthOrder = 3;
    q.session.game.CurrentDay = 5;
    std::optional<storage::LeagueJournalScope> day;
    if (dayJournal) {
      day.emplace(q);
      ZQLOADTEAM::ProtectTeamFiles(q, day->journal());
      // The team file too: it holds every team slot (1.08 MB), of which the league uses a few.
      for (const char* name : {kPlayerFileName, kGamePlanFileName, kTeamFileName})
        EXPECT_NE(day->journal().KnownContents(base::JoinPath(q.folders.LeagueFolder, name)), nullptr)
            << name;
    }
    for (int g = 1; g <= q.league.ScheduleCount; ++g) {
      fixture_league::PlayScheduledComputerGame(q, g);
      EXPECT_TRUE(q.session.game.PostGameDone) << g;
    }
    if (day) day->Commit();
    std::map<std::string, record_bytes::Bytes> out;
    for (const auto& entry : std::filesystem::directory_iterator(q.folders.LeagueFolder))
      out[entry.path().filename().string()] = record_bytes::ReadFileBytes(entry.path().string());
    return out;
  };
  Program alone;
  const std::string other = base::JoinPath(root.path(), "Other League");
  std::filesystem::create_directories(other);
  fixture_league::OpenFixtureLeague(alone, testsupport::DataDir(), other);
  const auto oneByOne = play(alone, false);
  const auto underTheDay = play(p, true);
  EXPECT_EQ(underTheDay.size(), oneByOne.size());
  EXPECT_TRUE(underTheDay == oneByOne);
}

}  // namespace
