#include "league/roster/roster_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program/program.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kPictureTeam = 6;

class RosterPicturesTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    for (const char* folder : {"logos", "uniforms", "photos", "arenas"})
      std::filesystem::create_directories(path(folder));
    p.folders.LogoFolder = path("logos") + "/";
    p.folders.UniformsFolder = path("uniforms") + "/";
    p.folders.PhotoFolder = path("photos") + "/";
    p.folders.ArenasFolder = path("arenas") + "/";
  }
  void File(const std::string& name, std::size_t bytes) { prefill(name, bytes); }
  TeamRecord& Team() { return p.league.Teams[kPictureTeam]; }
  Program p;
};

TEST(RosterPictureNames, PictureExtensionsInAnyCase) {
  for (const char* name : {"ab.jpe", "ab.Jpeg", "ab.wmf", "AB.GIF", "ab.bmp", "ab.jpg"}) {
    EXPECT_TRUE(ZQROSTER::IsPictureName(name)) << name;
  }
  for (const char* name : {"ab.png", "ab.jfif", "jpg", ""})
    EXPECT_FALSE(ZQROSTER::IsPictureName(name)) << name;
}

TEST_F(RosterPicturesTest, ALogoOfFiftyBytesIsShownAndOneOfFortyNineIsNot) {
  File("logos/big.jpg", 50);
  File("logos/small.jpg", 49);
  Team().LogoFile = "big.jpg";
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Logo, path("logos/big.jpg"));
  Team().LogoFile = "small.jpg";
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Logo, "");
  Team().LogoFile = "none.jpg";
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Logo, "");
}

TEST_F(RosterPicturesTest, NamesOfFiveCharactersOrOtherExtensionsAreNotShown) {
  File("arenas/a.jpg", 100);
  File("arenas/ab.jpg", 100);
  File("arenas/ab.png", 100);
  Team().ArenaPicture = "a.jpg";
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Arena, "");
  Team().ArenaPicture = "AB.JPG";  // matched without regard to case
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Arena, path("arenas/ab.jpg"));
  Team().ArenaPicture = "ab.png";
  EXPECT_EQ(ZQROSTER::FindTeamPictures(p, kPictureTeam).Arena, "");
}

TEST_F(RosterPicturesTest, UniformsCoachAndLeagueLogo) {
  File("uniforms/road.gif", 10);
  File("photos/coach.jpg", 10);
  File("logos/league.png", 10);
  GamePlanRecord& plan = p.teamSlots.GamePlans[kPictureTeam];
  plan.UniformPictures[1] = "road.gif";
  plan.UniformPictures[2] = "home.gif";  // missing
  plan.CoachPicture = "coach.jpg";
  p.league.LeagueRules.LeagueLogo = "league.png";  // any extension
  const auto pics = ZQROSTER::FindTeamPictures(p, kPictureTeam);
  EXPECT_EQ(pics.RoadUniform, path("uniforms/road.gif"));
  EXPECT_EQ(pics.HomeUniform, "");
  EXPECT_EQ(pics.Coach, path("photos/coach.jpg"));
  EXPECT_EQ(pics.LeagueLogo, path("logos/league.png"));
}

// A name read from a record stays in its folder.
TEST_F(RosterPicturesTest, ANameThatLeavesItsFolderIsNotShown) {
  File("logos/inside.jpg", 100);
  Team().ArenaPicture = "../logos/inside.jpg";
  p.league.LeagueRules.LeagueLogo = "../logos/inside.jpg";
  const auto pics = ZQROSTER::FindTeamPictures(p, kPictureTeam);
  EXPECT_EQ(pics.Arena, "");
  EXPECT_EQ(pics.LeagueLogo, "");
}

TEST(RosterPicturePlaces, ARowRightOfTheTeamLabel) {
  ZQROSTER::TeamPictures pics;
  const ZQROSTER::PictureBox logo{100, 50, 900, 900, false};
  auto l = ZQROSTER::PlaceTeamPictures(pics, logo, 3000, 5000, 4800, 4900);
  EXPECT_EQ(l.TeamLabel.Left, 100);  // in the logo's place
  EXPECT_EQ(l.Coach.Left, 100 + 3000 + 100);
  EXPECT_EQ(l.Coach.Width, 599);
  EXPECT_EQ(l.LeagueLogo.Left, 4800 - 1350);
  EXPECT_EQ(l.LeagueLogo.Width, 900);
  pics.Logo = "logo";
  pics.RoadUniform = "road";
  pics.HomeUniform = "home";
  pics.Coach = "coach";
  l = ZQROSTER::PlaceTeamPictures(pics, logo, 3000, 5000, 4800, 4900);
  EXPECT_EQ(l.TeamLabel.Left, 1100);
  const int start = 1100 + 3000 + 100;
  EXPECT_EQ(l.HomeUniform.Left, start + 699);
  EXPECT_EQ(l.Coach.Left, start + 2 * 699);
  EXPECT_EQ(l.Arena.Left, start + 3 * 699 + 1000);
  EXPECT_EQ(l.Arena.Width, 1800);
}

}  // namespace
