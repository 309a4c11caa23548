#include "dashboard/news_playoffs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "storage/playoff_file.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

class PlayoffPanelTest : public ::testing::Test {
 protected:
  PlayoffPanelTest() {
    p.folders.LeagueFolder = root.path();
    p.league.LeagueRules.PeriodsPerGame = 4;
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta"};
    for (int t = 1; t <= 40; ++t) {
      TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
      team.InUse = 1;
      team.City.set(t <= 4 ? std::string("  ") + names[t - 1] : "T" + std::to_string(t));
    }
    PlayoffRecord& r = record();
    r = PlayoffRecord{};
    r.DefaultsMarker = 99;  // no re-seeding on load
    for (int round = 0; round <= 5; ++round) r.SeriesLength[round] = 4;
    p.dashboard.News.LayoutX = 315;  // label 1's left as the window made it
  }
  PlayoffRecord& record() { return p.sideFiles.Playoffs[1]; }
  void Pair(int b, int s, int road, int home, int roadWins = 0, int homeWins = 0) {
    record().AwayTeams(b, s) = static_cast<std::int16_t>(road);
    record().HomeTeams(b, s) = static_cast<std::int16_t>(home);
    record().AwayWins(b, s) = static_cast<std::uint8_t>(roadWins);
    record().HomeWins(b, s) = static_cast<std::uint8_t>(homeWins);
  }
  // Saves the record, then paints the panel, which loads it.
  void Paint() {
    ZQLOAD::SavePlayoffs(p);
    record() = PlayoffRecord{};
    PaintPlayoffs(p, area);
  }
  testsupport::TempFolder root;
  Program p;
  NewsArea area{10000, 8000};
};

TEST_F(PlayoffPanelTest, ASeriesLineTellsWhoMeetsWhomAndHowItStands) {
  PlayoffRecord& r = record();
  r.SeriesLength[2] = 1;  // single games from the second round on
  r.LastScores(1, 9, 1) = 98;
  r.LastScores(1, 9, 2) = 101;
  r.LastScores(1, 10, 1) = 98;
  r.LastScores(1, 10, 2) = 90;
  r.LastScores(1, 11, 1) = 77;
  struct Case {
    int series, road, home, roadWins, homeWins;
    const char* line;
  };
  const Case cases[] = {
      {1, 1, 2, 0, 0, "   Alpha @ Beta"},
      {2, 1, 2, 2, 2, "   Alpha 2 Beta 2"},
      {3, 1, 2, 1, 3, "   Beta 3 Alpha 1"},
      {4, 1, 2, 2, 4, "   Beta 4 Alpha 2"},
      {5, 1, 2, 4, 0, "   Alpha 4 Beta 0"},
      {9, 1, 2, 0, 1, "   Beta 101 Alpha 98"},
      {10, 1, 2, 1, 0, "   Alpha 98 Beta 90"},
      {11, 1, 2, 0, 0, "   Alpha @ Beta"},
      {6, 0, 2, 1, 0, ""},
      {7, 3, -1, 0, 0, ""},
      {8, 1000, 2, 0, 0, ""},
      {12, 3, 32767, 1, 0, ""},
  };
  for (const Case& c : cases) {
    Pair(1, c.series, c.road, c.home, c.roadWins, c.homeWins);
    EXPECT_EQ(PlayoffSeriesLine(p, r, 1, c.series), c.line) << c.series;
  }
}

TEST_F(PlayoffPanelTest, LinesRunSeriesBySeriesAcrossTheBracketsWithoutGaps) {
  Pair(1, 1, 1, 2);
  Pair(2, 1, 3, 4, 1, 0);
  Pair(1, 2, 3, 1);
  Pair(2, 2, 2, 0);  // the home team not yet known
  Pair(2, 3, 4, 2, 0, 2);
  Paint();
  const NewsLabels& n = p.dashboard.News;
  ASSERT_EQ(n.SlabCount, 5);
  const std::vector<std::string> captions = {"   Playoffs ", "   Alpha @ Beta", "   Gamma 1 Delta 0",
                                             "   Gamma @ Alpha", "   Beta 2 Delta 0"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(n.Slab[i].Caption, captions[static_cast<std::size_t>(i - 1)]);
  EXPECT_TRUE(n.Slab[1].FontBold);
  EXPECT_EQ(n.Slab[1].BackColor, 0);
  EXPECT_EQ(n.Slab[1].ForeColor, 0xFFFFFF);
  EXPECT_EQ(n.Slab[1].Left, 298);
  EXPECT_EQ(n.Slab[1].Top, 298);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(n.Slab[i].Width, 3200);
    EXPECT_TRUE(n.Slab[i].Visible);
    EXPECT_EQ(n.SlabKind[i], 0);
    EXPECT_EQ(n.SlabTeam[i], 0);
  }
  for (int i = 2; i <= 5; ++i) {
    EXPECT_EQ(n.Slab[i].Left, 315);
    EXPECT_EQ(n.Slab[i].Top, 530 + 232 * (i - 2));
    EXPECT_FALSE(n.Slab[i].FontBold);
    EXPECT_EQ(n.Slab[i].BackColor, 0xFFFFFF);
  }
  EXPECT_FALSE(n.Slab[6].Visible);
  EXPECT_EQ(n.LowestSlabTop, 530 + 232 * 3);
}

TEST_F(PlayoffPanelTest, TheTwentyFourthLineBeginsTheNextColumn) {
  // Forty first-round series: brackets 1 to 5, series 1 to 8.
  for (int s = 1; s <= 8; ++s)
    for (int b = 1; b <= 5; ++b) Pair(b, s, 2 * (5 * (s - 1) + b) - 1, 2 * (5 * (s - 1) + b) > 40 ? 1 : 2);
  Paint();
  const NewsLabels& n = p.dashboard.News;
  ASSERT_EQ(n.SlabCount, 41);
  EXPECT_EQ(n.Slab[24].Top, 5634);
  EXPECT_EQ(n.Slab[24].Left, 315);
  EXPECT_EQ(n.Slab[25].Top, 530);
  EXPECT_EQ(n.Slab[25].Left, 315 + 3200 + 35);
  EXPECT_EQ(n.Slab[41].Top, 530 + 16 * 232);
  EXPECT_EQ(n.Slab[41].Left, 3550);
  EXPECT_EQ(n.LowestSlabTop, 5634);
}

TEST_F(PlayoffPanelTest, ATwoPeriodLeagueShowsATournamentAndNoPairingTheHeaderAlone) {
  p.league.LeagueRules.PeriodsPerGame = 2;
  Paint();
  const NewsLabels& n = p.dashboard.News;
  EXPECT_EQ(n.SlabCount, 1);
  EXPECT_EQ(n.Slab[1].Caption, "   Tournament ");
  EXPECT_EQ(n.LowestSlabTop, 298);
}

}  // namespace
