#include "dashboard/season_aggregates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/rules_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

// A league folder of its own: the teams and players a test writes, read back through the real loaders.
class SeasonAggregatesTest : public ::testing::Test {
 protected:
  SeasonAggregatesTest() {
    p.folders.LeagueFolder = folder.path();
    p.league.AllPlayers.assign(1, PlayerRecord{});
  }

  TeamRecord& Team(int t, const std::string& name, int wins = 0, int losses = 0) {
    TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    team.InUse = 1;
    team.City.set(name);
    team.TeamType.set("P");
    team.SeasonYear = 2016;
    team.Wins = static_cast<std::int16_t>(wins);
    team.Losses = static_cast<std::int16_t>(losses);
    return team;
  }

  // Player record `id` in the table (AllPlayersCount raised to it).
  PlayerRecord& Player(int id, const std::string& first, const std::string& last, int team, int games = 0) {
    if (p.league.AllPlayers.size() <= static_cast<std::size_t>(id)) p.league.AllPlayers.resize(id + 1);
    p.league.AllPlayersCount = std::max(p.league.AllPlayersCount, id);
    PlayerRecord& r = p.league.AllPlayers.at(static_cast<std::size_t>(id));
    r.FirstName.set(first);
    r.LastName.set(last);
    r.Sex.set("M");
    r.PlayerType.set("P");
    r.BaseYear = 2016;
    r.TeamNumber = static_cast<std::int16_t>(team);
    StatLine line = r.Stats[kRealSet];
    line.Games = static_cast<std::int16_t>(games);
    r.Stats[kRealSet] = line;
    r.Stats[kReplaySet] = line;
    return r;
  }

  void SetLine(PlayerRecord& r, int set, int games, int fgm, int threes, int ftm, int reb = 0,
               int minutes = 0) {
    StatLine s = r.Stats[set];
    s.Games = static_cast<std::int16_t>(games);
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    s.ThreesMade = static_cast<std::int16_t>(threes);
    s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    s.Rebounds = static_cast<std::int16_t>(reb);
    s.Minutes = static_cast<std::int16_t>(minutes);
    r.Stats[set] = s;
  }

  void WriteTeams() { ZQLOAD::SaveAllTeams(p); }
  void WritePlayers() {
    base::RecordFile file(base::JoinPath(folder.path(), kPlayerFileName), kPlayerRecordLength);
    for (int i = 1; i <= p.league.AllPlayersCount; ++i) file.writeRecord(i, p.league.AllPlayers.at(i));
  }
  std::string FileBytes(const char* name) {
    std::ifstream in(base::ResolveCase(base::JoinPath(folder.path(), name)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The row of PlayerGrid whose PLAYER-ID is `id`, or 0.
  int PlayerRow(int id) {
    const DashboardTable& g = p.dashboard.PlayerGrid;
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.At(r, 0) == std::to_string(id)) return r;
    }
    return 0;
  }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(SeasonAggregatesTest, TeamsByNameKeepTheExchangeOrderOfEqualNamesAndPutLowerCaseLast) {
  Team(1, "B");
  Team(2, "B");
  Team(3, "A");
  Team(4, "aardvarks");
  Team(5, "Zebras");
  SortTeamsByName(p);
  EXPECT_EQ(p.dashboard.ListCount, 5);
  const auto& byName = p.dashboard.TeamsByName;
  EXPECT_EQ((std::vector<int>(byName.begin() + 1, byName.begin() + 7)), (std::vector<int>{3, 2, 1, 5, 4, 0}));
  const auto& list = p.dashboard.LeaderPictureList;
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list[0], "Snapshot");
  EXPECT_EQ(list[6], "League Analysis");
  EXPECT_EQ(list[7], "A                   ");  // the name field as stored
}

TEST_F(SeasonAggregatesTest, AnEmptyLeagueListsOnlyTheViews) {
  SortTeamsByName(p);
  EXPECT_EQ(p.dashboard.ListCount, 0);
  EXPECT_EQ(p.dashboard.LeaderPictureList.size(), 7u);
  EXPECT_EQ(ChooseStatSet(p), kRealSet);
  p.league.LeagueRules.HideRealStats = 1;
  EXPECT_EQ(ChooseStatSet(p), kReplaySet);
}

// A league without a player file gets an empty one: no player is loaded and the grid keeps its headings.
TEST_F(SeasonAggregatesTest, AMissingPlayerFileIsMadeEmpty) {
  Team(1, "A");
  WriteTeams();
  RefreshPlayerAggregates(p);
  const std::filesystem::path players = base::JoinPath(folder.path(), kPlayerFileName);
  ASSERT_TRUE(std::filesystem::is_regular_file(players));
  EXPECT_EQ(std::filesystem::file_size(players), 0u);
  EXPECT_EQ(p.dashboard.PlayerFileCount, 0);
  EXPECT_EQ(p.league.AllPlayersCount, 0);
  EXPECT_EQ(p.dashboard.PlayerGrid.Rows(), 1);
  EXPECT_EQ(p.dashboard.PlayerGrid.At(0, 9), "BK/G");
}

TEST_F(SeasonAggregatesTest, OneTeamWithAWinSwitchesToTheReplayLine) {
  Team(1, "A");
  Team(2, "B", 0, 0);
  EXPECT_EQ(ChooseStatSet(p), kRealSet);
  p.league.Teams[2].Wins = 1;
  EXPECT_EQ(ChooseStatSet(p), kReplaySet);
}

TEST_F(SeasonAggregatesTest, PlayerRowsHoldPerGameFiguresInTheirPatterns) {
  Team(1, "A", 30, 20);
  SetLine(Player(1, " Joe ", " Smith ", 1), kReplaySet, 80, 300, 50, 150, 200);
  Player(2, "", "Solo", 1, 0);
  SetLine(Player(3, "Three", "Games", 1), kReplaySet, 3, 0, 0, 0, 7);
  SortTeamsByName(p);
  BuildPlayerGrid(p, kReplaySet);
  const DashboardTable& g = p.dashboard.PlayerGrid;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.At(0, 0), "PLAYER-ID");
  EXPECT_EQ(g.At(0, 9), "BK/G");
  EXPECT_EQ(g.Cells[1], (std::vector<std::string>{"1", "Smith,Joe", "1", "50", "80", "10.000", "2.50000",
                                                  "0.00000", "0.00000", "0.00000"}));
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"2", "Solo,", "1", "50", "0", "0.000", "0.00000", "0.00000",
                                                  "0.00000", "0.00000"}));
  EXPECT_EQ(g.At(3, 6), "2.33333");
}

TEST_F(SeasonAggregatesTest, ThePlayerSelectionBounds) {
  Team(1, "A");
  Player(1, "A", "Games249", 1, 249);
  Player(2, "A", "Games250", 1, 250);
  Player(3, "A", "Year1920", 1, 10).BaseYear = 1920;
  Player(4, "A", "Year1921", 1, 10).BaseYear = 1921;
  Player(5, "A", "FreeAgent", kFreeAgentTeam, 10);
  Player(6, "A", "Plus1000", 1001, 10);
  Player(7, "A", "Team998", 998, 10);
  SortTeamsByName(p);
  BuildPlayerGrid(p, kRealSet);
  EXPECT_NE(PlayerRow(1), 0);
  EXPECT_EQ(PlayerRow(2), 0);
  EXPECT_EQ(PlayerRow(3), 0);
  EXPECT_NE(PlayerRow(4), 0);
  EXPECT_EQ(PlayerRow(5), 0);
  EXPECT_EQ(PlayerRow(6), 0);
  ASSERT_NE(PlayerRow(7), 0);
  EXPECT_EQ(p.dashboard.PlayerGrid.At(PlayerRow(7), 3), "0");  // no league team, no team games
  EXPECT_EQ(p.dashboard.LeaderGamesFactor, 1.0);
  Player(8, "Ann", "Free", kFreeAgentTeam).Sex.set("W");
  BuildPlayerGrid(p, kRealSet);
  EXPECT_EQ(p.dashboard.LeaderGamesFactor, 0.4);
}

TEST_F(SeasonAggregatesTest, CollegePlayersOfALargeLeagueNeedAMark) {
  for (int t = 1; t <= 101; ++t) Team(t, "T" + std::to_string(t));
  SetLine(Player(1, "A", "Fifteen", 1), kRealSet, 10, 60, 0, 30);  // 15.0 points a game
  SetLine(Player(2, "A", "Short", 1), kRealSet, 10, 60, 0, 29);    // 14.9
  Player(3, "A", "NoGames", 1, 0);
  for (int i = 1; i <= 3; ++i) p.league.AllPlayers[i].PlayerType.set("C");
  SortTeamsByName(p);
  BuildPlayerGrid(p, kRealSet);
  EXPECT_NE(PlayerRow(1), 0);
  EXPECT_EQ(PlayerRow(2), 0);
  EXPECT_EQ(PlayerRow(3), 0);

  p.league.Teams[101].InUse = 0;
  SortTeamsByName(p);
  BuildPlayerGrid(p, kRealSet);
  EXPECT_NE(PlayerRow(2), 0);
  EXPECT_NE(PlayerRow(3), 0);
}

TEST_F(SeasonAggregatesTest, TeamGamesComeFromTheEraOrTheTeamsRecord) {
  p.era.EraPro(2014).GamesPerTeam = 82;
  p.era.EraCollege(2014).GamesPerTeam = 31;
  Team(1, "A", 3, 4);
  Team(2, "Coll", 1, 1).TeamType.set("C");
  Player(1, "A", "Late", 1, 10).BaseYear = 2051;
  Player(2, "A", "College", 2, 10).BaseYear = 2014;
  SortTeamsByName(p);
  BuildPlayerGrid(p, kRealSet);
  EXPECT_EQ(p.dashboard.PlayerGrid.At(PlayerRow(1), 3), "82");
  EXPECT_EQ(p.league.AllPlayers[1].BaseYear, 2014);
  EXPECT_EQ(p.dashboard.PlayerGrid.At(PlayerRow(2), 3), "31");
  BuildPlayerGrid(p, kReplaySet);
  EXPECT_EQ(p.dashboard.PlayerGrid.At(PlayerRow(1), 3), "7");
  EXPECT_EQ(p.dashboard.PlayerGrid.At(PlayerRow(2), 3), "2");
}

TEST_F(SeasonAggregatesTest, TheRosterRepairClearsForeignPlacesAndWritesEachTeamOnce) {
  TeamRecord& one = Team(1, "One");
  Team(2, "Two").Roster[1] = 3;
  Player(1, "A", "Own", 1);
  Player(2, "A", "Loaned", 1001);
  Player(3, "A", "Other", 2);
  Player(4, "A", "Agent", kFreeAgentTeam);
  const int rosterIn[] = {1, 2, 3, 4, 99};
  for (int s = 1; s <= 5; ++s) one.Roster[s] = static_cast<std::int16_t>(rosterIn[s - 1]);
  WriteTeams();
  WritePlayers();
  const std::string before = FileBytes(kTeamFileName);
  // An entry past the file's records, left from an earlier, larger league, is no player of team 1.
  p.league.AllPlayers.resize(100);
  p.league.AllPlayers[99].TeamNumber = 1;

  LoadPlayerTable(p);
  EXPECT_EQ(p.league.AllPlayersCount, 4);
  EXPECT_EQ(p.dashboard.PlayerFileCount, 4);
  EXPECT_EQ(RepairRosters(p), 1);
  const std::string after = FileBytes(kTeamFileName);
  ZQLOAD::LoadAllTeams(p);
  const TeamRecord& read = p.league.Teams[1];
  EXPECT_EQ(
      (std::vector<int>{read.Roster[1], read.Roster[2], read.Roster[3], read.Roster[4], read.Roster[5]}),
      (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(p.league.Teams[2].Roster[1], 3);
  // Only team 1's slot changed on disk.
  ASSERT_EQ(before.size(), after.size());
  EXPECT_EQ(before.substr(kTeamRecordLength), after.substr(kTeamRecordLength));
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(folder.path(), storage::kLeagueJournalFileName)));
  EXPECT_EQ(RepairRosters(p), 0);
}

// One rule for every league, whatever it is called: a team player of 2019 with 75 real games or more.
TEST_F(SeasonAggregatesTest, TheShortenedSeasonFactorFollowsTheLeaguesPlayers) {
  Team(1, "A");
  PlayerRecord& r = Player(1, "A", "Long", 1, 75);
  p.league.LeagueRules.LeagueName.set("My 2019 Fiction");
  const struct {
    int year, games, team;
    double factor;
  } cases[] = {
      {2019, 75, 1, 82.0 / 71.0}, {2019, 74, 1, 1.0}, {2018, 82, 1, 1.0}, {2019, 80, kFreeAgentTeam, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    r.BaseYear = static_cast<std::int16_t>(c.year);
    r.TeamNumber = static_cast<std::int16_t>(c.team);
    StatLine s = r.Stats[kRealSet];
    s.Games = static_cast<std::int16_t>(c.games);
    r.Stats[kRealSet] = s;
    p.dashboard.SeasonGamesFactor = 3;
    SetSeasonGamesFactor(p);
    EXPECT_DOUBLE_EQ(p.dashboard.SeasonGamesFactor, c.factor);
  }
}

TEST_F(SeasonAggregatesTest, TheFreeAgentRepairAveragesNamesakesByMinutesOnce) {
  Team(1, "A").SeasonYear = 2017;
  Team(2, "B").SeasonYear = 2017;
  const auto namesake = [&](int id, int team, int age, int minutes, int pass, int offense) {
    PlayerRecord& r = Player(id, "John", "Doe", team);
    r.Age = static_cast<std::uint8_t>(age);
    SetLine(r, kRealSet, 10, 0, 0, 0, 0, minutes);
    r.PassingRating = static_cast<std::uint8_t>(pass);
    r.OffenseRating = static_cast<std::uint8_t>(offense);
  };
  namesake(1, kFreeAgentTeam, 30, 0, 10, 10);
  namesake(2, 1, 30, 600, 40, 64);
  namesake(3, 2, 30, 200, 60, 70);
  namesake(4, 2, 31, 5000, 99, 99);  // another age: not the same player
  Player(5, "Lone", "Agent", kFreeAgentTeam).PassingRating = 33;
  WritePlayers();
  const std::string before = FileBytes(kPlayerFileName);

  // Team 1 of another season, or a college team, leaves the players and the marker alone.
  TeamRecord& one = p.league.Teams[1];
  one.SeasonYear = 2016;
  EXPECT_FALSE(RepairFreeAgentRatings(p));
  one.SeasonYear = 2017;
  one.TeamType.set("C");
  EXPECT_FALSE(RepairFreeAgentRatings(p));
  EXPECT_NE(p.league.LeagueRules.PlayerFixMarker, 99);

  one.TeamType.set("P");
  p.league.LeagueRules.LeagueName.set("Any League");
  EXPECT_TRUE(RepairFreeAgentRatings(p));
  EXPECT_EQ(p.league.LeagueRules.PlayerFixMarker, 99);
  EXPECT_EQ(p.league.AllPlayers[1].PassingRating, 45);
  EXPECT_EQ(p.league.AllPlayers[1].OffenseRating, 70);
  EXPECT_EQ(p.league.AllPlayers[5].PassingRating, 33);
  const std::string after = FileBytes(kPlayerFileName);
  EXPECT_EQ(static_cast<std::uint8_t>(after[offsetof(PlayerRecord, PassingRating)]), 45);
  EXPECT_EQ(before.substr(kPlayerRecordLength), after.substr(kPlayerRecordLength));
  EXPECT_FALSE(RepairFreeAgentRatings(p));
}

// A team row of TeamGrid by team number.
const std::vector<std::string>& TeamRow(const Program& p, int t) {
  for (const auto& row : p.dashboard.TeamGrid.Cells) {
    if (row[0] == std::to_string(t)) return row;
  }
  static const std::vector<std::string> none;
  return none;
}

TEST_F(SeasonAggregatesTest, TeamKeysOrderTheStandings) {
  Team(7, "Seven", 30, 20);
  Team(8, "Eight", 0, 5);
  Team(9, "Nine", 0, 0);
  Team(10, "Ten", 82, 0);
  p.league.ResultCount = 1;
  ZQLOAD::ComputeTeamTables(p);
  BuildTeamGrid(p, PowerRanking{});
  const DashboardTable& g = p.dashboard.TeamGrid;
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Cols(), 25);
  EXPECT_EQ(g.At(0, 14), "PTS/100");
  EXPECT_EQ(g.At(0, 18), "");
  EXPECT_EQ(TeamRow(p, 7)[2], "600300007");
  EXPECT_EQ(TeamRow(p, 8)[2], "-49992");
  EXPECT_EQ(TeamRow(p, 9)[2], "9");
  std::vector<std::string> order;
  for (int r = 1; r < g.Rows(); ++r) order.push_back(g.At(r, 0));
  EXPECT_EQ(order, (std::vector<std::string>{"10", "7", "9", "8"}));
  EXPECT_EQ(TeamRow(p, 7)[5], "");  // not in the ranking

  p.league.Teams[7].Wins = 0;
  p.league.Teams[7].Losses = 5;
  BuildTeamGrid(p, PowerRanking{});
  EXPECT_EQ(TeamRow(p, 7)[2], "-49993");
}

TEST_F(SeasonAggregatesTest, TeamFiguresBeforeAnyGameUseTheRealRecord) {
  TeamRecord& t = Team(1, "  Real  ");
  t.RealWins = 50;
  t.RealLosses = 32;
  TeamStatLine own = t.SeasonTotals[1];
  own.FieldGoalsMade = 3000;
  own.FieldGoalsAttempted = 6500;
  own.ThreesMade = 0;
  own.FreeThrowsMade = 2500;  // 8500 points
  own.FreeThrowsAttempted = 2500;
  t.SeasonTotals[1] = own;
  ZQLOAD::ComputeTeamTables(p);
  PowerRanking ranking;
  ranking.Teams.push_back(1);
  ranking.Values.push_back(101.25);
  BuildTeamGrid(p, ranking);
  const auto& row = TeamRow(p, 1);
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row[1], "Real");
  EXPECT_EQ(row[2], std::to_string(static_cast<long long>(50.0 / 82.0 * 100000 * 10000 + 1)));
  EXPECT_EQ(row[3], "103.7");
  EXPECT_EQ(row[5], "101.3");
  EXPECT_EQ(row[6], ".462");
  EXPECT_EQ(row[7], ".000");
  EXPECT_EQ(row[8], "1.000");
  EXPECT_EQ(row[14], "");
}

TEST_F(SeasonAggregatesTest, DivisionAndConferenceStandings) {
  // Teams in divisions 1..4 (12 slots each).
  for (int d = 0; d < 4; ++d) Team(1 + 12 * d, "D" + std::to_string(d + 1), 1, 1);
  TeamRecord& first = p.league.Teams[1];
  first.DivisionWins = 6;
  first.DivisionLosses = 2;
  p.league.ResultCount = 4;
  RulesRecord& rules = p.league.LeagueRules;
  rules.StandingsMode = 1;

  rules.PeriodsPerGame = 2;
  ZQLOAD::ComputeTeamTables(p);
  BuildTeamGrid(p, PowerRanking{});
  EXPECT_EQ(TeamRow(p, 1)[2], std::to_string(75006LL * 10000 + 1));
  EXPECT_EQ(p.league.TeamDivision[37], 4);

  rules.PeriodsPerGame = 4;
  ZQLOAD::ComputeTeamTables(p);
  BuildTeamGrid(p, PowerRanking{});
  EXPECT_EQ(TeamRow(p, 1)[2], std::to_string(50001LL * 10000 + 1));
  EXPECT_EQ((std::vector<int>{p.league.TeamDivision[1], p.league.TeamDivision[13], p.league.TeamDivision[25],
                              p.league.TeamDivision[37]}),
            (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(p.league.DivisionActive[1], 1);
  EXPECT_EQ(p.league.DivisionActive[2], 1);
  EXPECT_EQ(p.league.DivisionActive[3], 0);
}

TEST(DashboardTableSort, NumbersCompareAsNumbersAndTiesKeepTheirOrder) {
  DashboardTable t;
  t.Reset(5, 2);
  const char* keys[] = {"KEY", "9", "10", "-3", "10"};
  for (int r = 0; r < 5; ++r) {
    t.At(r, 0) = keys[r];
    t.At(r, 1) = std::to_string(r);
  }
  SortDescending(t, 0);
  std::vector<std::string> rows;
  for (int r = 0; r < 5; ++r) rows.push_back(t.At(r, 1));
  EXPECT_EQ(rows, (std::vector<std::string>{"0", "2", "4", "1", "3"}));
}

// The whole refresh on the fixture league: every team in the standings, every player in the grid.
class SeasonAggregatesFixtureTest : public fixture_league::FixtureLeagueTest {};

TEST_F(SeasonAggregatesFixtureTest, TheRefreshFillsBothTables) {
  RefreshPlayerAggregates(p);
  RefreshTeamAggregates(p);
  EXPECT_EQ(p.dashboard.ListCount, fixture_league::kTeams);
  EXPECT_EQ(p.dashboard.TeamGrid.Rows(), fixture_league::kTeams + 1);
  EXPECT_EQ(p.dashboard.PlayerGrid.Rows(), p.league.AllPlayersCount + 1);
  EXPECT_EQ(p.dashboard.DashboardStatSet, kRealSet);
  for (int r = 1; r <= fixture_league::kTeams; ++r) EXPECT_FALSE(p.dashboard.TeamGrid.At(r, 5).empty());
}

TEST_F(SeasonAggregatesFixtureTest, ThePowerRankingKeepsItsOrderForTheRosterScreen) {
  const PowerRanking ranking = RankTeamsByPower(p);
  ASSERT_EQ(ranking.Count(), fixture_league::kTeams);
  const std::span<const int> order = p.reports.PowerRanks.Order();
  EXPECT_EQ(std::vector<int>(order.begin(), order.end()), ranking.Teams);
  for (std::size_t k = 1; k + 1 < ranking.Values.size(); ++k)
    EXPECT_GE(ranking.Values[k], ranking.Values[k + 1]);
}

}  // namespace
