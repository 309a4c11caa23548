#include "dashboard/views/team_statistics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/news_frame.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

// Three teams in memory with their season lines; a results file of `scoresBytes` in the league folder.
class TeamStatisticsTest : public ::testing::Test {
 protected:
  TeamStatisticsTest() {
    LoadNewsLabels(p.dashboard.News);
    p.folders.LeagueFolder = league.path();
    p.dashboard.News.Slab[1].Left = 315;
    p.league.LeagueRules.ThreePointShot = 1;
    p.dashboard.TeamGrid.Cells = {{"TEAM-ID", "TEAM-NAME", "PCT", "PTS/G", "OPP/G", "POWER"}};
    const struct {
      const char* city;
      int fgm, fga, turnovers;
      const char* ppg;
      const char* opp;
    } teams[] = {{"Harbor City", 40, 80, 10, "104.0", "98.0"},
                 {"Pilots", 45, 90, 14, "110.0", "101.0"},
                 {"Stray", 30, 90, 20, "0.0", "90.0"}};
    for (int t = 1; t <= 3; ++t) {
      const auto& d = teams[t - 1];
      TeamRecord& r = p.league.Teams[Ix(t)];
      r.InUse = 1;
      r.City.set(d.city);
      r.Wins = 1;
      r.Losses = 1;
      TeamStatLine line = r.SeasonTotals[1];
      line.FieldGoalsMade = static_cast<std::int16_t>(d.fgm);
      line.FieldGoalsAttempted = static_cast<std::int16_t>(d.fga);
      line.Turnovers = static_cast<std::int16_t>(d.turnovers);
      r.SeasonTotals[1] = line;
      p.dashboard.TeamGrid.Cells.push_back({std::to_string(t), d.city, "0.5", d.ppg, d.opp, "1.0"});
    }
  }
  void writeScores(std::size_t bytes) {
    std::ofstream(base::JoinPath(league.path(), "SCORES"), std::ios::binary) << std::string(bytes, '\0');
  }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }

  testsupport::TempFolder league;
  Program p;
};

TEST_F(TeamStatisticsTest, NineBytesOfResultsAreNoGamesPlayed) {
  writeScores(9);
  DisplayOpeningTeams(p, ViewArea{}, "Team Statistics");
  EXPECT_EQ(p.dashboard.News.LabelIndex, 1);
  EXPECT_EQ(L(1).Caption, "No Games Played");
  EXPECT_EQ(L(1).Alignment, 2);
  EXPECT_EQ(L(1).Top, 298);
  EXPECT_EQ(L(1).Left, 315);
  EXPECT_EQ(L(1).Width, LayoutTwips(0.33 * 8880));
  writeScores(10);
  LoadNewsLabels(p.dashboard.News);
  p.dashboard.News.LabelIndex = 0;
  DisplayOpeningTeams(p, ViewArea{}, "Team Statistics");
  EXPECT_EQ(L(2).Caption, "  Team Stats");
}

TEST_F(TeamStatisticsTest, AMissingResultsFileIsMadeEmptyAndShowsNoGamesPlayed) {
  DisplayOpeningTeams(p, ViewArea{}, "Team - Offense");
  EXPECT_EQ(p.dashboard.News.LabelIndex, 1);
  EXPECT_EQ(L(1).Caption, "No Games Played");
  const std::string scores = base::JoinPath(league.path(), "SCORES");
  ASSERT_TRUE(base::PathExists(scores));
  EXPECT_EQ(base::FileLength(scores), 0u);
}

TEST_F(TeamStatisticsTest, TheOffenseTableListsTeamsByPointsWithTheBestInBold) {
  writeScores(200);
  DisplayOpeningTeams(p, ViewArea{}, "Team - Offense");
  EXPECT_EQ(L(13).Caption, " Avg  ");
  EXPECT_EQ(L(13).Top, 298);
  // Rows: Pilots (110.0), Harbor City (104.0); Stray scored nothing per game and is passed over.
  EXPECT_EQ(p.dashboard.News.LabelIndex, 13 + 2 * 13);
  EXPECT_EQ(L(14).Caption, " 1 ");
  EXPECT_EQ(L(15).Caption, "  Pilots");
  EXPECT_EQ(L(16).Caption, "2 ");
  EXPECT_EQ(L(17).Caption, ".500 ");
  EXPECT_TRUE(L(17).FontBold);  // tied best with Harbor City's .500
  EXPECT_TRUE(L(30).FontBold);
  EXPECT_EQ(L(22).Caption, "7.0 ");  // 14 turnovers in 2 games
  EXPECT_FALSE(L(22).FontBold);
  EXPECT_TRUE(L(35).FontBold);  // Harbor City's 5.0 is the fewest
  EXPECT_EQ(L(26).Caption, "110.0  ");
  EXPECT_TRUE(L(26).FontBold);
  EXPECT_FALSE(L(39).FontBold);
  EXPECT_EQ(L(14).Top, L(13).Top + kLlabDesignHeight - 8);
  for (int i = 14; i <= 26; ++i) {
    EXPECT_EQ(p.dashboard.News.LlabKind[Ix(i)], kLinkTeam);
    EXPECT_EQ(p.dashboard.News.LlabNumber[Ix(i)], 2);
  }
  EXPECT_EQ(p.dashboard.News.LlabKind[13], 0);
}

TEST_F(TeamStatisticsTest, TheOpponentTableMarksTheLowestAndKeepsNoThreesColumnWithoutTheShot) {
  writeScores(200);
  p.league.LeagueRules.ThreePointShot = 0;
  DisplayOpeningTeams(p, ViewArea{8880, 8880, 1000}, "Team Statistics");
  EXPECT_EQ(L(4).Caption, " FG% ");
  EXPECT_EQ(L(5).Caption, " FT% ");
  const int opponent = 12 + 2 * 12 + 1;
  EXPECT_EQ(L(opponent + 1).Caption, "  Opponent Stats");
  EXPECT_EQ(L(opponent).Top, 510);
  // By points allowed, fewest first: Harbor City (98.0) before Pilots (101.0).
  EXPECT_EQ(L(opponent + 13).Caption, "  Harbor City");
  EXPECT_TRUE(L(opponent + 23).FontBold);  // the first row's average
  EXPECT_FALSE(L(opponent + 35).FontBold);
  // The defense view alone: its header at the top, up to 30 rows.
  LoadNewsLabels(p.dashboard.News);
  p.dashboard.News.LabelIndex = 0;
  DisplayOpeningTeams(p, ViewArea{}, "Team - Defense");
  EXPECT_EQ(L(2).Caption, "  Opponent Stats");
  EXPECT_EQ(L(1).Top, 298);
}

}  // namespace
