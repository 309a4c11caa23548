// A day of the fixture league played through the engine and its booking: the day display, the
// standings and the standings as of a date show what the games left in the schedule, the team file and
// the results.
#include <gtest/gtest.h>

#include "base/index.h"
#include "base/numtext.h"
#include "league/autoplay/day_games.h"
#include "league/autoplay/standings.h"
#include "league/autoplay/standings_by_date.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

using base::Ix;

class DayOfFixtureLeagueTest : public FixtureLeagueTest {
 protected:
  DayOfFixtureLeagueTest() {
    const std::array<std::array<int, 3>, 3> games{{{3, 1, 2}, {3, 3, 4}, {4, 2, 3}}};  // day, visitor, home
    p.league.ScheduleCount = 3;
    for (std::size_t g = 0; g < games.size(); ++g) {
      ScheduleGameRecord& e = p.league.Schedule[g + 1];
      e.Day = static_cast<std::uint8_t>(games[g][0]);
      e.Month = 11;
      e.Teams[1] = static_cast<std::int16_t>(games[g][1]);
      e.Teams[2] = static_cast<std::int16_t>(games[g][2]);
      e.Coaches[1] = "C";
      e.Coaches[2] = "C";
      e.Status = "U";
    }
    p.rng.seed(27);
    for (int g = 1; g <= 2; ++g) {
      p.session.game.CurrentMonthOrder = 3;
      p.session.game.CurrentDay = 3;
      fixture_league::PlayScheduledComputerGame(p, g);
    }
    p.autoplay.ShownMonth = 11;
    p.autoplay.ShownDay = 3;
  }
  // The winner and loser of schedule game g.
  std::pair<int, int> winnerAndLoser(int g) {
    const ScheduleGameRecord& e = p.league.Schedule[Ix(g)];
    return e.Scores[1] > e.Scores[2] ? std::pair{int{e.Teams[1]}, int{e.Teams[2]}}
                                     : std::pair{int{e.Teams[2]}, int{e.Teams[1]}};
  }
};

TEST_F(DayOfFixtureLeagueTest, TheDayShowsItsPlayedGamesAndTheStandingsTheirResults) {
  ZQAUTOPLAY::DayView day;
  ASSERT_TRUE(ZQAUTOPLAY::DisplaySked(p, false, 0, day));
  ASSERT_EQ(day.Rows.size(), 3u);
  ASSERT_EQ(day.Panels.size(), 2u);
  for (int g = 1; g <= 2; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[Ix(g)];
    ASSERT_EQ(e.Status.str(), "P");
    const auto& row = day.Rows[Ix(g)];
    EXPECT_EQ(numtext::Left(row[0], 7), std::to_string(e.Scores[1]) + "-" + std::to_string(e.Scores[2]));
    const bool visitorWon = e.Scores[1] > e.Scores[2];
    EXPECT_NE(row[1].find(visitorWon ? "(1-0)" : "(0-1)"), std::string::npos) << row[1];
    EXPECT_NE(row[3].find(visitorWon ? "(0-1)" : "(1-0)"), std::string::npos) << row[3];
    EXPECT_EQ(numtext::Trim(row[5]), e.PointsLeader.trimmed());
    const ZQAUTOPLAY::GamePanelView& panel = day.Panels[Ix(g - 1)];
    EXPECT_TRUE(panel.Played);
    EXPECT_EQ(panel.Visitor.NameText,
              p.league.Teams[Ix(e.Teams[1])].City.trimmed() + " " + std::to_string(e.Scores[1]));
    if (e.Overtime == 1) {
      EXPECT_EQ(panel.Summary, "Overtime");
    } else {
      EXPECT_EQ(panel.Summary.rfind(e.PointsLeader.trimmed() + " Pts", 0), 0u) << panel.Summary;
    }
    EXPECT_EQ(p.dayDisplay.PanelOfGame[Ix(g)], g - 1);
  }

  ZQAUTOPLAY::StandingsView standings;
  ASSERT_TRUE(ZQAUTOPLAY::DisplayStandings(p, false, 0, standings));
  // The four teams share division 1: the two winners lead at 1-0, the two losers trail by one game.
  std::vector<std::string> order;
  for (std::size_t r = 1; r <= 4; ++r) order.push_back(numtext::Trim(standings.Cells[r][0]));
  for (int g = 1; g <= 2; ++g) {
    const auto [winner, loser] = winnerAndLoser(g);
    const std::string w = p.league.Teams[Ix(winner)].City.trimmed();
    const std::string l = p.league.Teams[Ix(loser)].City.trimmed();
    const auto wAt = std::find(order.begin(), order.end(), w) - order.begin();
    const auto lAt = std::find(order.begin(), order.end(), l) - order.begin();
    ASSERT_LT(wAt, 2) << w;
    ASSERT_GE(lAt, 2) << l;
    EXPECT_EQ(standings.Cells[Ix(static_cast<int>(wAt) + 1)][1], "1");
    EXPECT_EQ(standings.Cells[Ix(static_cast<int>(lAt) + 1)][3], "1");
  }
  EXPECT_EQ(standings.Cells[1][3], "-");
}

TEST_F(DayOfFixtureLeagueTest, TheStandingsAsOfADateCountTheResultsUpToIt) {
  const auto onTheDay =
      ZqStandingsByDate::BuildStandingsByDate(p, ZqStandingsByDate::ByDateMode::Date, 11, 3);
  ASSERT_EQ(p.league.ResultCount, 2);
  for (int g = 1; g <= 2; ++g) {
    const auto [winner, loser] = winnerAndLoser(g);
    EXPECT_EQ(onTheDay.Teams[Ix(winner)].Wins, 1);
    EXPECT_EQ(onTheDay.Teams[Ix(winner)].LastResult, "W");
    EXPECT_EQ(onTheDay.Teams[Ix(loser)].Losses, 1);
    // The recount agrees with the booked team records.
    EXPECT_EQ(onTheDay.Teams[Ix(winner)].Wins, p.league.Teams[Ix(winner)].Wins);
    const ScheduleGameRecord& e = p.league.Schedule[Ix(g)];
    EXPECT_EQ(onTheDay.Teams[Ix(e.Teams[1])].PointsScored, e.Scores[1]);
    EXPECT_EQ(onTheDay.Teams[Ix(e.Teams[2])].PointsAllowed, e.Scores[1]);
  }
  const auto before = ZqStandingsByDate::BuildStandingsByDate(p, ZqStandingsByDate::ByDateMode::Date, 11, 2);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(before.Teams[Ix(t)].Wins + before.Teams[Ix(t)].Losses, 0);
}

TEST_F(DayOfFixtureLeagueTest, TheNextDaysGameShowsItsTeamsRecordsAndNoScore) {
  p.autoplay.ShownDay = 4;
  ZQAUTOPLAY::DayView day;
  ASSERT_TRUE(ZQAUTOPLAY::DisplaySked(p, false, 0, day));
  ASSERT_EQ(day.Panels.size(), 1u);
  const ZQAUTOPLAY::GamePanelView& panel = day.Panels[0];
  EXPECT_FALSE(panel.Played);
  EXPECT_EQ(day.Rows[1][0], "Unplayed");
  const TeamRecord& visitor = p.league.Teams[2];
  EXPECT_EQ(panel.Visitor.NameText, visitor.City.trimmed());
  EXPECT_EQ(panel.Visitor.RecordText, std::to_string(visitor.Wins) + "-" + std::to_string(visitor.Losses));
}

}  // namespace
