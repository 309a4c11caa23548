#include "league/autoplay/day_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/numtext.h"
#include "league/autoplay/day_display_league.h"

namespace {

using ZQAUTOPLAY::DayView;

TEST(DayGrid, TheScrollRangeGrowsByOneForEachStartedGroupOfThreeGamesPastSeventeen) {
  struct Case {
    int games, max;
  };
  for (const Case& c : {Case{0, 1}, Case{17, 1}, Case{18, 2}, Case{20, 2}, Case{21, 3}, Case{23, 3},
                        Case{24, 4}, Case{300, 96}}) {
    EXPECT_EQ(ZQAUTOPLAY::ScrollMaximum(c.games + 1), c.max) << c.games;
  }
}

TEST(DayGrid, ColumnWidthsTakeSharesOfTheGridAndAQuarterOfTheRestForEachLeader) {
  EXPECT_EQ(ZQAUTOPLAY::DayGridColumnWidths(10000.4),
            (std::array<int, 10>{800, 1800, 200, 1800, 200, 1300, 1300, 1300, 1300, 1300}));
}

class DayGamesTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  DayGamesTest() {
    addTeam(1, "Rivertown", "RIV", 12, 5);
    addTeam(2, "Hillside", "HIL", 3, 9);
    addTeam(3, "Lakeview", "LAK", 7, 7);
    addTeam(4, "Stonebridge", "STO", 0, 0);
    p.autoplay.ShownMonth = 11;
    p.autoplay.ShownDay = 3;
  }
  DayView sked(int highlightRows = 0) {
    DayView view;
    EXPECT_TRUE(ZQAUTOPLAY::DisplaySked(p, false, highlightRows, view));
    return view;
  }
  void writeHighlights(const std::string& text) {
    std::ofstream(root.path() + "/ZqHighlights.txt", std::ios::binary) << text;
  }
};

TEST_F(DayGamesTest, TheDateShowsOneRowAndOnePanelForEachOfItsGames) {
  addGame(11, 2, 1, 2);  // another date
  const int played = addGame(11, 3, 1, 2);
  play(played, 101, 99, " 13-5  ", "  3-10 ");
  game(played).PointsLeader = "Scorer 32";
  game(played).ReboundsLeader = "Rebounder 14";
  game(played).BlocksLeader = "Blocker 4";
  const int overtime = addGame(11, 3, 3, 4);
  play(overtime, 0, 88, "  7-8  ", "  1-0  ");
  game(overtime).Overtime = 1;
  const int marked = addGame(11, 3, 2, 3, "N");
  game(marked).Coaches[1] = "H";
  const int blank = addGame(11, 3, 4, 1, " ");
  const int deleted = addGame(11, 3, 2, 4, "D");
  const int lastYear = addGame(11, 3, 3, 1);
  game(lastYear).SeasonYear = 2015;

  const DayView v = sked();
  ASSERT_EQ(v.Rows.size(), 7u);
  EXPECT_EQ(v.Rows[0][0], "Score");
  EXPECT_EQ(v.Rows[0][9], "Blocks");
  const auto& r1 = v.Rows[1];
  EXPECT_EQ(r1[0], "101-99");
  EXPECT_EQ(r1[1], "Rivertown (13-5)");
  EXPECT_EQ(r1[2], "C");
  EXPECT_EQ(r1[3], "Hillside (3-10)");
  EXPECT_EQ(numtext::Trim(r1[5]), "Scorer 32");
  EXPECT_EQ(numtext::Trim(r1[9]), "Blocker 4");
  EXPECT_EQ(v.Rows[2][0], "0-88(ot)");
  EXPECT_EQ(v.Rows[2][1], "Lakeview");  // no points: no record
  EXPECT_EQ(v.Rows[2][3], "Stonebridge (1-0)");
  EXPECT_EQ(v.Rows[3][0], "Play Now");
  EXPECT_EQ(v.Rows[3][2], "H");
  EXPECT_EQ(v.Rows[3][5], "");
  EXPECT_EQ(v.Rows[4][0], "Unplayed");
  EXPECT_EQ(game(blank).Status.str(), "U");
  EXPECT_EQ(v.Rows[5][0], "Deleted");
  EXPECT_EQ(v.Rows[6][0], "Unplayed");

  EXPECT_EQ(p.dayDisplay.RowGame, (std::vector<int>{0, played, overtime, marked, blank, deleted, lastYear}));
  ASSERT_EQ(v.Panels.size(), 6u);
  EXPECT_EQ(v.Panels[0].Game, played);
  EXPECT_EQ(v.Panels[0].Summary, "Scorer 32 Pts, Rebounder 14 Reb");
  EXPECT_EQ(v.Panels[1].Summary, "Overtime");
  EXPECT_EQ(p.dayDisplay.PanelOfGame.at(static_cast<std::size_t>(marked)), 2);
  EXPECT_EQ(p.dayDisplay.GameOfPanel.at(5), lastYear);
  EXPECT_EQ(p.dayDisplay.DayPlayedCount, 2);
  EXPECT_EQ(p.dayDisplay.DayUnplayedCount, 2);  // counted before the blank status became "U"
  EXPECT_EQ(v.ScrollMax, 1);
}

TEST_F(DayGamesTest, ADateWithPlayedAndUnplayedGamesHidesItsResults) {
  p.league.LeagueRules.ScoreTicker = 1;
  const int a = addGame(11, 3, 1, 2);
  const int b = addGame(11, 3, 3, 4);
  const int c = addGame(11, 3, 2, 3);
  play(a, 101, 99);
  play(b, 90, 80);
  game(a).PointsLeader = "Scorer 32";
  DayView v = sked();
  EXPECT_EQ(p.dayDisplay.HideScores, 1);
  EXPECT_EQ(v.Rows[1][0], std::string(16, '*'));
  EXPECT_EQ(v.Rows[1][1], "Rivertown");
  for (std::size_t col = 5; col < 10; ++col) EXPECT_EQ(v.Rows[1][col], std::string(30, '*'));
  EXPECT_EQ(v.Rows[3][0], "Unplayed");

  play(c, 70, 60);  // the last game of the date played: the results show
  v = sked();
  EXPECT_EQ(p.dayDisplay.HideScores, 0);
  EXPECT_EQ(v.Rows[1][0], "101-99");
  EXPECT_EQ(v.Rows[1][1], "Rivertown (1-0)");
}

TEST_F(DayGamesTest, ADateWithoutGamesShowsOnlyTheHeaderAndTheFirstDateIsChosen) {
  p.autoplay.ShownMonth = 0;
  p.autoplay.ShownDay = 9;
  p.session.game.CurrentMonthOrder = 3;  // the game state's date is the last game's, not the shown day
  p.session.game.CurrentMonth = 11;
  p.session.game.CurrentDay = 3;
  const DayView v = sked();
  EXPECT_EQ(v.Rows.size(), 1u);
  EXPECT_TRUE(v.Panels.empty());
  EXPECT_EQ(v.ScrollMax, 1);
  EXPECT_EQ(p.autoplay.ShownMonth, 0);  // the month is not chosen here
  EXPECT_EQ(p.autoplay.ShownDay, 1);
  EXPECT_EQ(v.CalendarDay, 1);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 3);
}

TEST_F(DayGamesTest, MoreThanTwoHundredGamesOnADateEachHaveTheirPanel) {
  for (int i = 0; i < 250; ++i) addGame(11, 3, 1 + i % 2, 2 - i % 2);
  const DayView v = sked();
  EXPECT_EQ(v.Panels.size(), 250u);
  EXPECT_EQ(p.dayDisplay.GameOfPanel.at(249), 250);
  EXPECT_EQ(p.dayDisplay.PanelOfGame.at(250), 249);
  EXPECT_EQ(v.ScrollMax, ZQAUTOPLAY::ScrollMaximum(251));
}

TEST_F(DayGamesTest, NothingIsPaintedWhileAGameIsPlayedOrTheBulkTestRuns) {
  DayView view;
  p.session.flags.GameInProgress = true;
  EXPECT_FALSE(ZQAUTOPLAY::DisplaySked(p, false, 0, view));
  p.session.flags.GameInProgress = false;
  EXPECT_FALSE(ZQAUTOPLAY::DisplaySked(p, true, 0, view));
}

TEST_F(DayGamesTest, TheHighlightsListShowsTheNewestEntryFirst) {
  writeHighlights("\"A\"\r\n\"B, with a comma\"\r\n\"C\"\r\n");
  DayView v = sked(1);
  ASSERT_TRUE(v.Highlights.has_value());
  EXPECT_EQ(*v.Highlights, (std::vector<std::string>{"C", "B, with a comma", "A"}));
  v = sked(2);  // a list already filled is left alone
  EXPECT_FALSE(v.Highlights.has_value());
}

TEST_F(DayGamesTest, AMissingHighlightsFileIsCreatedEmptyAndTheListStaysAsItIs) {
  const std::string path = root.path() + "/ZqHighlights.txt";
  EXPECT_FALSE(sked().Highlights.has_value());
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
  sked(5);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(DayGamesTest, TheHighlightsAreReadUpToTheirCap) {
  std::string text;
  for (int i = 1; i <= ZQAUTOPLAY::kHighlightCap + 5; ++i) text += "\"H" + std::to_string(i) + "\"\r\n";
  writeHighlights(text);
  const DayView v = sked();
  ASSERT_TRUE(v.Highlights.has_value());
  EXPECT_EQ(v.Highlights->size(), static_cast<std::size_t>(ZQAUTOPLAY::kHighlightCap));
  EXPECT_EQ(v.Highlights->front(), "H" + std::to_string(ZQAUTOPLAY::kHighlightCap));
}

}  // namespace
