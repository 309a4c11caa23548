#include "dashboard/game_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"

namespace {

using namespace ZQMAINMENU;

class GameListsTest : public ::testing::Test {
 protected:
  GameListsTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    Team(1, "Visitors", "VIS", 100);
    Team(2, "Hosts", "HOS", 100);
  }
  void Team(int t, const std::string& name, const std::string& abbreviation, double power) {
    TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    team.InUse = 1;
    team.City.set(name);
    team.Abbreviation.set(abbreviation);
    team.PowerValue = power;
  }
  static ScheduleGameRecord Game(int month, int day, int visitor, int home, const char* status = "U") {
    ScheduleGameRecord g{};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status.set(status);
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.BoxFile.set("");
    return g;
  }
  void Schedule(const std::vector<ScheduleGameRecord>& games) {
    p.league.ScheduleCount = static_cast<int>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) p.league.Schedule.at(i + 1) = games[i];
  }
  std::vector<int> ListedGames() {
    std::vector<int> games;
    for (int r = 1; p.dashboard.UpcomingGameRows.at(static_cast<std::size_t>(r)) != 0; ++r) {
      games.push_back(p.dashboard.UpcomingGameRows.at(static_cast<std::size_t>(r)));
    }
    return games;
  }
  Program p;
};

TEST_F(GameListsTest, RecentGamesListTheNewestHundred) {
  p.league.ResultCount = 250;
  for (int r = 1; r <= 250; ++r) {
    ScheduleGameRecord g = Game(9, 30, 1, 2, "P");
    g.Scores[1] = static_cast<std::int16_t>(r);
    g.Scores[2] = 99;
    g.Overtime = r == 250 ? 1 : 2;
    g.BoxFile.set("Box" + std::to_string(r));
    p.league.Results.at(static_cast<std::size_t>(r)) = g;
  }
  FillRecentGames(p);
  const DashboardTable& g = p.dashboard.RecentGamesGrid;
  ASSERT_EQ(g.Rows(), 101);
  EXPECT_EQ(g.Cells[0], (std::vector<std::string>{"", "", "Recent Games"}));
  EXPECT_EQ(g.Cells[1], (std::vector<std::string>{"Box250", "Sep 30", "OT Visitors 250 Hosts 99"}));
  EXPECT_EQ(g.At(2, 2), "     Visitors 249 Hosts 99");
  EXPECT_EQ(g.At(100, 0), "Box151");

  p.league.ResultCount = 0;
  FillRecentGames(p);
  EXPECT_EQ(p.dashboard.RecentGamesGrid.Rows(), 1);
}

TEST_F(GameListsTest, UpcomingGamesGoByMonthDayAndGameNumber) {
  Schedule({Game(1, 2, 1, 2), Game(10, 3, 1, 2), Game(10, 3, 2, 1), Game(10, 1, 1, 2, "P"),
            Game(10, 1, 1, 2, "N"), Game(13, 1, 1, 2), Game(10, 32, 1, 2), Game(8, 5, 1, 2)});
  FillUpcomingGames(p);
  EXPECT_EQ(ListedGames(), (std::vector<int>{2, 3, 1, 8}));
  const DashboardTable& g = p.dashboard.UpcomingGamesGrid;
  EXPECT_EQ(g.Cells[0], (std::vector<std::string>{"", "Upcoming Games", "", "", ""}));
  EXPECT_EQ(g.At(1, 0), "Oct 3");
  EXPECT_EQ(g.At(1, 4), "October 3");
  EXPECT_EQ(g.At(1, 1), "Visitors @ Hosts");

  // August only keeps the season order; August and September together list by calendar month.
  p.league.ScheduleHasAugust = 1;
  FillUpcomingGames(p);
  EXPECT_EQ(ListedGames(), (std::vector<int>{2, 3, 1, 8}));
  p.league.ScheduleHasSeptember = 1;
  FillUpcomingGames(p);
  EXPECT_EQ(ListedGames(), (std::vector<int>{1, 8, 2, 3}));
}

TEST_F(GameListsTest, OnlyTheFirstTwoHundredAreListed) {
  std::vector<ScheduleGameRecord> games;
  for (int i = 0; i < 300; ++i) games.push_back(Game(11, 1 + i % 28, 1, 2));
  Schedule(games);
  FillUpcomingGames(p);
  EXPECT_EQ(p.dashboard.UpcomingGamesGrid.Rows(), 201);
  EXPECT_EQ(ListedGames().size(), 200u);
  EXPECT_EQ(p.dashboard.UpcomingGameRows[1], 1);
}

TEST_F(GameListsTest, SpreadsFromThePowerValues) {
  struct Case {
    double visitor, home;
    int neutral;
    const char* shortText;
    const char* longText;
    const char* matchup;
  };
  const Case cases[] = {
      {106, 100, 0, "VIS by 3", "Visitors favored by 3", "Visitors @ Hosts"},  // raw 2.5
      {101, 100, 0, "HOS by 2", "Hosts favored by 2", "Visitors @ Hosts"},     // raw -2.5
      {100, 100, 0, "HOS by 3", "Hosts favored by 3", "Visitors @ Hosts"},
      {100, 100, 1, "NL", "No line", "Visitors vs Hosts"},
      {0, 120, 0, "NL", "No line", "Visitors @ Hosts"},
  };
  for (const Case& c : cases) {
    p.league.Teams[1].PowerValue = c.visitor;
    p.league.Teams[2].PowerValue = c.home;
    ScheduleGameRecord game = Game(12, 1, 1, 2);
    game.Neutral = static_cast<std::uint8_t>(c.neutral);
    Schedule({game});
    FillUpcomingGames(p);
    const DashboardTable& g = p.dashboard.UpcomingGamesGrid;
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.At(1, 2), c.shortText) << c.visitor << " " << c.home << " " << c.neutral;
    EXPECT_EQ(g.At(1, 3), c.longText);
    EXPECT_EQ(g.At(1, 1), c.matchup);
  }
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
}

class SetNewsTest : public fixture_league::FixtureLeagueTest {};

TEST_F(SetNewsTest, TheRefreshRunsOnlyWhenDueAndNoGameIsInProgress) {
  p.dashboard.NewsRefresh = false;
  SetNews(p);
  EXPECT_EQ(p.dashboard.TeamGrid.Rows(), 0);
  p.dashboard.NewsRefresh = true;
  p.session.flags.GameInProgress = true;
  SetNews(p);
  EXPECT_EQ(p.dashboard.TeamGrid.Rows(), 0);
  p.session.flags.GameInProgress = false;
  SetNews(p);
  EXPECT_EQ(p.dashboard.TeamGrid.Rows(), fixture_league::kTeams + 1);
  EXPECT_EQ(p.dashboard.RecentGamesGrid.At(0, 2), "Recent Games");
  EXPECT_EQ(p.dashboard.UpcomingGamesGrid.At(0, 1), "Upcoming Games");
}

}  // namespace
