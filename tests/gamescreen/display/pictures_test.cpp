#include <gtest/gtest.h>

#include <fstream>

#include "gamescreen/display/court_picture.h"
#include "gamescreen/display/key_pictures.h"
#include "support/fixture_league.h"

namespace {

using namespace ZqGameDisplay;

class PicturesTest : public fixture_league::FixtureLeagueTest {
 protected:
  PicturesTest() {
    folder = root.path() + "/pictures";
    std::filesystem::create_directories(folder);
    p.folders.CourtsFolder = p.folders.PhotoFolder = p.folders.UniformsFolder = p.folders.ArenasFolder =
        folder + "/";
    m.PassCommandHeight = 400;
    m.PlayPictureWidth = 8828;
    m.OffenseFrameLeft = 60;
    m.BoxCommandTop = 2746;
    m.Logo = {"", "/logo1.gif", "/logo2.gif"};
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    p.league.LeagueRules.ShotClockSeconds = 24;
  }
  void file(const std::string& name, int bytes) {
    std::ofstream(folder + "/" + name) << std::string(bytes, 'x');
  }
  std::string folder;
  KeyPictureMeasures m;
  GameState& g = p.session.game;
};

TEST(PhotoNameTest, AcceptsPictureNamesStartingWithALetterOrADigitOneToNine) {
  EXPECT_TRUE(AcceptedPhotoName("ab.jpg"));
  EXPECT_FALSE(AcceptedPhotoName("a.jpg"));
  EXPECT_TRUE(AcceptedPhotoName(" 1abc.JPEG "));
  EXPECT_FALSE(AcceptedPhotoName("0abc.jpg"));
  EXPECT_FALSE(AcceptedPhotoName("_abc.jpg"));
  EXPECT_FALSE(AcceptedPhotoName("abcdef.png"));
  EXPECT_TRUE(AcceptedPhotoName("abcd.wmf"));
}

TEST_F(PicturesTest, TheCourtFileNeedsAHundredBytesAndANameLongerThanSixCharacters) {
  p.settings.QXsetup.CourtSize = 0;
  p.league.LeagueRules.ThreePointShot = 1;
  teamOf(Side::Home).HalfCourtMarker = 11;  // assigned by hand: kept
  teamOf(Side::Home).HalfCourtPicture.set("court1.bmp");
  file("court1.bmp", 99);
  CourtPictureView v = LoadCourtImage(p);
  EXPECT_TRUE(v.Changed);
  EXPECT_EQ(v.File, "");
  EXPECT_EQ(v.Builtin, BuiltinCourt::HalfCourtImage3);
  file("court1.bmp", 100);
  v = LoadCourtImage(p);
  EXPECT_NE(v.File, "");
  EXPECT_EQ(teamOf(Side::Home).HalfCourtPicture.trimmed(), "court1.bmp");
  teamOf(Side::Home).HalfCourtPicture.set("ab.bmp");
  file("ab.bmp", 200);
  EXPECT_FALSE(LoadCourtImage(p).Changed);  // six characters: the court shown stays

  p.settings.QXsetup.CourtSize = 1;
  teamOf(Side::Home).FullCourtPicture.set("missing-full.bmp");
  EXPECT_EQ(LoadCourtImage(p).Builtin, BuiltinCourt::FullCourtImage3);
  p.league.LeagueRules.ThreePointShot = 0;
  EXPECT_EQ(LoadCourtImage(p).Builtin, BuiltinCourt::FullCourtImage2);
  EXPECT_EQ(BuiltinCourtFor(0, 0), BuiltinCourt::HalfCourtImage2);
  EXPECT_EQ(BuiltinCourtFor(2, 0), BuiltinCourt::None);
  EXPECT_EQ(BuiltinCourtFor(0, 2), BuiltinCourt::None);
}

TEST_F(PicturesTest, AnotherHomeTeamGetsItsDefaultHalfCourtNameFirst) {
  p.settings.QXsetup.CourtSize = 0;
  teamOf(Side::Home).HalfCourtMarker = 0;
  teamOf(Side::Home).HalfCourtPicture.set("by-hand.bmp");
  LoadCourtImage(p);
  EXPECT_NE(teamOf(Side::Home).HalfCourtPicture.trimmed(), "by-hand.bmp");
}

TEST_F(PicturesTest, TheKeyPictureFollowsTheSituation) {
  g.Situation = Situation::DefenseCall;
  KeyPicture k = ShowKeyPlayerImage(p, m);
  EXPECT_EQ(p.gameDisplay.KeyPictureKind, KeyPictureKind::Team);
  EXPECT_EQ(k.File, "/logo2.gif");
  EXPECT_DOUBLE_EQ(k.Place.Width, 850);
  EXPECT_DOUBLE_EQ(k.Place.Height, 850);
  EXPECT_DOUBLE_EQ(k.Place.Left, 8828 - 850 - 60);
  m.Logo[2].clear();
  EXPECT_FALSE(ShowKeyPlayerImage(p, m).Visible);

  g.Situation = Situation::Offense;
  g.OnCourt[Side::Visitor][1] = 4;
  g.BallHandler = 6;
  player(Side::Visitor, 4).PhotoFile.set("guard.jpg");
  player(Side::Visitor, 6).PhotoFile.set("handler.jpg");
  file("guard.jpg", 20);
  file("handler.jpg", 19);
  g.ShotClock = 240;
  k = ShowKeyPlayerImage(p, m);
  EXPECT_EQ(p.gameDisplay.KeyPictureKind, KeyPictureKind::PointGuard);
  EXPECT_TRUE(k.Visible);
  EXPECT_DOUBLE_EQ(k.Place.Width, 850 * 0.666);
  g.ShotClock = 230;
  k = ShowKeyPlayerImage(p, m);
  EXPECT_EQ(p.gameDisplay.KeyPictureKind, KeyPictureKind::Shooter);
  EXPECT_FALSE(k.Visible);  // 19 bytes
  p.league.LeagueRules.ShotClockSeconds = 0;
  ShowKeyPlayerImage(p, m);
  EXPECT_EQ(p.gameDisplay.KeyPictureKind, KeyPictureKind::PointGuard);
}

TEST_F(PicturesTest, TheSecondPictureShowsTheUniformOrFallsBackToTheLogo) {
  g.Situation = Situation::Offense;
  GamePlanRecord& plan =
      p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor]));
  plan.UniformPictures[1].set("road.gif");
  file("road.gif", 49);
  KeyPicture k = LoadPanelPlayerPicture(p, m);
  EXPECT_EQ(k.File, "/logo1.gif");
  EXPECT_DOUBLE_EQ(k.Place.Width, 850);
  file("road.gif", 50);
  k = LoadPanelPlayerPicture(p, m);
  EXPECT_NE(k.File.find("road.gif"), std::string::npos);
  EXPECT_DOUBLE_EQ(k.Place.Left, 60);
}

TEST_F(PicturesTest, AJumpBallShowsBothJumpersAndLeavesTheOtherPicturesAlone) {
  g.Situation = Situation::JumpBall1;
  p.session.flow.JumpBallPlayer[Side::Visitor] = 5;
  p.session.flow.JumpBallPlayer[Side::Home] = 5;
  player(Side::Visitor, 5).PhotoFile.set("center1.jpg");
  player(Side::Visitor, 5).FirstName.set("Al");
  player(Side::Visitor, 5).LastName.set("Big");
  player(Side::Home, 5).PhotoFile.set("0bad.jpg");
  file("center1.jpg", 5);
  EXPECT_FALSE(ShowKeyPlayerImage(p, m).Changed);
  EXPECT_FALSE(LoadPanelPlayerPicture(p, m).Changed);
  const KeyPicture visitor = ShowJumpBallPicture(p, Side::Visitor, m);
  EXPECT_TRUE(visitor.Visible);
  EXPECT_EQ(visitor.ToolTip, "Al Big");
  EXPECT_EQ(visitor.Generic, 5);
  EXPECT_NE(visitor.File, "");
  EXPECT_FALSE(ShowJumpBallPicture(p, Side::Home, m).Changed);
}

}  // namespace
