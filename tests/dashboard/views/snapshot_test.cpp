#include "dashboard/views/snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "dashboard/news_frame.h"
#include "dashboard/views/leader_photo.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

const std::vector<std::string> kPlayerHeader{"PLAYER-ID", "PLAYER-NAME", "TEAM",  "TEAM-GAMES", "GAMES",
                                             "PTS/G",     "REB/G",       "AST/G", "ST/G",       "BK/G"};

// A league of two teams in memory, its player and team tables as the refresh leaves them.
class SnapshotTest : public ::testing::Test {
 protected:
  SnapshotTest() {
    LoadNewsLabels(p.dashboard.News);
    p.folders.PhotoFolder = photos.path() + "/";
    for (int t : {1, 2}) {
      TeamRecord& team = p.league.Teams[Ix(t)];
      team.InUse = 1;
      team.Abbreviation.set(t == 1 ? "HAR" : "PIL");
      team.Wins = 5;
      team.Losses = 5;
    }
    p.dashboard.ListCount = 2;
    p.league.AllPlayers.resize(10);
    p.dashboard.PlayerGrid.Cells = {kPlayerHeader};
    p.dashboard.TeamGrid.Cells = {{"TEAM-ID", "TEAM-NAME", "PCT", "PTS/G", "OPP/G", "POWER"}};
  }

  // Player `id` of team `team` with `games` of `teamGames`, his replay line's field goals (threes among
  // them) and free throws made.
  void AddPlayer(int id, int team, int games, int teamGames, int fgm, int threes, int ftm) {
    PlayerRecord& r = p.league.AllPlayers[Ix(id)];
    r.FirstName.set("First" + std::to_string(id));
    r.LastName.set("Last");
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.PrimaryPosition = 1;
    StatLine line = r.Stats[kReplaySet];
    line.Games = static_cast<std::int16_t>(games);
    line.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    line.ThreesMade = static_cast<std::int16_t>(threes);
    line.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    r.Stats[kReplaySet] = line;
    const double ppg = games > 0 ? (2.0 * fgm + threes + ftm) / games : 0;
    p.dashboard.PlayerGrid.Cells.push_back({std::to_string(id), "", std::to_string(team),
                                            std::to_string(teamGames), std::to_string(games),
                                            std::to_string(ppg), "1", "1", "1", "1"});
  }
  void AddTeam(int team, const std::string& name, const std::string& ppg, const std::string& opp,
               const std::string& power) {
    p.dashboard.TeamGrid.Cells.push_back({std::to_string(team), name, "0.5", ppg, opp, power});
  }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }
  // The first label whose caption is `caption`, 0 for none.
  int Find(const std::string& caption) const {
    for (int i = 1; i <= p.dashboard.News.LabelIndex; ++i)
      if (L(i).Caption == caption) return i;
    return 0;
  }

  testsupport::TempFolder photos;
  Program p;
};

TEST_F(SnapshotTest, TheBoxesStandWhereTheViewAreaPutsThem) {
  AddPlayer(1, 1, 10, 10, 50, 0, 0);
  AddTeam(1, "Harbor City Pilots", "104.0", "98.0", "12.0");
  p.dashboard.News.Slab[1].Left = 315;
  p.dashboard.News.Slab[1].Top = 360;
  DisplayOpeningSnapshot(p, ViewArea{8880, 900, 800});
  EXPECT_EQ(L(1).Caption, "          Scoring Leaders");
  EXPECT_EQ(L(1).Left, 315);
  EXPECT_EQ(L(1).Top, 298);
  const int rebounds = Find("           Rebounds");
  ASSERT_GT(rebounds, 0);
  EXPECT_EQ(L(rebounds).Left, 459);
  EXPECT_EQ(L(rebounds).Top, 360);
  const struct {
    const char* heading;
    int left;
  } band[] = {{"Offense", 315}, {"Defense", 236}, {"Power Rankings", 459}, {"All-Stars", 684}};
  for (const auto& b : band) {
    const int i = Find(b.heading);
    ASSERT_GT(i, 0) << b.heading;
    EXPECT_EQ(L(i).Left, b.left) << b.heading;
    EXPECT_EQ(L(i).Top, 616) << b.heading;
    EXPECT_EQ(p.dashboard.News.LlabKind[Ix(i)], 0);
  }
  // A team row opens the roster of its team, a player row the player's card.
  const int offense = Find("Offense");
  EXPECT_EQ(L(offense + 1).Caption, " Harbor City Pilots");
  EXPECT_EQ(L(offense + 2).Caption, "104.0 ");
  EXPECT_EQ(p.dashboard.News.LlabKind[Ix(offense + 1)], kLinkTeam);
  EXPECT_EQ(p.dashboard.News.LlabNumber[Ix(offense + 2)], 1);
  EXPECT_EQ(p.dashboard.News.LlabKind[5], kLinkPlayer);
  EXPECT_EQ(p.dashboard.News.LlabNumber[10], 1);
  // Every label is the design height; the assists box starts 1.66 heights below the rebounds box's
  // last label.
  EXPECT_EQ(L(1).Height, kLlabDesignHeight);
  const int assists = Find("           Assists");
  EXPECT_EQ(L(assists).Top, LayoutTwips(L(assists - 1).Top + 1.66 * kLlabDesignHeight));
}

TEST_F(SnapshotTest, LeadersNeedSevenTenthsOfTheirTeamsGamesAndShowTheirTotals) {
  AddPlayer(1, 1, 6, 10, 100, 0, 0);  // 6 of 10 games: passed over
  AddPlayer(2, 2, 7, 10, 10, 2, 5);   // 7 of 10: listed, 27 points
  AddPlayer(3, 999, 0, 0, 0, 0, 0);   // no game: never listed
  EXPECT_TRUE(QualifiesAsLeader(7, 10, 1.0));
  EXPECT_FALSE(QualifiesAsLeader(6, 10, 1.0));
  EXPECT_TRUE(QualifiesAsLeader(3, 10, 0.4));
  EXPECT_FALSE(QualifiesAsLeader(0, 0, 1.0));
  DisplayOpeningSnapshot(p, ViewArea{});
  const std::vector<std::string> row{" 1 ", "   First2 Last", " PIL ", "7 ", "27 ", "3.9 "};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(L(5 + k).Caption, row[Ix(k)]) << k;
  EXPECT_EQ(L(11).Caption, "           Rebounds");  // one leader only
  EXPECT_EQ(L(2).Caption, "  G ");
  EXPECT_TRUE(L(2).FontBold);
  EXPECT_EQ(L(2).Left, L(1).Left + L(1).Width - 7);
  EXPECT_EQ(L(5).Top, L(4).Top + kLlabDesignHeight - 8);
  // The leader's photo: no photo file, so his position's picture, beside his row.
  const NewsImage& image = p.dashboard.News.LeaderImage[1];
  EXPECT_TRUE(image.Visible);
  EXPECT_EQ(image.GenericPosition, 1);
  EXPECT_EQ(image.ToolTip, " First2 Last ");
}

TEST_F(SnapshotTest, BeforeAnyResultOnlyThePlayerBoxesAreDrawn) {
  for (int t : {1, 2}) p.league.Teams[Ix(t)].Wins = p.league.Teams[Ix(t)].Losses = 0;
  AddTeam(1, "Harbor City Pilots", "104.0", "98.0", "12.0");
  DisplayOpeningSnapshot(p, ViewArea{});
  // Five boxes of headings only: four labels each.
  EXPECT_EQ(p.dashboard.News.LabelIndex, 20);
  EXPECT_EQ(Find("Offense"), 0);
  EXPECT_FALSE(p.dashboard.News.LeaderImage[1].Visible);
}

TEST_F(SnapshotTest, TeamRowsOutsideTheLeagueOpenNothing) {
  AddTeam(721, "Stray", "100.0", "90.0", "5.0");
  AddTeam(2, "Pilots", "99.0", "0.0", "4.0");
  p.league.LeagueRules.FavoriteTeams[2] = 255;
  p.league.Teams[2].HomeForeColor = 0x0000FF;
  p.league.Teams[2].HomeBackColor = 0x00FF00;
  DisplayOpeningSnapshot(p, ViewArea{});
  const int offense = Find("Offense");
  EXPECT_EQ(L(offense + 1).Caption, " Stray");
  EXPECT_EQ(p.dashboard.News.LlabKind[Ix(offense + 1)], 0);
  EXPECT_EQ(L(offense + 3).Caption, " Pilots");
  EXPECT_EQ(L(offense + 3).BackColor, 0x0000FF);
  EXPECT_EQ(L(offense + 4).ForeColor, 0x00FF00);
  // The defense passes over a team that allowed nothing.
  const int defense = Find("Defense");
  EXPECT_EQ(L(defense + 1).Caption, " Stray");
  EXPECT_EQ(L(defense + 3).Caption, "Power Rankings");
}

TEST_F(SnapshotTest, TheScoringPhotoIsSizedFromTheFirstRow) {
  AddPlayer(1, 1, 10, 10, 50, 0, 0);
  NewsLabels& news = p.dashboard.News;
  news.Llab[1].Height = 240;
  news.Llab[5].Top = 600;
  news.Llab[5].Left = 315;
  news.LabelIndex = 10;
  LoadMainMenuLeaderPictures(p, LeaderCategoryOf("SCORING"), 1, 8880);
  const NewsImage& scoring = news.LeaderImage[1];
  EXPECT_EQ(scoring.Height, 772);
  EXPECT_EQ(scoring.Width, 514);  // 514.152
  EXPECT_EQ(scoring.Left, LayoutTwips(315 - 0.009 * 8880));
  EXPECT_EQ(scoring.Top, 100);  // 600 + 240 - 772 - 26.6 is below 100
  LoadMainMenuLeaderPictures(p, LeaderCategoryOf("REBOUNDS"), 1, 8880);
  EXPECT_EQ(news.LeaderImage[2].Width, 411);
  EXPECT_EQ(news.LeaderImage[2].Height, 616);  // 616.5, halves to even
  EXPECT_EQ(LeaderCategoryOf("Scoring"), 0);
}

TEST_F(SnapshotTest, APhotoNameNamesAFileOfThePhotoFolderOrItsSubFolders) {
  AddPlayer(1, 1, 10, 10, 50, 0, 0);
  for (const char* file : {"ab.gif", "a.jpg", "0name.jpg", "small.jpg"}) {
    std::ofstream(base::JoinPath(photos.path(), file))
        << std::string(file == std::string("small.jpg") ? 19 : 40, 'x');
  }
  base::EnsureFolder(base::JoinPath(photos.path(), "sub"));
  std::ofstream(base::JoinPath(photos.path(), "sub/in.jpg")) << std::string(40, 'x');
  const struct {
    const char* stored;
    bool loaded;
    bool renamed;
  } cases[] = {{"ab.gif", true, false},     {"a.jpg", false, true},       {"0name.jpg", false, true},
               {"small.jpg", false, false}, {"sub\\in.jpg", true, false}, {"name.png", false, true}};
  for (const auto& c : cases) {
    PlayerRecord& r = p.league.AllPlayers[1];
    r.PhotoFile.set(c.stored);
    NewsImage image;
    LoadLeaderPhoto(p, image, 1);
    EXPECT_EQ(!image.File.empty(), c.loaded) << c.stored;
    EXPECT_TRUE(image.Visible) << c.stored;  // a photo, or his position's picture
    EXPECT_EQ(r.PhotoFile.trimmed(), c.renamed ? "Last_First1.jpg" : c.stored) << c.stored;
  }
  // Without a position and a photo the image stays hidden; a player past the table shows nothing.
  p.league.AllPlayers[1].PrimaryPosition = 0;
  NewsImage none;
  LoadLeaderPhoto(p, none, 1);
  EXPECT_FALSE(none.Visible);
  LoadLeaderPhoto(p, none, 50);
  EXPECT_FALSE(none.Visible);
}

}  // namespace

namespace {

TEST(ViewCellsTest, NoLabelIsTakenPastThePool) {
  NewsLabels news;
  ZQMAINMENU::ViewCells cells(news);
  cells.SetIndex(NewsLabels::kLabels);
  NewsLabel& past = cells.Take();
  past.Caption = "past";
  cells.Link(cells.Index(), ZQMAINMENU::kLinkPlayer, 7);
  EXPECT_EQ(cells.Index(), NewsLabels::kLabels + 1);
  for (int i = 1; i <= NewsLabels::kLabels; ++i)
    EXPECT_NE(news.Llab[static_cast<std::size_t>(i)].Caption, "past");
  EXPECT_EQ(news.LlabKind[NewsLabels::kLabels + 1], 0);
}

}  // namespace
