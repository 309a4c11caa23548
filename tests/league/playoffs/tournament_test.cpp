// Tournament creation in the playoff module of a thirty-team league whose statistics were erased when
// the module was made: the regular-season records kept in the module give the berths, the power ranks
// shown and the field.
#include "league/playoffs/tournament.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "exchange/folders/playoff_folder.h"
#include "program/program.h"
#include "reports/league/tournament_rankings.h"
#include "storage/records/playoff_record.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/child_process.h"
#include "support/fixture_league.h"
#include "support/thirty_team_league.h"

namespace {

// Divisions of twelve teams: 1 to 12, 13 to 24 and 25 to 30. The leader of each is not its first team.
constexpr int kLeaders[] = {7, 20, 28};

class TournamentTest : public fixture_league::FixtureLeagueTest {
 protected:
  TournamentTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    scripted->defaultYes = true;
    p.prompts = std::move(scripted);
    // Opening the module writes the settings into the program folder: a copy of the staged one.
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    for (const auto& entry : std::filesystem::directory_iterator(p.folders.ProgramFolder))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), std::filesystem::path(program) / entry.path().filename());
    p.folders.ProgramFolder = program;
    const std::string league = p.folders.LeagueFolder;
    ZQLOAD::LoadSetup(p);
    p.folders.LeagueFolder = league;
    ZQLOAD::SaveSetup(p);
    fixture_league::WriteThirtyTeamLeague(p.folders.LeagueFolder);
    ZQLOAD::LoadAllTeams(p);
    // The regular season as it ended: the three leaders won 60 games, the others 20 to 24 (team 1, with
    // fewer games played, 10 of 22: fewer losses than its leader); the power values rise with the team
    // number, so that team 30 ranks first and team 1 last.
    for (int t = 1; t <= fixture_league::kThirtyTeams; ++t) {
      TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
      const bool leader = t == kLeaders[0] || t == kLeaders[1] || t == kLeaders[2];
      team.Wins = static_cast<std::int16_t>(leader ? 60 : 20 + t % 5);
      team.Losses = static_cast<std::int16_t>(82 - team.Wins);
      if (t == 1) {
        team.Wins = 10;
        team.Losses = 12;
      }
      team.DivisionWins = static_cast<std::uint8_t>(leader ? 20 : 8);
      team.DivisionLosses = static_cast<std::uint8_t>(leader ? 4 : 16);
      team.PowerValue = 50.0 + t;
    }
    ZQLOAD::SaveAllTeams(p);
    ZQMAINMENU::CreatePlayoffModule(p, true);  // the module's own statistics erased
  }
  // The power rank a row shows: its last four characters.
  int shownRank(const ZqCreateTournament::TournamentList& list, int team) const {
    for (std::size_t i = 0; i < list.RowTeam.size(); ++i)
      if (list.RowTeam[i] == team) return std::stoi(list.Rows[i].substr(list.Rows[i].size() - 4));
    return 0;
  }
};

TEST_F(TournamentTest, TheRegularSeasonRecordsKeptInTheModuleGiveTheBerthsRanksAndField) {
  ASSERT_EQ(p.league.LeagueRules.PlayoffModule, 1);
  ASSERT_EQ(p.league.Teams[1].Wins + p.league.Teams[1].Losses, 0);  // the module's records were erased
  const ZqCreateTournament::TournamentList list =
      ZqCreateTournament::PrepareTournamentList(p, ZQLEAGUEREPORTS::TournamentRankings());
  ASSERT_EQ(list.RowTeam.size(), 30u);
  for (int leader : kLeaders) EXPECT_EQ(list.HasBerth[static_cast<std::size_t>(leader)], 1) << leader;
  for (int first : {1, 13, 25}) EXPECT_EQ(list.HasBerth[static_cast<std::size_t>(first)], 0) << first;
  EXPECT_EQ(list.BerthCount, 3);
  EXPECT_EQ(ZqCreateTournament::BerthCaption(list), "Automatic Berths(3)");
  EXPECT_EQ(shownRank(list, 30), 1);
  EXPECT_EQ(shownRank(list, 1), 30);
  EXPECT_EQ(shownRank(list, kLeaders[0]), 24);
  // The teams in memory are as the module holds them.
  EXPECT_EQ(p.league.Teams[7].Wins, 0);
  // The league's power ranking computed anew, even with the regular-season records in place, gives every
  // team of the module one value and so ranks them by team number.
  for (int t = 1; t <= fixture_league::kThirtyTeams; ++t) {
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    team.Wins = static_cast<std::int16_t>(team.SavedWins);
    team.Losses = static_cast<std::int16_t>(team.SavedLosses);
  }
  const std::vector<int> anew = ZQLEAGUEREPORTS::PowerRankOrder(p);
  ASSERT_EQ(anew.size(), 30u);
  EXPECT_EQ(anew.front(), 1);
  const double first = p.league.Teams[1].PowerValue, last = p.league.Teams[30].PowerValue;
  EXPECT_EQ(first, last);
  // The standings with the module's erased division records rank by fewest losses alone: team 1, at 10-12,
  // would take its division's berth from the 60-22 leader.
  const std::vector<int> standings = ZQLEAGUEREPORTS::TournamentRankings().StandingsOrder(p);
  ASSERT_FALSE(standings.empty());
  EXPECT_EQ(standings.front(), 1);
  ZQLOAD::LoadAllTeams(p);

  // Sixteen teams: the three berths and the thirteen best-ranked others, seeded in power order, so that
  // team 30 is the first seed and the leader of the first division, ranked lowest of the field, the last.
  ASSERT_TRUE(
      ZqCreateTournament::CreateTournament(p, ZQLEAGUEREPORTS::TournamentRankings(), list, 0, 0, false));
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  EXPECT_EQ(r.Seeds(1, 1), 30);           // overall seed 1
  EXPECT_EQ(r.Seeds(1, 9), 29);           // overall seed 2
  EXPECT_EQ(r.Seeds(1, 8), kLeaders[0]);  // overall seed 16
  for (int k = 1; k <= 16; ++k) EXPECT_GE(r.Seeds(1, k), kLeaders[0]) << k;
}

// Outside a playoff module the power ranks shown are the league's power ranking, computed on the teams
// with their regular-season records in place.
TEST_F(TournamentTest, OutsideAPlayoffModuleTheRanksShownAreThePowerRanking) {
  p.league.LeagueRules.PlayoffModule = 0;
  int winsSeen = -1;
  ZqCreateTournament::TournamentRankings rankings = ZQLEAGUEREPORTS::TournamentRankings();
  rankings.PowerRankOrder = [&winsSeen](Program& q) {
    winsSeen = q.league.Teams[kLeaders[0]].Wins;
    std::vector<int> order;
    for (int t = 1; t <= fixture_league::kThirtyTeams; ++t) order.push_back(t);
    return order;
  };
  const ZqCreateTournament::TournamentList list = ZqCreateTournament::PrepareTournamentList(p, rankings);
  EXPECT_EQ(winsSeen, 60);
  EXPECT_EQ(shownRank(list, 1), 1);
  EXPECT_EQ(shownRank(list, 30), 30);
  EXPECT_EQ(p.league.Teams[kLeaders[0]].Wins, 0);  // put back
}

// Preparing the list writes the teams back as they were read, a negative power value as 0, and the
// regular-season records only lent to the rankings not at all.
TEST_F(TournamentTest, PreparingTheListStoresTheTeamsWithANegativePowerValueAsZero) {
  p.league.Teams[5].PowerValue = -3.5;
  p.league.Teams[6].PowerValue = 12.25;
  ZQLOAD::SaveAllTeams(p);
  ZqCreateTournament::PrepareTournamentList(p, ZQLEAGUEREPORTS::TournamentRankings());
  std::ifstream file(base::JoinPath(p.folders.LeagueFolder, "ZQTEAMS"), std::ios::binary);
  const auto at = [&file](int team, std::size_t offset, char* out, std::size_t size) {
    file.seekg(static_cast<std::streamoff>((team - 1) * 1500 + offset));
    file.read(out, static_cast<std::streamsize>(size));
  };
  double power = -1;
  at(5, 1191, reinterpret_cast<char*>(&power), sizeof power);
  EXPECT_EQ(power, 0.0);
  at(6, 1191, reinterpret_cast<char*>(&power), sizeof power);
  EXPECT_EQ(power, 12.25);
  std::int16_t wins = -1;
  at(kLeaders[0], 368, reinterpret_cast<char*>(&wins), sizeof wins);
  EXPECT_EQ(wins, 0);  // the module's own, not the regular season's 60
}

// The rows are sorted by the names' stored character codes: S with caron (138) before E with acute (201).
TEST_F(TournamentTest, TheRowsAreSortedByTheNamesStoredCharacterCodes) {
  p.league.Teams[1].City = "\u00c9lan";
  p.league.Teams[2].City = "\u0160ibenik";
  ZQLOAD::SaveAllTeams(p);
  const ZqCreateTournament::TournamentList list =
      ZqCreateTournament::PrepareTournamentList(p, ZQLEAGUEREPORTS::TournamentRankings());
  ASSERT_GE(list.RowTeam.size(), 2u);
  EXPECT_EQ(list.RowTeam[list.RowTeam.size() - 2], 2);
  EXPECT_EQ(list.RowTeam.back(), 1);
}

// A team file that cannot be written is passed over: the list is prepared all the same.
TEST_F(TournamentTest, ATeamFileThatCannotBeWrittenLeavesTheListPrepared) {
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(p.folders.LeagueFolder, [&] {
    const ZqCreateTournament::TournamentList list =
        ZqCreateTournament::PrepareTournamentList(p, ZQLEAGUEREPORTS::TournamentRankings());
    EXPECT_EQ(list.RowTeam.size(), 30u);
    EXPECT_EQ(list.BerthCount, 3);
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
}

}  // namespace
