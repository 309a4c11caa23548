#include "gamescreen/setup/game_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/setup/play_menu.h"
#include "gamescreen/setup/setup_league.h"
#include "gamescreen/setup/team_choice.h"

namespace {

using namespace ZQGameTeams2008;

class GameStartTest : public setup_league::SetupTest {
 protected:
  GameStartTest() {
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.league.LeagueRules.ShotClockSeconds = 24;
    p.session.game = GameState{};
    p.teamSlots.SlotTeam = {};
    Load(p, c);
    c.Hide = [this] { ++hides; };
    c.MonthViewYear = 2016;
  }
  // Opens the window for a game of the kind the menu command sets, and picks the two teams.
  void Choose(void (*command)(Program&), int visitor, int home) {
    command(p);
    Activate(p, c);
    for (Side side : kSides) {
      const int team = side == Side::Visitor ? visitor : home;
      const std::vector<int>& list = c.ListTeamNumbers[side];
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == team) PickTeam(p, c, side, static_cast<int>(i));
    }
  }
  std::vector<std::string> messages() { return prompts().Messages(); }

  TeamChoice c;
  int hides = 0;
};

TEST_F(GameStartTest, AnExhibitionWithoutADateStartsOnOctoberFirstAndIsShownOnTheGameScreen) {
  Choose(ZQMAINMENU::SetExhibitionGame, 1, 2);
  GameState seenAtScreen;
  onGameScreen = [&](Program& q) { seenAtScreen = q.session.game; };
  PlayCommand(p, c);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_EQ(p.gameStart.GameScreenShown, 1);
  EXPECT_EQ(seenAtScreen.CurrentMonthOrder, 2);
  EXPECT_EQ(seenAtScreen.CurrentMonth, 10);
  EXPECT_EQ(seenAtScreen.CurrentDay, 1);
  EXPECT_EQ(seenAtScreen.CurrentYear, 2016);
  // The game was started: the tip-off is waiting for the user on the screen.
  EXPECT_EQ(seenAtScreen.Situation, Situation::JumpBall1);
  EXPECT_EQ(seenAtScreen.Period, 1);
  EXPECT_EQ(seenAtScreen.GameClock, 12 * 600);
  EXPECT_TRUE(p.session.flags.GameInProgress);
  EXPECT_FALSE(p.session.possession.UnsavableGame);
}

TEST_F(GameStartTest, RefusalsLeaveTheWindowOpenWithTheirMessage) {
  struct Case {
    void (*command)(Program&);
    int visitor, home;
    bool dated;
    const char* message;
  };
  const std::vector<Case> cases = {
      {ZQMAINMENU::SetUnscheduledLeagueGame, 1, 2, false,
       "You must select a month, day, and year for this game!"},
      {ZQMAINMENU::SetExhibitionGame, 1, 0, true, "You must select two teams!"},
      {ZQMAINMENU::SetUnscheduledLeagueGame, 3, 3, true,
       "You must select two different teams for a league game!"},
      {ZQMAINMENU::SetUnscheduledPlayoffGame, 3, 3, true,
       "You must select two different teams for a league game!"},
  };
  for (const Case& k : cases) {
    p.session.game = GameState{};
    prompts().shown.clear();
    Choose(k.command, k.visitor, k.home);
    if (k.home == 0) p.teamSlots.SlotTeam[Side::Home] = 0;
    if (k.dated) ClickDate(p, c, 2016, 12, 15);
    PlayCommand(p, c);
    EXPECT_EQ(messages(), std::vector<std::string>{k.message});
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(shown.empty());
  }
}

TEST_F(GameStartTest, AnExhibitionMayPitATeamAgainstItselfAndAcrossFolders) {
  Choose(ZQMAINMENU::SetExhibitionGame, 3, 3);
  PlayCommand(p, c);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(p.session.possession.UnsavableGame);
  // A team from a folder of its own: the game cannot be saved for resuming.
  const std::string other = base::JoinPath(root.path(), "Other League");
  std::filesystem::create_directories(other);
  fixture_league::WriteLeague(other);
  Choose(ZQMAINMENU::SetExhibitionGame, 3, 3);
  SetTeamDir(p, c, Side::Home, other);
  PickTeam(p, c, Side::Home, 0);
  PlayCommand(p, c);
  EXPECT_TRUE(p.session.possession.UnsavableGame);
}

TEST_F(GameStartTest, ALeagueGameIsPlayedWithTheLeaguesOwnTeams) {
  Choose(ZQMAINMENU::SetUnscheduledLeagueGame, 2, 4);
  ClickDate(p, c, 2017, 1, 20);
  p.teamSlots.Player(Side::Visitor, 1).LastName = "Changed";  // the league's own player comes back
  PlayCommand(p, c);
  EXPECT_TRUE(messages().empty());
  EXPECT_NE(p.teamSlots.Player(Side::Visitor, 1).LastName.trimmed(), "Changed");
  EXPECT_EQ(p.session.flags.GameType, GameType::League);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 5);
  EXPECT_EQ(p.session.game.CurrentYear, 2017);  // the year the calendar shows
}

TEST_F(GameStartTest, AScenarioStartsFromTheChosenPeriodClockScoreAndPossession) {
  struct Case {
    const char* minutes;
    const char* seconds;
    int situation;
    int shotClockSeconds;
    int clock;
    Side offense;
    int shotClock;
    bool offenseFrame;
  };
  const std::vector<Case> cases = {
      {"3", "30", 1, 24, 2100, Side::Visitor, 240, true},
      {"3", "", 2, 0, 1800, Side::Home, 0, true},
  };
  for (const Case& k : cases) {
    shown.clear();
    p.league.LeagueRules.ShotClockSeconds = static_cast<std::uint8_t>(k.shotClockSeconds);
    Choose(ZQMAINMENU::SetScenarioGame, 1, 2);
    c.ScenarioPeriodIndex = 2;
    c.ScenarioMinutesText = k.minutes;
    c.ScenarioSecondsText = k.seconds;
    c.ScenarioPointsText[Side::Visitor] = "10";
    c.ScenarioPointsText[Side::Home] = "12";
    c.ScenarioSituationIndex = k.situation;
    GameState atPreferences;
    onPreferences = [&](Program& q) { atPreferences = q.session.game; };
    PlayCommand(p, c);
    EXPECT_EQ(atPreferences.Period, 3);
    EXPECT_EQ(atPreferences.GameClock, k.clock) << k.minutes << ":" << k.seconds;
    EXPECT_EQ(atPreferences.Score[Side::Visitor], 10);
    EXPECT_EQ(atPreferences.Score[Side::Home], 12);
    EXPECT_EQ(atPreferences.Situation, Situation::Offense);
    EXPECT_EQ(atPreferences.OffenseSide, k.offense);
    EXPECT_EQ(atPreferences.DefenseSide, Opposite(k.offense));
    EXPECT_EQ(atPreferences.ShotClock, k.shotClock);
    EXPECT_TRUE(p.session.flow.GameUnderway);
    EXPECT_EQ(p.session.screen.OffenseFrameVisible, k.offenseFrame);
    EXPECT_FALSE(p.session.screen.DefenseFrameVisible);
    // No opening tip: the game screen takes the scenario as it stands.
    EXPECT_EQ(p.session.game.Situation, Situation::Offense);
    EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  }
}

TEST_F(GameStartTest, AComputerGameThatIsNotWatchedIsPlayedToTheEndWithoutTheScreen) {
  Choose(ZQMAINMENU::SetExhibitionGame, 1, 2);
  p.settings.QXsetup.WatchComputerGames = 0;
  onPreferences = [](Program& q) {
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    q.session.game.FastMode = 1;
  };
  PlayCommand(p, c);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(shown, std::vector<std::string>{"preferences"});
  EXPECT_EQ(p.gameStart.GameScreenShown, 0);
  EXPECT_GT(p.session.game.Score[Side::Visitor] + p.session.game.Score[Side::Home], 0);
}

}  // namespace
