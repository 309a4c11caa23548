#include "gamescreen/setup/upcoming_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/flow/game_loop.h"
#include "gamescreen/setup/setup_league.h"

namespace {

class UpcomingStartTest : public setup_league::SetupTest {
 protected:
  UpcomingStartTest() {
    WriteSchedule({{1, 2, 11, 5}, {3, 4, 3, 9, "U", 1}}, 2019);
    p.dashboard.UpcomingGamesGrid.Reset(3, 5);
    p.dashboard.UpcomingGameRows[1] = 1;
    p.dashboard.UpcomingGameRows[2] = 2;
    p.dashboard.RepaintDashboard = [this] { ++repaints; };
    onPreferences = [this](Program& q) {
      atPreferences = q.session;
      teamsAtPreferences = q.teamSlots.SlotTeam;
    };
  }
  // The click on a row and the preview closed with "Play Now!" or not.
  void Click(int row, bool playNow) {
    if (!ZQMAINMENU::UpcomingGameClicked(p, row)) return;
    if (playNow) p.gameStart.PlayNowChosen = 1;
    ZQMAINMENU::PlayUpcomingGame(p);
  }
  GameSession atPreferences;
  SlotTable<std::int16_t> teamsAtPreferences{};
  int repaints = 0;
};

TEST_F(UpcomingStartTest, TheHeaderOrAGridWithoutGamesOpensNothing) {
  EXPECT_FALSE(ZQMAINMENU::UpcomingGameClicked(p, 0));
  p.dashboard.UpcomingGamesGrid.Reset(1, 5);
  EXPECT_FALSE(ZQMAINMENU::UpcomingGameClicked(p, 1));
  p.dashboard.UpcomingGamesGrid.Reset(3, 5);
  EXPECT_TRUE(ZQMAINMENU::UpcomingGameClicked(p, 2));
  EXPECT_EQ(p.session.game.CurrentGame, 2);
  EXPECT_EQ(p.gameStart.PlayNowChosen, 0);
}

TEST_F(UpcomingStartTest, APreviewClosedWithoutPlayNowLeavesTheGameAlone) {
  p.session.game.Score[Side::Visitor] = 17;
  Click(1, false);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 17);
  EXPECT_EQ(repaints, 0);
}

TEST_F(UpcomingStartTest, TheGameIsPlayedOnItsDateInTheSeasonsCalendarYear) {
  struct Case {
    int row;
    int year, order;
    bool neutral;
    int visitor, home;
  };
  for (const Case& k : {Case{1, 2019, 3, false, 1, 2}, Case{2, 2020, 7, true, 3, 4}}) {
    shown.clear();
    screen.calls.clear();
    Click(k.row, true);
    const GameState& g = atPreferences.game;
    EXPECT_EQ(g.CurrentYear, k.year);
    EXPECT_EQ(g.CurrentMonthOrder, k.order);
    EXPECT_EQ(g.CurrentGame, k.row);
    EXPECT_EQ(atPreferences.possession.NeutralCourt, k.neutral);
    EXPECT_EQ(atPreferences.flags.GameType, GameType::League);
    EXPECT_EQ(atPreferences.flow.ScheduledGame, 1);
    EXPECT_EQ(g.Controllers[Side::Visitor], Controller::Human);
    EXPECT_EQ(g.Controllers[Side::Home], Controller::Human);
    EXPECT_EQ(teamsAtPreferences[Side::Visitor], k.visitor);
    EXPECT_EQ(teamsAtPreferences[Side::Home], k.home);
    EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
    EXPECT_EQ(screen.calls.front(), "clear play by play");
    EXPECT_EQ(p.gameStart.GameScreenShown, 1);
    EXPECT_FALSE(p.session.flags.GameInProgress);
    EXPECT_TRUE(p.dashboard.NewsRefresh);
  }
  EXPECT_EQ(repaints, 2);
}

TEST_F(UpcomingStartTest, TwoComputerCoachesPlayTheWholeGameAndTheDashboardIsStillRefreshed) {
  onPreferences = [](Program& q) {
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    q.session.game.FastMode = 1;
  };
  Click(1, true);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(shown, std::vector<std::string>{"preferences"});
  EXPECT_EQ(repaints, 1);
  EXPECT_FALSE(p.session.flags.GameInProgress);
  // The game was booked: the schedule read back shows it played.
  EXPECT_EQ(p.league.Schedule[1].Status.trimmed(), "P");
}

// The user watching a scheduled game on the game screen hands both sides to the computer in fast mode:
// the game is finished there, and its end is still shown and the game screen closed.
TEST_F(UpcomingStartTest, AGameFinishedInFastModeOnTheGameScreenShowsItsEnd) {
  onGameScreen = [](Program& q) {
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    q.session.game.FastMode = 1;
    ZQSETPLAYBOX::RunGameLoop(q);
  };
  Click(1, true);
  ASSERT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_TRUE(p.session.flow.EndShown);
  const auto done = std::find(screen.calls.begin(), screen.calls.end(), "game done window");
  ASSERT_NE(done, screen.calls.end());
  EXPECT_EQ(*std::next(done), "hide game screen");
  EXPECT_EQ(p.gameStart.GameScreenShown, 0);
}

}  // namespace
