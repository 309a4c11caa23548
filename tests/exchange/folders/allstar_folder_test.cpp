#include "exchange/folders/allstar_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "dashboard/season_aggregates.h"
#include "exchange/folders/folders_fixture.h"
#include "folders/active_season.h"
#include "program/league_state.h"
#include "reports/league/allstar_teams.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league_files.h"
#include "support/result_rows.h"

namespace {

namespace fs = std::filesystem;
using namespace ZQMAINMENU;

TEST(AllStarNamesTest, FolderNamesAndTheConferenceSplit) {
  EXPECT_EQ(AllStarFolderOf("/s/League/"), "/s/League-All-Star");
  EXPECT_TRUE(IsAllStarFolder("/s/League-All-Star/"));
  EXPECT_FALSE(IsAllStarFolder("/s/League"));
  struct Case {
    std::vector<int> active;
    int split;
  };
  const Case cases[] = {{{1, 2}, 2}, {{3, 7}, 7}, {{1, 2, 3, 4, 5}, 3}, {{1, 2, 3, 4, 5, 6}, 4}};
  for (const Case& c : cases) {
    LeagueState league;
    for (int d : c.active) league.DivisionActive[static_cast<std::size_t>(d)] = 1;
    league.ActiveDivisionCount = static_cast<int>(c.active.size());
    EXPECT_EQ(ConferenceSplit(league), c.split) << c.active.size();
  }
}

// A season of four teams: 1 and 2 in division 1 (the East), 13 and 14 in division 2 (the West), five
// players each, named by team and place.
class AllStarFolderTest : public folders_test::FoldersTest {
 protected:
  AllStarFolderTest() {
    fs::create_directories(league);
    writeSeason();
    RulesRecord rules{};
    rules.LeagueName.set("Season");
    base::RecordFile(base::JoinPath(league, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    WriteFile(base::JoinPath(league, "SCORES"), testsupport::ResultRow(1, 2, 11, 1));
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
    LoadAllPlayers(p);
    RefreshTeamAggregates(p);  // the dashboard's team table, as the main window leaves it
  }
  void writeSeason() const {
    base::RecordFile teams(base::JoinPath(league, kTeamFileName), kTeamRecordLength);
    base::RecordFile players(base::JoinPath(league, kPlayerFileName), kPlayerRecordLength);
    int id = 0;
    for (int team : {1, 2, 13, 14}) {
      TeamRecord t = fixture_league::MakeTeam(1);
      t.Coach.set("Coach " + std::to_string(team));
      t.Wins = static_cast<std::int16_t>(team == 2 || team == 13 ? 8 : 2);
      t.Losses = 2;
      for (int place = 1; place <= 5; ++place) {
        PlayerRecord r = fixture_league::MakePlayer(1, place);
        r.LastName.set("P" + std::to_string(team) + "-" + std::to_string(place));
        r.PlayerId = static_cast<std::int16_t>(++id);
        r.TeamNumber = static_cast<std::int16_t>(team);
        players.writeRecord(id, r);
        t.Roster[place] = static_cast<std::int16_t>(id);
      }
      for (int place = 6; place <= 30; ++place) t.Roster[place] = 0;
      teams.writeRecord(team, t);
    }
  }
  // The index in the league-wide table of the player of `team` at `place`.
  int index(int team, int place) const {
    for (int i = 1; i <= p.league.AllPlayersCount; ++i)
      if (p.league.AllPlayers[static_cast<std::size_t>(i)].LastName.trimmed() ==
          "P" + std::to_string(team) + "-" + std::to_string(place))
        return i;
    return 0;
  }
  std::function<AllStarRanking(Program&)> ranked(const AllStarRanking& r) {
    return [r, this](Program&) {
      ++rankings;
      return r;
    };
  }
  PlayerRecord allStar(int n) const {
    PlayerRecord r{};
    base::RecordFile(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength).readRecord(n, r);
    return r;
  }
  TeamRecord team(int n) const {
    TeamRecord t{};
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).readRecord(n, t);
    return t;
  }

  std::string league = season("Season");
  std::string folder = season("Season-All-Star");
  int rankings = 0;
};

TEST_F(AllStarFolderTest, EachConferenceTakesThreeAPositionFromItsOwnDivisions) {
  AllStarRanking r{};
  // Point guards: four of the East and one of the West, mixed, with a gap; centers: one of the West.
  const int guards[] = {index(1, 1), index(13, 1), 0, index(2, 1), index(1, 2), index(2, 2)};
  for (std::size_t e = 0; e < std::size(guards); ++e) r[1][e + 1] = guards[e];
  r[5][1] = index(14, 5);
  prompts->yesNo = {true};
  // The hourglass shows from after the question, while the season is open, until the all-star folder
  // is the open league.
  std::vector<std::string> pointer;
  p.dashboard.ShowBusyPointer = [&](bool busy) {
    pointer.push_back(
        (busy ? "hourglass after " + std::to_string(prompts->shown.size()) + " in " : "default in ") +
        p.folders.LeagueFolder);
  };
  CreateAllStarFolder(p, ranked(r));

  ASSERT_FALSE(pointer.empty());
  EXPECT_EQ(pointer.front(), "hourglass after 1 in " + league);
  EXPECT_EQ(pointer.back(), "default in " + folder);
  EXPECT_EQ(p.folders.LeagueFolder, folder);
  const TeamRecord east = team(1), west = team(2);
  EXPECT_EQ(east.City.trimmed(), "East");
  EXPECT_EQ(west.Abbreviation.trimmed(), "W");
  EXPECT_EQ(+east.HomeBackColor, 255);
  EXPECT_EQ(+west.HomeBackColor, 16711680);
  EXPECT_EQ(east.Coach.trimmed(), "Coach 2");
  EXPECT_EQ(west.Coach.trimmed(), "Coach 13");
  const int eastRoster[] = {1, 2, 3, 0}, westRoster[] = {4, 5, 0};
  for (int place = 1; place <= 4; ++place) EXPECT_EQ(+east.Roster[place], eastRoster[place - 1]);
  for (int place = 1; place <= 3; ++place) EXPECT_EQ(+west.Roster[place], westRoster[place - 1]);
  const std::string names[] = {"P1-1", "P2-1", "P1-2", "P13-1", "P14-5"};
  const int teams[] = {1, 1, 1, 2, 2};
  for (int n = 1; n <= 5; ++n) {
    const PlayerRecord a = allStar(n);
    EXPECT_EQ(a.LastName.trimmed(), names[n - 1]);
    EXPECT_EQ(+a.PlayerId, n);
    EXPECT_EQ(+a.TeamNumber, teams[n - 1]);
  }
  RulesRecord rules{};
  base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).readRecord(1, rules);
  EXPECT_EQ(rules.DivisionNames[1].trimmed(), "All-Stars");
  EXPECT_EQ(rules.DivisionNames[2].trimmed(), "");
  EXPECT_EQ(rules.LeagueName.trimmed(), "Season");
  for (const char* empty : {"SCORES", "ZqTicker", "ZqPlayoff"})
    EXPECT_EQ(base::FileLength(base::JoinPath(folder, empty)), 0u) << empty;

  // Again from the season: No to the overwrite opens the all-star folder as it is.
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
  prompts->shown.clear();
  prompts->yesNo = {true, false};
  std::vector<int> paintedTeamRows;
  p.dashboard.RepaintDashboard = [this, &paintedTeamRows] {
    paintedTeamRows.push_back(p.dashboard.TeamGrid.Rows());
  };
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(prompts->shown.back().text, "An All-Star folder already exists for this league. Overwrite?");
  EXPECT_EQ(rankings, 1);
  EXPECT_EQ(p.folders.LeagueFolder, folder);
  // The dashboard shows the all-star league, its two teams recomputed.
  EXPECT_EQ(paintedTeamRows, std::vector<int>{3});
  EXPECT_EQ(allStar(5).LastName.trimmed(), "P14-5");
}

// Each conference's coach is the one of its first team in the dashboard's standings order: of two
// records alike, the one with more wins, then the higher team number.
TEST_F(AllStarFolderTest, TheCoachesComeFromTheBestTeamsInStandingsOrder) {
  {
    base::RecordFile teams(base::JoinPath(league, kTeamFileName), kTeamRecordLength);
    const int records[][3] = {{1, 2, 2}, {2, 8, 8}, {13, 3, 3}, {14, 3, 3}};
    for (const auto& [number, wins, losses] : records) {
      TeamRecord t{};
      teams.readRecord(number, t);
      t.Wins = static_cast<std::int16_t>(wins);
      t.Losses = static_cast<std::int16_t>(losses);
      teams.writeRecord(number, t);
    }
  }
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
  RefreshTeamAggregates(p);
  SortAscending(p.dashboard.TeamGrid, 0);  // a view left the table in another order
  prompts->yesNo = {true};
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(team(1).Coach.trimmed(), "Coach 2");
  EXPECT_EQ(team(2).Coach.trimmed(), "Coach 14");
}

// The league reports' ranking: every player a point guard scoring his replay free throws, 10 a place
// plus 3 on teams 2 and 13, whose 8-2 records raise it by 15%; the West's fifth players are a center and
// one without a position.
TEST_F(AllStarFolderTest, TheReportsRankingPicksTheBestPlayersOfEachConference) {
  {
    base::RecordFile players(base::JoinPath(league, kPlayerFileName), kPlayerRecordLength);
    for (int id = 1; id <= 20; ++id) {
      PlayerRecord r{};
      players.readRecord(id, r);
      const int place = (id - 1) % 5 + 1;
      const bool winners = r.TeamNumber == 2 || r.TeamNumber == 13;
      r.PrimaryPosition = r.TeamNumber == 14 && place == 5 ? 5 : r.TeamNumber == 13 && place == 5 ? 0 : 1;
      r.BaseManDefense = r.ManDefense = 5;
      StatLine& line = r.Stats[kReplaySet];
      line = StatLine{};
      line.FreeThrowsMade = line.FreeThrowsAttempted =
          static_cast<std::int16_t>(10 * place + (winners ? 3 : 0));
      players.writeRecord(id, r);
    }
  }
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
  LoadAllPlayers(p);
  prompts->yesNo = {true};
  CreateAllStarFolder(p, [](Program& q) { return ZQLEAGUEREPORTS::AllStarTeams(q).AllStarPlayer; });

  // East: 60.95, 50, 49.45; West: 49.45, 40, 37.95 and the center.
  const std::string names[] = {"P2-5", "P1-5", "P2-4", "P13-4", "P14-4", "P13-3", "P14-5"};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(allStar(n).LastName.trimmed(), names[n - 1]) << n;
  EXPECT_EQ(allStar(8).LastName.trimmed(), "");
  const int eastRoster[] = {1, 2, 3, 0}, westRoster[] = {4, 5, 6, 7, 0};
  for (int place = 1; place <= 4; ++place) EXPECT_EQ(+team(1).Roster[place], eastRoster[place - 1]);
  for (int place = 1; place <= 5; ++place) EXPECT_EQ(+team(2).Roster[place], westRoster[place - 1]);
}

TEST_F(AllStarFolderTest, RefusalsLeaveBothFoldersAsTheyWere) {
  prompts->yesNo = {false};
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(prompts->shown.at(0).text, "Create An All-Star Folder?");

  fs::remove(base::JoinPath(league, "SCORES"));
  prompts->shown.clear();
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"No games have been played in this league!"});
  EXPECT_TRUE(fs::exists(base::JoinPath(league, "SCORES")));

  // The West's teams gone: one division is left.
  WriteFile(base::JoinPath(league, "SCORES"), testsupport::ResultRow(1, 2, 11, 1));
  {
    base::RecordFile teams(base::JoinPath(league, kTeamFileName), kTeamRecordLength);
    for (int west : {13, 14}) teams.writeRecord(west, TeamRecord{});
  }
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
  prompts->shown.clear();
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(prompts->Messages(),
            std::vector<std::string>{"There must be at least two divisions for an All-Star folder!"});

  // A playoff module.
  RulesRecord rules{};
  base::RecordFile(base::JoinPath(league, kRulesFileName), kRulesRecordLength).readRecord(1, rules);
  rules.PlayoffModule = 1;
  base::RecordFile(base::JoinPath(league, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league));
  prompts->shown.clear();
  CreateAllStarFolder(p, ranked(AllStarRanking{}));
  EXPECT_EQ(prompts->Messages(),
            std::vector<std::string>{"All-Star Teams Many Only Be Created For Regular Season Leagues."});
  EXPECT_EQ(rankings, 0);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(p.folders.LeagueFolder, league);
}

}  // namespace
