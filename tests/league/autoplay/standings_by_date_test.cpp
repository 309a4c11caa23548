#include "league/autoplay/standings_by_date.h"

#include <gtest/gtest.h>

#include "league/autoplay/day_display_league.h"
#include "storage/team_file.h"

namespace {

using ZqStandingsByDate::ByDateMode;
using ZqStandingsByDate::ResultCounted;

TEST(StandingsByDate, TheMonthListRunsFromSeptemberToAugust) {
  EXPECT_EQ(ZqStandingsByDate::MonthOfListIndex(0), 9);
  EXPECT_EQ(ZqStandingsByDate::MonthOfListIndex(3), 12);
  EXPECT_EQ(ZqStandingsByDate::MonthOfListIndex(4), 1);
  EXPECT_EQ(ZqStandingsByDate::MonthOfListIndex(11), 8);
}

TEST(StandingsByDate, ADateCountsTheSeasonUpToItsDay) {
  struct Case {
    int month, day, m, d;
    bool counted;
  };
  const Case cases[] = {
      // 15 March: September to February, and March 1 to 15.
      {3, 15, 9, 1, true},
      {3, 15, 12, 31, true},
      {3, 15, 1, 20, true},
      {3, 15, 2, 28, true},
      {3, 15, 3, 15, true},
      {3, 15, 3, 16, false},
      {3, 15, 4, 1, false},
      {3, 15, 8, 1, false},
      // 10 November: September, October and November 1 to 10.
      {11, 10, 9, 30, true},
      {11, 10, 10, 1, true},
      {11, 10, 11, 10, true},
      {11, 10, 11, 11, false},
      {11, 10, 12, 1, false},
      {11, 10, 1, 5, false},
      {11, 10, 8, 31, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultCounted(ByDateMode::Date, c.month, c.day, c.m, c.d), c.counted)
        << c.month << "/" << c.day << " result " << c.m << "/" << c.d;
  }
  EXPECT_TRUE(ResultCounted(ByDateMode::Month, 12, 0, 12, 31));
  EXPECT_FALSE(ResultCounted(ByDateMode::Month, 12, 0, 11, 30));
  EXPECT_FALSE(ResultCounted(ByDateMode::Month, 12, 0, 1, 1));
}

class StandingsByDateTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  StandingsByDateTest() {
    addTeam(1, "One", "ONE", 30, 2);
    addTeam(2, "Two", "TWO", 2, 30);
    addTeam(3, "Three", "THR", 16, 16);
    saveTeams();
    addResult(11, 1, 1, 2, 100, 90);  // 1 wins away
    addResult(11, 5, 2, 3, 95, 95);   // a tie: home win for 3
    addResult(12, 2, 3, 1, 80, 99);   // 1 wins at home
    addResult(1, 10, 1, 3, 70, 71);   // 3 wins at home
    saveResults();
    p.league.ResultCount = 0;  // the build loads the results itself
  }
};

TEST_F(StandingsByDateTest, ADateCountsTheResultsUpToItIntoATableAndLeavesTheTeamsAlone) {
  const auto t = ZqStandingsByDate::BuildStandingsByDate(p, ByDateMode::Date, 12, 2);
  ASSERT_EQ(p.league.ResultCount, 4);
  EXPECT_EQ(t.ResultCounted, (std::vector<bool>{false, true, true, true, false}));
  // The game sides keep the last counted result: 3 at home to 1, 80 to 99.
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 1);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 80);
  EXPECT_EQ(p.session.game.Score[Side::Home], 99);
  const auto& one = t.Teams[1];
  EXPECT_EQ(one.Wins, 2);
  EXPECT_EQ(one.Losses, 0);
  EXPECT_EQ(one.HomeWins, 1);
  EXPECT_EQ(one.LastResult, "W");
  EXPECT_EQ(one.PointsScored, 199);
  EXPECT_EQ(one.PointsAllowed, 170);
  const auto& two = t.Teams[2];
  EXPECT_EQ(two.Wins, 0);
  EXPECT_EQ(two.Losses, 2);
  EXPECT_EQ(two.HomeLosses, 1);
  EXPECT_EQ(two.PointsScored, 185);
  const auto& three = t.Teams[3];
  EXPECT_EQ(three.Wins, 1);  // the tie
  EXPECT_EQ(three.HomeWins, 1);
  EXPECT_EQ(three.Losses, 1);
  EXPECT_EQ(three.LastResult, "L");
  // The loaded teams and the team file keep the season's records.
  EXPECT_EQ(team(1).Wins, 30);
  ZQLOAD::LoadAllTeams(p);
  EXPECT_EQ(team(2).Losses, 30);
}

// A result naming a team past the team table is passed over; the others count as ever.
TEST_F(StandingsByDateTest, AResultNamingATeamPastTheTableIsPassedOver) {
  ZQLOAD::LoadScores(p);
  addResult(11, 2, 1005, 1, 120, 60);
  saveResults();
  p.league.ResultCount = 0;
  const auto t = ZqStandingsByDate::BuildStandingsByDate(p, ByDateMode::Month, 11, 0);
  ASSERT_EQ(p.league.ResultCount, 5);
  EXPECT_EQ(t.ResultCounted, (std::vector<bool>{false, true, true, false, false, false}));
  EXPECT_EQ(t.Teams[1].Wins, 1);
  EXPECT_EQ(t.Teams[1].Losses, 0);
  EXPECT_EQ(t.Teams[1].PointsAllowed, 90);
}

TEST_F(StandingsByDateTest, AMonthCountsOnlyItsOwnResults) {
  const auto t = ZqStandingsByDate::BuildStandingsByDate(p, ByDateMode::Month, 1, 0);
  EXPECT_EQ(t.Teams[3].Wins, 1);
  EXPECT_EQ(t.Teams[3].Losses, 0);
  EXPECT_EQ(t.Teams[1].Wins, 0);
  EXPECT_EQ(t.Teams[1].Losses, 1);
  EXPECT_EQ(t.Teams[2].Wins + t.Teams[2].Losses, 0);
}

TEST_F(StandingsByDateTest, ADateBeforeTheFirstResultGivesNoRecords) {
  const auto t = ZqStandingsByDate::BuildStandingsByDate(p, ByDateMode::Date, 10, 31);
  for (int team = 1; team <= 3; ++team) {
    EXPECT_EQ(t.Teams[static_cast<std::size_t>(team)].Wins + t.Teams[static_cast<std::size_t>(team)].Losses,
              0);
  }
}

TEST_F(StandingsByDateTest, ACalendarDateOutsideTheMonthsIsRefusedWithAMessage) {
  EXPECT_FALSE(ZqStandingsByDate::BuildForCalendarDate(p, 13, 1).has_value());
  EXPECT_FALSE(ZqStandingsByDate::BuildForCalendarDate(p, 2, 0).has_value());
  EXPECT_EQ(prompts().Messages(),
            (std::vector<std::string>{"Please select a date to view!", "Please select a date to view!"}));
  EXPECT_TRUE(ZqStandingsByDate::BuildForCalendarDate(p, 2, 1).has_value());
}

}  // namespace
