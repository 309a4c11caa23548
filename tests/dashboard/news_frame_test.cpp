#include "dashboard/news_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/game_lists.h"
#include "dashboard/season_aggregates.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

// The four-team fixture league as the open league of a program home, its settings and rules saved, the
// dashboard's data refreshed once.
class NewsFrameTest : public ::testing::Test {
 protected:
  NewsFrameTest() {
    ZQMAINMENU::SetUpFolders(p, home.path(), testsupport::DataDir());
    ZQMAINMENU::InstallShippedData(p);
    ZQLOAD::LoadSetup(p);
    const std::string league = base::JoinPath(p.folders.SeasonsFolder, "Fixture League");
    base::EnsureFolder(league);
    fixture_league::WriteLeague(league);
    p.folders.LeagueFolder = league;
    fixture_league::SetProRules(p);
    p.league.LeagueRules.LeagueName.set("Fixture League");
    ZQLOAD::SaveRules(p);
    ZQLOAD::SaveSetup(p);
    p.dashboard.NewsRefresh = true;
    SetNews(p);
    LoadNewsLabels(p.dashboard.News);
  }

  // Rewrites team t's record in the team file.
  template <typename F>
  void EditTeam(int t, F edit) {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    TeamRecord team{};
    file.readRecord(t, team);
    edit(team);
    file.writeRecord(t, team);
  }
  void SaveRules() { ZQLOAD::SaveRules(p); }
  SetupRecord StoredSettings() const {
    SetupRecord r{};
    base::RecordFile(base::JoinPath(p.folders.ProgramFolder, kSetupFileName), kSetupRecordLength)
        .readRecord(1, r);
    return r;
  }
  RulesRecord StoredRules() const {
    RulesRecord r{};
    base::RecordFile(base::JoinPath(p.folders.LeagueFolder, kRulesFileName), kRulesRecordLength)
        .readRecord(1, r);
    return r;
  }

  testsupport::TempFolder home;
  Program p;
};

TEST_F(NewsFrameTest, PaintReturnsAtOnceWhileSuppressedOrDuringAGame) {
  struct Case {
    std::int16_t blocked;
    bool gameInProgress;
    bool returns;
  };
  for (const Case c :
       {Case{0, false, false}, Case{1, false, true}, Case{0, true, true}, Case{2, false, false}}) {
    p.dashboard.DashboardPaintBlocked = c.blocked;
    p.session.flags.GameInProgress = c.gameInProgress;
    EXPECT_EQ(NewsPaintBlocked(p), c.returns) << c.blocked << " " << c.gameInProgress;
  }
}

TEST_F(NewsFrameTest, PreparationClearsTheNewsPanelAndItsClickTables) {
  NewsLabels& news = p.dashboard.News;
  news.Slab[1].Left = 400;
  for (int i : {1, 250, 500}) {
    NewsLabel& label = news.Slab[static_cast<std::size_t>(i)];
    label.Caption = "Team";
    label.Visible = true;
    label.BackColor = 0x00FF00;
    label.ForeColor = 0xFFFFFF;
    label.FontBold = true;
    label.Alignment = 2;
    label.Top = 900;
  }
  news.SlabCount = 17;
  news.SlabKind[500] = 1;
  news.SlabTeam[1000] = 3;
  news.DivisionLeaderImage[36].Visible = true;
  p.dashboard.NewsRefresh = true;

  PrepareNews(p);

  EXPECT_EQ(news.SlabCount, 0);
  EXPECT_FALSE(p.dashboard.NewsRefresh);
  for (int i : {1, 250, 500}) {
    const NewsLabel& label = news.Slab[static_cast<std::size_t>(i)];
    EXPECT_EQ(label.Caption, "");
    EXPECT_FALSE(label.Visible);
    EXPECT_EQ(label.BackColor, 0xFFFFFF);
    EXPECT_EQ(label.ForeColor, 0);
    EXPECT_FALSE(label.FontBold);
    EXPECT_EQ(label.Alignment, 0);
    EXPECT_EQ(label.Top, 900) << "a cleared label keeps its place";
  }
  EXPECT_EQ(news.SlabKind[500], 0);
  EXPECT_EQ(news.SlabTeam[1000], 0);
  EXPECT_FALSE(news.DivisionLeaderImage[36].Visible);
  EXPECT_EQ(news.LayoutX, 400);
  // The team table is in standings order again.
  DashboardTable& grid = p.dashboard.TeamGrid;
  ASSERT_GT(grid.Rows(), 2);
  std::swap(grid.Cells[1], grid.Cells.back());
  const std::vector<std::vector<std::string>> sorted = [&] {
    DashboardTable copy = grid;
    SortDescending(copy, 2);
    return copy.Cells;
  }();
  PrepareNews(p);
  EXPECT_EQ(grid.Cells, sorted);
}

TEST_F(NewsFrameTest, StandingsUseTheRealRecordsUntilTheFirstResult) {
  EditTeam(2, [](TeamRecord& t) {
    t.Wins = 30;
    t.Losses = 20;
    t.RealWins = 50;
    t.RealLosses = 32;
  });
  EditTeam(3, [](TeamRecord& t) {
    t.InUse = 0;
    t.Wins = 9;
    t.RealWins = 9;
  });
  PrepareNews(p);
  EXPECT_EQ(p.dashboard.StandingsWins[2], 50);
  EXPECT_EQ(p.dashboard.StandingsLosses[2], 32);
  EXPECT_EQ(p.dashboard.StandingsWins[3], 0) << "a team not in use";

  // One result in the league: the season records.
  p.league.ResultCount = 1;
  p.league.Results[1].Teams[1] = 1;
  p.league.Results[1].Teams[2] = 2;
  ZQLOAD::SaveScores(p);
  PrepareNews(p);
  EXPECT_EQ(p.league.ResultCount, 1);
  EXPECT_EQ(p.dashboard.StandingsWins[2], 30);
  EXPECT_EQ(p.dashboard.StandingsLosses[2], 20);
  EXPECT_EQ(p.dashboard.StandingsWins[3], 0);
}

TEST_F(NewsFrameTest, SeasonModeDecidesTheLabelAndTheGameMenus) {
  struct Case {
    std::uint8_t mode;
    std::uint8_t made;
    const char* name;
    const char* caption;
    std::int32_t color;
    const char* switchCaption;
    std::optional<bool> playoffGames, leagueGames, createFolder;
    bool brackets;
  };
  const Case cases[] = {
      {0, 0, "Fixture League", "Fixture League\rRegular Season", 255 + 256 * 128, "Switch To Playoffs", false,
       true, true, false},
      {0, 1, "  Ab ", "2016\rRegular Season", 255 + 256 * 128, "Switch To Playoffs", false, true, false,
       false},
      {0, 0, "Z\xC3\xA9", "2016\rRegular Season", 255 + 256 * 128, "Switch To Playoffs", false, true, true,
       false},  // two characters, three bytes in UTF-8
      {1, 1, "  Fixture  ", "Fixture\rPlayoffs", 255, "Switch To Regular Season", true, false, false, true},
      {2, 0, "", "2016\rRegular Season", 255 + 256 * 128, "Switch To Playoffs", std::nullopt, std::nullopt,
       std::nullopt, true},
  };
  for (const Case& c : cases) {
    p.league.LeagueRules.PlayoffModule = c.mode;
    p.league.LeagueRules.HasPlayoffModule = c.made;
    p.league.LeagueRules.LeagueName.set(c.name);
    SaveRules();
    const NewsFrame f = PrepareNews(p);
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(f.SeasonModeCaption, c.caption);
    EXPECT_EQ(f.SeasonModeColor, c.color);
    EXPECT_EQ(f.SwitchModeCaption, c.switchCaption);
    EXPECT_EQ(f.ScheduledPlayoffGames, c.playoffGames);
    EXPECT_EQ(f.UnscheduledPlayoffGames, c.playoffGames);
    EXPECT_EQ(f.TournamentGame, c.playoffGames);
    EXPECT_EQ(f.LeagueGame, c.leagueGames);
    EXPECT_EQ(f.ScheduledGame, c.leagueGames);
    EXPECT_EQ(f.CreatePlayoffFolder, c.createFolder);
    EXPECT_EQ(f.PlayoffBracketsVisible, c.brackets);
    EXPECT_EQ(f.PlayoffPanel, c.mode == 1);
  }
  p.league.LeagueRules.AlternateReality = 1;
  SaveRules();
  EXPECT_TRUE(PrepareNews(p).AlternateRealityVisible);
}

TEST_F(NewsFrameTest, ASavedViewOutsideTheListIsTheSnapshotInMemoryOnly) {
  const int entries = static_cast<int>(p.dashboard.LeaderPictureList.size());
  ASSERT_EQ(entries, 7 + 4);
  struct Case {
    int saved;
    int shown;
  };
  for (const Case c : {Case{3, 3}, Case{entries - 1, entries - 1}, Case{entries, 0}, Case{-1, 0}}) {
    p.settings.QXsetup.FavoriteTeam = static_cast<std::int16_t>(c.saved);
    ZQLOAD::SaveSetup(p);
    EXPECT_EQ(PrepareNews(p).ViewIndex, c.shown) << c.saved;
    EXPECT_EQ(p.settings.QXsetup.FavoriteTeam, c.shown);
    EXPECT_EQ(StoredSettings().FavoriteTeam, c.saved);
  }
}

TEST_F(NewsFrameTest, TheViewIsChosenByTheListsText) {
  struct Case {
    const char* text;
    DashboardView view;
  };
  for (const Case c :
       {Case{"Snapshot", DashboardView::Snapshot}, Case{"Team Statistics", DashboardView::Teams},
        Case{"Team - Offense", DashboardView::Teams}, Case{"Team - Defense", DashboardView::Teams},
        Case{"Scoring", DashboardView::Scoring}, Case{"The Best", DashboardView::Best},
        Case{"League Analysis", DashboardView::LeagueAnalysis}, Case{"snapshot", DashboardView::FavoriteTeam},
        Case{"Scoring             ", DashboardView::FavoriteTeam}, Case{"", DashboardView::FavoriteTeam}}) {
    EXPECT_EQ(ViewOf(c.text), c.view) << c.text;
  }
  // Every entry of the list: the seven views by name, then every team entry the team view.
  const auto& list = p.dashboard.LeaderPictureList;
  for (std::size_t i = 7; i < list.size(); ++i)
    EXPECT_EQ(ViewOf(list[i]), DashboardView::FavoriteTeam) << list[i];
  EXPECT_EQ(ViewOf(list[6]), DashboardView::LeagueAnalysis);
}

TEST_F(NewsFrameTest, GameListsGoBelowThePanel) {
  NewsMeasures m;
  m.NewsWidth = 13500;
  m.NewsHeight = 9000;
  m.ScrollHeight = 240;
  p.dashboard.ListCount = 4;
  NewsLabels& news = p.dashboard.News;

  // A short panel: the lists start at 0.55 of the panel's height and reach near its bottom.
  news.LowestSlabTop = 1000;
  GameListPlacement g = PlaceGameLists(p, m);
  EXPECT_EQ(g.RecentLeft, kSlabDesignLeft);
  EXPECT_EQ(g.Top, 4950);
  EXPECT_EQ(news.LayoutY, 4950);
  EXPECT_EQ(g.UpcomingLeft, 6885);
  EXPECT_EQ(g.Height, 9000 - 4950 - 108);
  EXPECT_TRUE(g.Show);

  // A long panel with the scroll bar showing: below the last label, ending above the scroll bar.
  news.LowestSlabTop = 6000.5;
  m.ScrollVisible = true;
  m.ScrollTop = 8640;
  g = PlaceGameLists(p, m);
  EXPECT_EQ(g.Top, 6480);  // 6000.5 + 240 + 240 = 6480.5, halves to even
  EXPECT_EQ(g.Height, 8640 - 6480 - 168);

  // A panel reaching past the scroll bar leaves the lists one line high; no teams, no lists.
  news.LowestSlabTop = 8600;
  p.dashboard.ListCount = 0;
  g = PlaceGameLists(p, m);
  EXPECT_EQ(g.Height, kSlabDesignHeight);
  EXPECT_FALSE(g.Show);
}

TEST_F(NewsFrameTest, TheViewStartsFromClearedLabelsAndFreshPlayers) {
  NewsLabels& news = p.dashboard.News;
  news.Llab[500].Caption = "Old";
  news.Llab[500].Visible = true;
  news.LlabKind[1000] = 2;
  news.LlabNumber[7] = 12;
  news.LlabBoxFile[3] = "Box3";
  news.LabelIndex = 40;
  ASSERT_GT(p.league.AllPlayers.size(), 31u);
  const std::string name = p.league.AllPlayers[30].LastName.trimmed();
  p.league.AllPlayers[30].LastName.set("Stale");
  p.league.AllPlayers[31].LastName.set("Kept");

  // The fixture league has played no game: the view shows its notice alone.
  EXPECT_EQ(RunNewsView(p, "The Best"), DashboardView::Best);
  EXPECT_EQ(news.LabelIndex, 1);
  EXPECT_EQ(news.Llab[1].Caption, "No Games Played");
  EXPECT_TRUE(news.Llab[1].Visible);
  EXPECT_FALSE(news.Llab[500].Visible);
  EXPECT_EQ(news.Llab[500].Caption, "");
  EXPECT_EQ(news.LlabKind[1000], 0);
  EXPECT_EQ(news.LlabNumber[7], 0);
  EXPECT_EQ(news.LlabBoxFile[3], "");
  EXPECT_EQ(p.league.AllPlayers[30].LastName.trimmed(), name);
  EXPECT_EQ(p.league.AllPlayers[31].LastName.trimmed(), "Kept");
  for (int i = 2; i <= NewsLabels::kLabels; ++i) EXPECT_FALSE(news.Llab[static_cast<std::size_t>(i)].Visible);
}

TEST_F(NewsFrameTest, AMissingPlayerFileLeavesThePlayersAndMakesNoFile) {
  const std::string file = base::JoinPath(p.folders.LeagueFolder, kPlayerFileName);
  std::filesystem::remove(file);
  p.league.AllPlayers[1].LastName.set("Kept");
  RefreshFirstPlayers(p);
  EXPECT_EQ(p.league.AllPlayers[1].LastName.trimmed(), "Kept");
  EXPECT_FALSE(base::PathExists(file));
}

TEST_F(NewsFrameTest, TheViewListSavesAChoiceUnlessItIsBeingRestored) {
  p.dashboard.ViewListRestoring = 1;
  EXPECT_FALSE(LeaderPictureList_Click(p, 5));
  EXPECT_NE(StoredSettings().FavoriteTeam, 5);
  p.dashboard.ViewListRestoring = 0;
  EXPECT_TRUE(LeaderPictureList_Click(p, 5));
  EXPECT_EQ(StoredSettings().FavoriteTeam, 5);
  EXPECT_EQ(PrepareNews(p).ViewIndex, 5);
}

TEST_F(NewsFrameTest, TheScrollBarSavesTheFirstStandingsGroup) {
  StandingsScroll_Change(p, 7);
  EXPECT_EQ(StoredRules().DashboardStandings, 7);
  StandingsScroll_Change(p, 36);
  PrepareNews(p);
  EXPECT_EQ(p.league.LeagueRules.DashboardStandings, 36);
}

}  // namespace
