// The display options' stored values and the places of the game panels.
#include "league/autoplay/autoplay_options.h"

#include <gtest/gtest.h>

#include "league/autoplay/autoplay_league.h"
#include "storage/rules_file.h"

namespace {

using autoplay_league::AutoPlayTest;

TEST(AutoPlayPanels, PanelsStandInRowsOfThreeAndScrollByAPanelAndAGap) {
  // The window's design: an outer area 12705 wide, a scroll bar 240 wide, a frame 3930 x 1455 at 45, 45.
  const auto places = ZQAUTOPLAY::PanelPlaces(12705, 240, 45, 45, 3930, 1455, 205);
  ASSERT_EQ(places.size(), 206u);
  EXPECT_EQ(places[1].left, 4160);
  EXPECT_EQ(places[2].left, 8275);
  EXPECT_EQ(places[2].top, 45);
  EXPECT_EQ(places[3].left, 45);
  EXPECT_EQ(places[3].top, 1600);
  EXPECT_EQ(places[6].top, 3155);
  // Past panel 150 the rows go on, each 1555 below the one before.
  EXPECT_EQ(places[204].left, places[3].left);
  EXPECT_EQ(places[204].top, places[201].top + 1555);
  EXPECT_EQ(places[204].top, 45 + 68 * 1555);
  EXPECT_DOUBLE_EQ(ZQAUTOPLAY::PanelAreaTop(12705, 240, 3930, 1455, 2), -3261);
  EXPECT_DOUBLE_EQ(ZQAUTOPLAY::PanelAreaTop(12705, 240, 3930, 1455, 0), 0);
}

TEST(AutoPlayPanels, TheGamesPanelIsScrolledIntoViewByRowsOfThree) {
  struct Case {
    int panel, v, maximum, value;
  };
  for (const Case c : {Case{0, 0, 1, 0}, Case{18, 0, 3, 0}, Case{19, 0, 3, 3}, Case{19, 0, 9, 6},
                       Case{4, 2, 4, 1}, Case{7, 2, 4, 2}, Case{25, 2, 4, 4}, Case{25, 1, 9, 8}})
    EXPECT_EQ(ZQAUTOPLAY::PanelScrollValue(c.panel, c.v, c.maximum), c.value)
        << c.panel << " at " << c.v << " of " << c.maximum;
}

TEST_F(AutoPlayTest, TheStandingsAndTickerChoicesAreKeptInTheRules) {
  p.league.LeagueRules.StandingsModeMarker = 99;  // rules of this version, as a loaded league holds them
  ZQAUTOPLAY::StandingsOption_Click(p, true);
  ZQAUTOPLAY::TickerCheck_Click(p, true, true);  // set by the window: no redraw of the day
  EXPECT_EQ(windowCalls, std::vector<std::string>{"DisplayStandings"});
  ZQAUTOPLAY::TickerCheck_Click(p, false, false);
  EXPECT_EQ(windowCalls, (std::vector<std::string>{"DisplayStandings", "DisplaySked", "DisplayStandings"}));
  p.league.LeagueRules.StandingsMode = 7;
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.StandingsMode, 1);
  EXPECT_EQ(p.league.LeagueRules.ScoreTicker, 0);
}

}  // namespace
