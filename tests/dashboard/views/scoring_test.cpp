#include "dashboard/views/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/index.h"
#include "dashboard/news_frame.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

class ScoringViewTest : public ::testing::Test {
 protected:
  ScoringViewTest() {
    LoadNewsLabels(p.dashboard.News);
    p.folders.PhotoFolder = photos.path() + "/";
    p.dashboard.News.Slab[1].Left = 315;
    p.league.LeagueRules.ThreePointShot = 1;
    TeamRecord& team = p.league.Teams[1];
    team.InUse = 1;
    team.Wins = 40;
    team.Losses = 40;
    team.Abbreviation.set("HAR");
    p.league.AllPlayers.resize(40);
    p.dashboard.PlayerGrid.Cells = {{"PLAYER-ID", "PLAYER-NAME", "TEAM", "TEAM-GAMES", "GAMES", "PTS/G",
                                     "REB/G", "AST/G", "ST/G", "BK/G"}};
  }
  void AddPlayer(int id, int games, int teamGames, int fgm, int fga, int points) {
    PlayerRecord& r = p.league.AllPlayers[Ix(id)];
    r.FirstName.set("First");
    r.LastName.set("Last" + std::to_string(id));
    r.TeamNumber = 1;
    StatLine s = r.Stats[kReplaySet];
    s.Games = static_cast<std::int16_t>(games);
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
    s.FreeThrowsMade = static_cast<std::int16_t>(points - 2 * fgm);
    r.Stats[kReplaySet] = s;
    p.dashboard.PlayerGrid.Cells.push_back(
        {std::to_string(id), "", "1", std::to_string(teamGames), std::to_string(games),
         std::to_string(games > 0 ? points / static_cast<double>(games) : 0.0), "0", "0", "0", "0"});
  }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }

  testsupport::TempFolder photos;
  Program p;
};

TEST_F(ScoringViewTest, EightyTeamGamesNeedFiftySix) {
  AddPlayer(1, 55, 80, 500, 1000, 1500);  // the best average, one game short
  AddPlayer(2, 56, 80, 400, 800, 1064);   // 19.0 points a game
  DisplayOpeningScoring(p, ViewArea{});
  EXPECT_EQ(L(12).Caption, "  Avg ");
  EXPECT_EQ(p.dashboard.News.LabelIndex, 12 + 14);
  const std::vector<std::string> row{
      " 1 ",  "    First Last2", " HAR ", "56 ",  "7.1 ",  ".500 ", "0.0 ", ".000 ",
      "4.7 ", ".000 ",           "0.0 ",  "0.0 ", "1064 ", "19.0 "};
  for (std::size_t k = 0; k < row.size(); ++k) EXPECT_EQ(L(13 + static_cast<int>(k)).Caption, row[k]) << k;
  for (int i = 13; i <= 26; ++i) {
    EXPECT_EQ(p.dashboard.News.LlabKind[Ix(i)], kLinkPlayer);
    EXPECT_EQ(p.dashboard.News.LlabNumber[Ix(i)], 2);
  }
  EXPECT_EQ(L(13).Left, 315);
  EXPECT_EQ(L(13).Top, 298 + kLlabDesignHeight - 8);
  // The leader's photo: his position's picture is all there is; he has none.
  EXPECT_FALSE(p.dashboard.News.LeaderImage[1].Visible);
  EXPECT_EQ(p.dashboard.News.LeaderImage[1].Width, LayoutTwips(0.041 * 8880));
}

TEST_F(ScoringViewTest, ThirtyRowsAtMostAndNoThreesColumnsWithoutTheShot) {
  p.league.LeagueRules.ThreePointShot = 0;
  for (int id = 1; id <= 35; ++id) AddPlayer(id, 10, 10, 10 + id, 40, 30 + 2 * id);
  DisplayOpeningScoring(p, ViewArea{});
  EXPECT_EQ(L(4).Caption, "FG% ");
  EXPECT_EQ(L(5).Caption, "FTM ");
  EXPECT_EQ(p.dashboard.News.LabelIndex, 10 + 30 * 12);
  EXPECT_EQ(L(11).Caption, " 1 ");
  EXPECT_EQ(L(12).Caption, "    First Last35");
  EXPECT_EQ(L(10 + 29 * 12 + 1).Caption, " 30 ");
}

}  // namespace
