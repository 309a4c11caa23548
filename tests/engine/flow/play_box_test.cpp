#include "engine/flow/play_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class PlayBoxTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  GameScreenModel& m = p.session.screen;
  void SetUp() override {
    p.session.flags.GameType = GameType::Exhibition;
    ZQGAMETOOLS::SetupGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
    g.Controllers = {Controller::Human, Controller::Human};
    g.FastMode = 0;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.BallHandler = 2;
    p.session.narration.SideName = {"Team1", "Team2"};
    player(Side::Visitor, 2).ShortName = "Player1";
    player(Side::Visitor, 2).LastName = "Player1";
    player(Side::Visitor, 2).FirstName = "First";
  }
  GamePlanRecord& planOf(Side side) {
    return p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
  }
  void Fill(Situation situation, Side deciding) {
    g.Situation = situation;
    g.DecidingSide = deciding;
    ZQSETPLAYBOX::ResetPlayButtons(p.session);
    ZQSETPLAYBOX::FillPlayBox(p);
  }
};

TEST_F(PlayBoxTest, DeadBallAndFreeThrowPrompts) {
  Fill(Situation::FreeThrowWait, Side::Home);
  EXPECT_EQ(m.PlayLabel.Caption, " Team2 Press Continue When Ready (Player1 at the line).");
  EXPECT_TRUE(m.ContinueCommand.Enabled);
  EXPECT_EQ(m.ContinueCommand.BackColor, GameScreenModel::kGreen);
  EXPECT_EQ(m.ShootCommand.BackColor, m.PlayButtonBackColor);
  Fill(Situation::FreeThrowShoot, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, "Player1 - Shoot Free Throw");
  EXPECT_TRUE(m.FreeThrowCommand.Enabled);
  EXPECT_FALSE(m.ContinueCommand.Enabled);
  Fill(Situation::JumpBall1, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, " Team1 Press 'Continue' When Ready.");
  EXPECT_EQ(m.PlayerLabel.Caption, "  Team1 Press 'Continue' When Ready.");
  p.session.possession.InboundPhase = 1;
  Fill(Situation::DeadBallOffense, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, "Team1 Press 'Continue' To Inbound.");
  p.session.possession.InboundPhase = 0;
  Fill(Situation::DeadBallOffense, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, " Team1 Press 'Continue' When Ready.");
  Fill(Situation::Defense, Side::Home);
  EXPECT_EQ(m.PlayLabel.Caption, "Team2 Continue.");
}

TEST_F(PlayBoxTest, DefensiveCallPanelForAnInsideAndAThreePointShooter) {
  g.ShotOption[Side::Visitor][2] = 1;
  player(Side::Visitor, 2).InsideRating = 7;
  player(Side::Visitor, 2).PassingRating = 5;
  p.session.possession.CoverageInside[Side::Visitor][2] = 6;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(m.ShooterLabel.Caption, " Player1 has the ball inside. ");
  EXPECT_EQ(m.RatingLabel.Caption, "Inside-7 Pass-5");
  EXPECT_EQ(m.DefenseListIndex, 4);  // "Foul"
  EXPECT_EQ(m.DefCallLabel.Caption, "Team2 select defense and click Ok");
  EXPECT_TRUE(m.DefCallLabel.Bold);
  EXPECT_EQ(m.QuickFoulList.back(), " 1.000");  // nobody poor at the line
  EXPECT_FALSE(m.DefenseCommand.Enabled);
  g.ShotOption[Side::Visitor][2] = 3;
  player(Side::Visitor, 2).ThreeRating = 4;
  player(Side::Visitor, 2).PassingRating = 12;
  p.session.possession.DoubleTeamThree[Side::Visitor][2] = 1;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(m.ShooterLabel.Caption, " Player1 beyond the arc. ");
  EXPECT_EQ(m.RatingLabel.Caption, "Three-4 Pass-10+");
  EXPECT_EQ(m.DefenseListIndex, 5);
  p.league.LeagueRules.HideRealStats = 1;
  StatLine line = player(Side::Visitor, 4).Stats[kRealSet];
  line.FreeThrowsAttempted = 200;
  line.FreeThrowsMade = 123;
  player(Side::Visitor, 4).Stats[kRealSet] = line;
  player(Side::Visitor, 4).LastName = "Player4";
  p.session.coach.WorstFreeThrowShooter = 4;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(m.RatingLabel.Caption, "");
  EXPECT_EQ(m.QuickFoulList.back(), "Player4 .615");
}

// The prompt, the defence panel's title and the offense's second prompt line take the team's road
// colours (text and background), not its home colours.
TEST_F(PlayBoxTest, ThePromptsTakeTheDecidingTeamsRoadColours) {
  for (Side side : kSides) {
    const int k = side == Side::Visitor ? 10 : 20;
    teamOf(side).HomeForeColor = k + 1;
    teamOf(side).HomeBackColor = k + 2;
    teamOf(side).RoadForeColor = k + 3;
    teamOf(side).RoadBackColor = k + 4;
  }
  g.ShotOption[Side::Visitor][2] = 1;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(m.DefCallLabel.ForeColor, 23);
  EXPECT_EQ(m.DefCallLabel.BackColor, 24);
  EXPECT_EQ(m.PlayLabel.ForeColor, 23);
  EXPECT_EQ(m.PlayLabel.BackColor, 24);
  g.ShotClock = 100;
  Fill(Situation::Offense, Side::Visitor);
  EXPECT_EQ(m.PlayerLabel.ForeColor, 13);
  EXPECT_EQ(m.PlayerLabel.BackColor, 14);
  EXPECT_EQ(m.PlayLabel.ForeColor, 13);
}

TEST_F(PlayBoxTest, TheBoxEndsWithTheMarkersAndTheFocusAndGoesToAnInternetClientFromTheHost) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  Fill(Situation::Defense, Side::Home);
  EXPECT_EQ(shown.calls, (std::vector<std::string>{"refresh", "offense markers", "focus"}));
  EXPECT_EQ(m.DefenseShapeBackColor, 0);  // only the defensive call sets the Ok button
  // On the host of an internet game whose other user has the defence: the box goes to the client and
  // the Ok button is red here.
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Visitor;
  shown.calls.clear();
  g.ShotOption[Side::Visitor][2] = 1;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(shown.calls, (std::vector<std::string>{"refresh", "offense markers", "send play box", "focus"}));
  EXPECT_EQ(m.DefenseShapeBackColor, GameScreenModel::kRed);
  p.session.flow.NetHostTeam = Side::Home;
  Fill(Situation::DefenseCall, Side::Home);
  EXPECT_EQ(m.DefenseShapeBackColor, GameScreenModel::kGreen);
}

TEST_F(PlayBoxTest, OffenseBoxOffersAShotOnceTheShotClockRuns) {
  g.ShotOption[Side::Visitor][2] = 1;
  g.ShotClock = 225;
  Fill(Situation::Offense, Side::Visitor);
  EXPECT_FALSE(m.ShootCommand.Enabled);
  EXPECT_EQ(m.PlayLabel.Caption, "Team1 Select A Play.");
  EXPECT_FALSE(m.BallVisible);
  EXPECT_EQ(g.BallHandler, 1);
  g.BallHandler = 2;
  g.ShotClock = 224;
  Fill(Situation::Offense, Side::Visitor);
  EXPECT_TRUE(m.ShootCommand.Enabled);
  EXPECT_FALSE(m.DriveCommand.Enabled);  // an inside shooter does not drive
  EXPECT_EQ(m.PlayLabel.Caption, " First Player1 With The Ball Inside. ");
  EXPECT_EQ(m.ShootCommand.BackColor, GameScreenModel::kGreen);
  p.session.possession.InboundPhase = 1;
  p.session.flow.BackcourtPhase = 1;
  Fill(Situation::Offense, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, "Team1 Press 'Continue' To Frontcourt.");
  EXPECT_FALSE(m.OffenseFrameVisible);
  EXPECT_TRUE(m.ContinueCommand.Enabled);
  EXPECT_FALSE(m.PASSCommand.Enabled);
}

TEST_F(PlayBoxTest, OffensiveReboundAndFastBreakBoxes) {
  player(Side::Visitor, 2).OutsideRating = 6;
  player(Side::Visitor, 2).DriveRating = 8;
  player(Side::Visitor, 2).PassingRating = 12;
  p.session.possession.ReboundState = 2;
  Fill(Situation::OffensiveRebound, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, "Player1 Shoot Outside( 6), Drive(8), Or Pass (12)?");
  EXPECT_EQ(m.PASSCommand.Caption, "Pass (10+)");
  EXPECT_EQ(m.DriveCommand.Caption, "Drive (8)");
  EXPECT_TRUE(m.DriveCommand.Enabled);
  p.session.possession.FastbreakAttackers = 3;
  p.session.possession.FastbreakDefenders = 2;
  p.session.coach.FastbreakOffense[Side::Visitor][1] = p.session.coach.FastbreakOffense[Side::Visitor][2] = 1;
  player(Side::Visitor, 1).ShortName = "Player0";
  player(Side::Visitor, 1).FastbreakRating = 7;
  player(Side::Visitor, 2).FastbreakRating = 6;
  Fill(Situation::Fastbreak, Side::Visitor);
  EXPECT_EQ(m.PlayLabel.Caption, "3-2  Fastbreak (Player0-7, Player1-6)?");
  EXPECT_EQ(m.PopupPlayResultLabel.Caption, "  FASTBREAK  ");
  EXPECT_TRUE(m.PopupPlayResultLabel.Visible);
  EXPECT_TRUE(m.PopupPlayResultLabelShapeVisible);
  EXPECT_EQ(m.PopupPlayResultSide, Side::Visitor);
}

TEST_F(PlayBoxTest, BenchOfferByPreferencesAndTiredPlayers) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  auto opened = [&shown] { return std::count(shown.calls.begin(), shown.calls.end(), "bench screen"); };
  g.Situation = Situation::TimeoutDefense;
  g.DecidingSide = Side::Home;
  g.GameClock = 5000;
  ZQSETPLAYBOX::OfferDeadBallBench(p);
  EXPECT_TRUE(m.BenchCommand.Visible);
  EXPECT_EQ(m.BenchCommand.Caption, "Team2 Bench");
  EXPECT_FALSE(m.BenchScreenOpened);
  p.settings.QXsetup.BenchScreenTiredPlayers = 1;
  g.Energy[Side::Home][3] = 81;
  ZQSETPLAYBOX::OfferDeadBallBench(p);
  EXPECT_FALSE(m.BenchScreenOpened);
  EXPECT_EQ(opened(), 0);
  g.Energy[Side::Home][3] = 80;
  ZQSETPLAYBOX::OfferDeadBallBench(p);
  EXPECT_TRUE(m.BenchScreenOpened);
  EXPECT_FALSE(m.BenchCommand.Visible);
  EXPECT_EQ(opened(), 1);  // the panel itself is shown, not only the flag set
  g.Controllers[Side::Home] = Controller::Computer;
  m.BenchScreenOpened = false;
  ZQSETPLAYBOX::OfferDeadBallBench(p);
  EXPECT_FALSE(m.BenchScreenOpened);
  EXPECT_EQ(opened(), 1);
}

// The colours follow the game session alone.
TEST(PlayBox, ButtonColoursKeepWhileTheComputerPlaysAndFollowTheDecidingComputer) {
  GameSession s;
  GameScreenModel& m = s.screen;
  m.ShootCommand.Enabled = true;
  m.ShootCommand.BackColor = 123;
  s.game.ComputerPlaysUntil = StopPoint::EndPeriod2;
  ZQGAMETOOLS::ColorPlayButtons(s);
  EXPECT_EQ(m.ShootCommand.BackColor, 123);
  s.game.ComputerPlaysUntil = StopPoint::None;
  ZQGAMETOOLS::ColorPlayButtons(s);
  EXPECT_EQ(m.ShootCommand.BackColor, GameScreenModel::kGreen);
  s.flow.NetHostTeam = Side::Visitor;
  s.game.DecidingSide = Side::Home;
  ZQGAMETOOLS::ColorPlayButtons(s);
  EXPECT_EQ(m.ShootCommand.BackColor, m.PlayButtonBackColor);
}

TEST_F(PlayBoxTest, PicturesAreShownOnlyFromUsableFiles) {
  const std::string photos = base::JoinPath(root.path(), "photos") + "/";
  const std::string arenas = base::JoinPath(root.path(), "arenas");
  std::filesystem::create_directories(photos);
  std::filesystem::create_directories(arenas);
  p.folders.PhotoFolder = photos;
  p.folders.ArenasFolder = arenas;
  auto write = [](const std::string& path, std::size_t bytes) {
    std::ofstream(path) << std::string(bytes, 'x');
  };
  write(photos + "coach.jpg", 49);
  planOf(Side::Visitor).CoachPicture = "coach.jpg";
  g.DecidingSide = Side::Visitor;
  ZQSETPLAYBOX::LoadCoachImage(p);
  EXPECT_FALSE(m.CoachImage.Visible);
  write(photos + "coach.jpg", 50);
  ZQSETPLAYBOX::LoadCoachImage(p);
  EXPECT_TRUE(m.CoachImage.Visible);
  write(base::JoinPath(arenas, "garden.jpeg"), 100);
  write(base::JoinPath(arenas, "garden.png"), 100);
  write(base::JoinPath(arenas, "a.gif"), 100);
  p.settings.QXsetup.ArenaIcon = 1;
  // A name from the team record names a file of the arena folder only.
  for (auto [file, shown] : {std::pair{"garden.jpeg", true},
                             {"garden.png", false},
                             {"a.gif", false},
                             {"../photos/coach.jpg", false}}) {
    teamOf(Side::Home).ArenaPicture = file;
    m.ArenaImage = {};
    ZQSETPLAYBOX::LoadArenaImage(p);
    EXPECT_EQ(m.ArenaImage.Visible, shown) << file;
  }
  p.settings.QXsetup.ArenaIcon = 0;
  teamOf(Side::Home).ArenaPicture = "garden.jpeg";
  ZQSETPLAYBOX::LoadArenaImage(p);
  EXPECT_FALSE(m.ArenaImage.Visible);
  EXPECT_FALSE(m.ArenaImage.File.empty());
}

}  // namespace
