#include "gamescreen/screen/screen_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "gamescreen/bench/bench_game.h"
#include "storage/setup_file.h"

namespace {

using bench_test::BenchGameTest;

class ScreenCommandsTest : public BenchGameTest {
 protected:
  ScreenCommandsTest() {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    p.folders.ProgramFolder = program;
  }
  // The settings as the settings file holds them.
  SetupRecord Stored() {
    Program q;
    q.folders.ProgramFolder = p.folders.ProgramFolder;
    ZQLOAD::LoadSetup(q);
    return q.settings.QXsetup;
  }
  base::ScriptedPrompts* prompts = nullptr;
  SetupRecord& s = p.settings.QXsetup;
};

TEST(ScreenStart, FontSizeAndStopPointCaptions) {
  EXPECT_EQ(ZQGAMESCREEN::ActivationFontSize(6000), 4);
  EXPECT_EQ(ZQGAMESCREEN::ActivationFontSize(12069), 7);
  EXPECT_EQ(ZQGAMESCREEN::ZoomMenuCaption(0), "End 1st Period");
  EXPECT_EQ(ZQGAMESCREEN::ZoomMenuCaption(16), "4th Period - 30 Seconds");
  // At its design size every region keeps its design size.
  const ZQGAMESCREEN::LayoutInput in =
      ZQGAMESCREEN::ScaledLayoutInput(ZQGAMESCREEN::kDesignWidth, ZQGAMESCREEN::kDesignHeight);
  EXPECT_EQ(in.PlayPicture, (ZqGameDisplay::Rect{0, 0, 8828, 3690}));
  EXPECT_DOUBLE_EQ(in.ScoreLabelLeft[2], 4230);
  const auto lines = ZQGAMESCREEN::PbpLineStack(5595, 255);
  EXPECT_EQ(lines[0], (ZqGameDisplay::Rect{60, 80, 5469, 255}));
  EXPECT_DOUBLE_EQ(lines[50].Top, 80 + 50 * 248);
}

TEST_F(ScreenCommandsTest, ActivationBeforeTheTipDrawsAndStartsOnlyAWatchedComputerGame) {
  s.WatchComputerGames = 1;
  ZQGAMESCREEN::ActivateView v = ZQGAMESCREEN::Form_Activate(p, 15360);
  EXPECT_EQ(p.gameDisplay.GameFontSize, 9);
  EXPECT_TRUE(v.Refresh);
  EXPECT_FALSE(v.StartGame);  // a human side
  EXPECT_FALSE(v.ZoomColors);
  g.Controllers = {Controller::Computer, Controller::Computer};
  EXPECT_TRUE(ZQGAMESCREEN::Form_Activate(p, 15360).StartGame);
  s.WatchComputerGames = 0;
  EXPECT_FALSE(ZQGAMESCREEN::Form_Activate(p, 15360).StartGame);
  p.session.flow.GameUnderway = true;
  v = ZQGAMESCREEN::Form_Activate(p, 15360);
  EXPECT_FALSE(v.Refresh || v.StartGame || v.Stop);
  g.GameOver = true;
  EXPECT_TRUE(ZQGAMESCREEN::Form_Activate(p, 15360).Stop);
}

TEST_F(ScreenCommandsTest, TheTabOutOfRangeIsTheFirst) {
  s.GameScreenTab = 7;
  EXPECT_EQ(ZQGAMESCREEN::LoadGameScreenTab(p), 0);
  EXPECT_EQ(s.GameScreenTab, 0);
  ZQGAMESCREEN::GamescreenTab_Click(p, 3);
  EXPECT_EQ(Stored().GameScreenTab, 3);
}

TEST_F(ScreenCommandsTest, MenusChangeTheSettingOfTheCourtShownAndSaveAtOnce) {
  s.CourtSize = 0;
  s.BallMovement = 0;
  s.VideoChalkboard = 0;
  s.PlayerFontSize[1] = 2;
  s.PhotoSize[0] = 1;
  EXPECT_EQ(ZQGAMESCREEN::ShotVideoMenu_Click(p), ZQGAMESCREEN::MenuAct::CourtAndLayout);
  EXPECT_EQ(s.BallMovement, 1);
  EXPECT_EQ(s.VideoChalkboard, 0);
  // "Icon Size" sets the markers' label size (offset 13231) of the court shown, not the photo size.
  EXPECT_EQ(ZQGAMESCREEN::IconSizeSubMenu_Click(p, 4), ZQGAMESCREEN::MenuAct::Refresh);
  EXPECT_EQ(s.PlayerFontSize[0], 4);
  EXPECT_EQ(s.PlayerFontSize[1], 2);
  EXPECT_EQ(s.PhotoSize[0], 1);
  ZQGAMESCREEN::FullHalfCourtMenu_Click(p);
  EXPECT_EQ(s.CourtSize, 1);
  ZQGAMESCREEN::ShotVideoMenu_Click(p);
  EXPECT_EQ(s.VideoChalkboard, 1);
  EXPECT_EQ(s.BallMovement, 1);
  const SetupRecord stored = Stored();
  EXPECT_EQ(stored.CourtSize, 1);
  EXPECT_EQ(stored.VideoChalkboard, 1);
}

TEST_F(ScreenCommandsTest, ZoomStoresTheCaptionOnlyWhileThisComputerDecides) {
  EXPECT_TRUE(ZQGAMESCREEN::ZoomMenu_Click(p, 5));
  EXPECT_EQ(g.ComputerPlaysUntil, StopPoint::Period1TwoMinutes);
  p.session.flow.NetHostTeam = Side::Home;
  g.DecidingSide = Side::Visitor;
  EXPECT_FALSE(ZQGAMESCREEN::ZoomMenu_Click(p, 0));
  EXPECT_EQ(g.ComputerPlaysUntil, StopPoint::Period1TwoMinutes);
}

// A connection that counts its closes.
class CountedCloseLink : public HeadToHeadLink {
 public:
  void Send(std::string_view) override {}
  void Close() override { ++closes; }
  int closes = 0;
};

TEST_F(ScreenCommandsTest, ClosingAGameWithAHumanSideAsksAndOnYesGoesIdle) {
  p.session.flags.GameInProgress = true;
  p.gameStart.GameScreenShown = 1;
  prompts->yesNo = {false};
  EXPECT_FALSE(ZQGAMESCREEN::Form_QueryUnload(p));
  EXPECT_TRUE(p.session.flags.GameInProgress);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].kind, "yesnowarning");  // with the warning icon
  EXPECT_EQ(prompts->shown[0].text, "Are you sure?");
  EXPECT_EQ(prompts->shown[0].title, "End The Game In Progress?");

  // A cross-folder exhibition is told first, and closes without saving or resetting.
  p.session.possession.UnsavableGame = true;
  prompts->yesNo = {true};
  EXPECT_TRUE(ZQGAMESCREEN::Form_QueryUnload(p));
  EXPECT_EQ(prompts->Messages().back(),
            "Exhibition games between teams from different folders can not be saved!");
  EXPECT_TRUE(p.session.flags.GameInProgress);
  EXPECT_EQ(g.Controllers[Side::Home], Controller::Computer);

  // An internet game's connection ends with it.
  CountedCloseLink link;
  p.headToHead = &link;
  p.session.flow.NetLocalSide = Side::Home;
  p.session.possession.UnsavableGame = false;
  prompts->yesNo = {true};
  EXPECT_TRUE(ZQGAMESCREEN::Form_QueryUnload(p));
  EXPECT_EQ(link.closes, 1);
  EXPECT_EQ(p.session.flow.NetLocalSide, std::nullopt);
  p.headToHead = nullptr;
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_EQ(p.gameStart.GameScreenShown, 0);
  EXPECT_EQ(g.Controllers[Side::Visitor], Controller::Human);
  EXPECT_EQ(g.Controllers[Side::Home], Controller::Human);
}

TEST_F(ScreenCommandsTest, ClosingAComputerGameAsksNothing) {
  g.Controllers = {Controller::Computer, Controller::Computer};
  EXPECT_TRUE(ZQGAMESCREEN::Form_QueryUnload(p));
  EXPECT_TRUE(prompts->shown.empty());
}

}  // namespace

namespace {

// The maker's Morph Test runs the SetPlayBox path (the situation of the text, the shot clock at 220
// tenths) and glides the markers of the one game loop it runs, and no placement after it.
TEST_F(ScreenCommandsTest, TheMorphTestAsksForAGlideForItsOwnLoopOnly) {
  bool asked = false;
  Situation seen{};
  int shotClock = 0;
  p.session.flow.RunPlayStep = [&](Program& q) {
    asked = q.session.playCall.MorphMarkers == 1;
    seen = q.session.game.Situation;
    shotClock = q.session.game.ShotClock;
    q.session.game.GameOver = true;
  };
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Home;
  p.session.flow.GameUnderway = true;
  EXPECT_TRUE(ZQGAMESCREEN::TestMorphSetPlayBox(p, " FASTBREAK "));
  EXPECT_TRUE(asked);
  EXPECT_EQ(seen, Situation::Fastbreak);
  EXPECT_EQ(shotClock, 220);
  EXPECT_EQ(g.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.playCall.MorphMarkers, 0);
}

}  // namespace
