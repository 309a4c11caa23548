#include "gamescreen/display/star_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "program/head_to_head_link.h"
#include "storage/setup_file.h"
#include "support/fixture_league.h"

namespace {

TEST(PopupTimerTest, ClosesAfterThePausesTicksAndAgainAfterEachActivation) {
  ZqStarPlayer::PopupTimer timer;
  timer.Start();
  EXPECT_FALSE(timer.Tick(3));
  EXPECT_FALSE(timer.Tick(3));
  EXPECT_TRUE(timer.Tick(3));
  EXPECT_EQ(timer.PopupTicks(), 3);
  timer.Start();
  EXPECT_FALSE(timer.Tick(3));
  EXPECT_FALSE(timer.Tick(3));
  EXPECT_TRUE(timer.Tick(3));
  timer.Start();
  EXPECT_TRUE(timer.Tick(1));
  timer.Start();
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(timer.Tick(ZqStarPlayer::kCloseByClick));
}

class StarPlayerTest : public fixture_league::FixtureLeagueTest {
 protected:
  StarPlayerTest() {
    p.settings.QXsetup.NotablesPause = 3;
    p.session.game.Controllers[Side::Visitor] = Controller::Human;
    p.session.game.Controllers[Side::Home] = Controller::Computer;
    p.session.booking.MilestonePlayer = 2;
    p.session.booking.MilestoneSide = Side::Visitor;
    p.session.booking.MilestoneLine = "  20 Pts, 10 Reb  ";
    photos = root.path() + "/photos";
    std::filesystem::create_directories(photos);
    p.folders.PhotoFolder = photos + "/";
    player(Side::Visitor, 2).FirstName.set("Ann");
    player(Side::Visitor, 2).LastName.set("Star");
    player(Side::Visitor, 2).PrimaryPosition = 4;
    teamOf(Side::Visitor).HomeForeColor = 11;
    teamOf(Side::Visitor).HomeBackColor = 22;
    teamOf(Side::Visitor).ThirdColor = 33;
  }
  std::string photos;
};

TEST_F(StarPlayerTest, OpensForAMilestoneOfAGameWithAHumanCoachWhenAPauseIsSet) {
  EXPECT_TRUE(ZqStarPlayer::ShouldOpen(p));
  p.settings.QXsetup.NotablesPause = 0;  // "None"
  EXPECT_FALSE(ZqStarPlayer::ShouldOpen(p));
  p.settings.QXsetup.NotablesPause = 11;  // "Click"
  EXPECT_TRUE(ZqStarPlayer::ShouldOpen(p));
  p.session.game.Controllers[Side::Visitor] = Controller::Computer;
  EXPECT_FALSE(ZqStarPlayer::ShouldOpen(p));
  p.session.game.Controllers[Side::Visitor] = Controller::Human;
  p.session.booking.MilestoneSide = std::nullopt;
  EXPECT_FALSE(ZqStarPlayer::ShouldOpen(p));
}

TEST_F(StarPlayerTest, ShowsTheNameLineAndPhotoInTheTeamsHomeColours) {
  std::ofstream(photos + "/ann.jpg") << std::string(51, 'x');
  player(Side::Visitor, 2).PhotoFile.set("ann.jpg");
  const auto v = ZqStarPlayer::Activate(p, 3000, 2000, 20000, 15000);
  EXPECT_EQ(v.Caption, "Ann Star");
  EXPECT_EQ(v.Text, "\r20 Pts, 10 Reb");
  EXPECT_EQ(p.session.booking.MilestoneLine, "20 Pts, 10 Reb");
  EXPECT_EQ(v.NameForeColor, 11);
  EXPECT_EQ(v.TextForeColor, 22);
  EXPECT_EQ(v.ShapeFillColor, 33);
  EXPECT_NE(v.Photo, "");
  EXPECT_EQ(v.GenericPosition, 4);  // shown should the photo not load
}

// A photo name whose "\" names a subfolder of the photo folder is looked up there.
TEST_F(StarPlayerTest, APhotoInASubfolderOfThePhotoFolderIsShown) {
  std::filesystem::create_directories(photos + "/Pro");
  std::ofstream(photos + "/Pro/ann.jpg") << std::string(51, 'x');
  player(Side::Visitor, 2).PhotoFile.set("Pro\\ann.jpg");
  EXPECT_EQ(ZqStarPlayer::Activate(p, 3000, 2000, 20000, 15000).Photo, photos + "/Pro/ann.jpg");
}

TEST_F(StarPlayerTest, FallsBackToThePositionsPictureForAMarkedShortOrOtherPhoto) {
  std::ofstream(photos + "/ann_.jpg") << std::string(100, 'x');
  std::ofstream(photos + "/short.jpg") << std::string(50, 'x');
  std::ofstream(photos + "/ann.png") << std::string(100, 'x');
  for (const char* name : {"ann_.jpg", "short.jpg", "ann.png", "missing.gif"}) {
    player(Side::Visitor, 2).PhotoFile.set(name);
    const auto v = ZqStarPlayer::Activate(p, 3000, 2000, 20000, 15000);
    EXPECT_EQ(v.Photo, "") << name;
    EXPECT_EQ(v.GenericPosition, 4) << name;
  }
  player(Side::Visitor, 2).PrimaryPosition = 0;
  EXPECT_EQ(ZqStarPlayer::Activate(p, 3000, 2000, 20000, 15000).GenericPosition, 0);
}

TEST_F(StarPlayerTest, ASavedPlacePastTheScreensEdgeFallsBackToZeroAndOkSavesThePlace) {
  p.settings.QXsetup.StarPopupLeft = 18000;
  p.settings.QXsetup.StarPopupTop = 500;
  auto v = ZqStarPlayer::Activate(p, 3000, 2000, 20000, 15000);
  EXPECT_EQ(v.Left, 0);
  EXPECT_EQ(v.Top, 500);
  EXPECT_EQ(p.settings.QXsetup.StarPopupLeft, 0);
  p.settings.QXsetup.StarPopupMarker = 99;
  p.folders.ProgramFolder = root.path();  // the settings file goes to a folder of the test's own
  ZqStarPlayer::ClickOkButton(p, 1234.4, 987.6);
  p.settings.QXsetup.StarPopupLeft = 0;
  p.settings.QXsetup.StarPopupTop = 0;
  ZQLOAD::LoadSetup(p);
  EXPECT_EQ(p.settings.QXsetup.StarPopupLeft, 1234);
  EXPECT_EQ(p.settings.QXsetup.StarPopupTop, 988);
}

// Ok on the internet client tells the host that the pop-up closed; elsewhere nothing is sent.
TEST_F(StarPlayerTest, OkOnTheClientTellsTheHost) {
  struct Kept : HeadToHeadLink {
    std::vector<std::string> sent;
    void Send(std::string_view message) override { sent.emplace_back(message); }
    void Close() override {}
  } link;
  p.headToHead = &link;
  p.folders.ProgramFolder = root.path();
  ZqStarPlayer::ClickOkButton(p, 0, 0);
  EXPECT_TRUE(link.sent.empty());
  p.exchange.NetClientSide = true;
  ZqStarPlayer::ClickOkButton(p, 0, 0);
  EXPECT_EQ(link.sent, std::vector<std::string>{"CLIENT-DONE-STARPLAY"});
  p.headToHead = nullptr;
}

TEST_F(StarPlayerTest, TheCloseBoxIsRefusedInAnInternetGame) {
  EXPECT_TRUE(ZqStarPlayer::MayCloseByCloseBox(p));
  p.exchange.NetClientSide = true;
  EXPECT_FALSE(ZqStarPlayer::MayCloseByCloseBox(p));
}

}  // namespace
