#include "dashboard/images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/paths.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

class ImagesTest : public ::testing::Test {
 protected:
  ImagesTest() {
    p.folders.LogoFolder = base::JoinPath(folder.path(), "TeamLogos") + "/";
    std::filesystem::create_directories(p.folders.LogoFolder + "Sub");
    std::filesystem::create_directories(p.folders.LogoFolder + "Folder.jpg");
    for (const char* name : {"Lions.jpg", "crest.GIF", "old.Jpeg", "notes.txt", "Sub/inner.jpg"})
      std::ofstream(p.folders.LogoFolder + name) << "picture bytes";
    std::ofstream(folder.path() + "/outside.jpg") << "picture bytes";
    std::ofstream(p.folders.LogoFolder + "huge.bmp") << "x";
    std::filesystem::resize_file(p.folders.LogoFolder + "huge.bmp", kLargestLogoBytes + 1);
    std::ofstream(p.folders.LogoFolder + "limit.bmp") << "x";
    std::filesystem::resize_file(p.folders.LogoFolder + "limit.bmp", kLargestLogoBytes);
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(ImagesTest, ALogoIsOnePictureFileOfTheLogoFolder) {
  struct Case {
    const char* field;
    const char* found;  // the file's name in the folder, "" for none
  };
  const Case cases[] = {
      {"Lions.jpg      ", "Lions.jpg"},  // trailing blanks dropped
      {"LIONS.JPG", "Lions.jpg"},        // found without regard to case
      {"crest.gif", "crest.GIF"},
      {"old.jpeg", "old.Jpeg"},
      {"limit.bmp", "limit.bmp"},
      {" Lions.jpg", ""},  // a leading blank is part of the name
      {"", ""},
      {"                    ", ""},
      {"notes.txt", "notes.txt"},  // the name's ending is not looked at
      {"Missing.jpg", ""},
      {"Sub/inner.jpg", ""},  // not one name of the folder
      {"Sub\\inner.jpg", ""},
      {"../outside.jpg", ""},
      {"Folder.jpg", ""},  // a folder
      {"huge.bmp", ""},    // too large to decode
  };
  for (const Case& c : cases) {
    const std::string expected = *c.found ? p.folders.LogoFolder + c.found : "";
    EXPECT_EQ(LogoPath(p, c.field), expected) << "'" << c.field << "'";
  }
}

TEST_F(ImagesTest, TheLeagueAndTeamLogosComeFromTheirRecords) {
  p.league.LeagueRules.LeagueLogo.set("LeagueLogo.jpg");
  EXPECT_EQ(LeagueLogoPath(p), "");
  std::ofstream(p.folders.LogoFolder + "LeagueLogo.jpg") << "picture bytes";
  EXPECT_EQ(LeagueLogoPath(p), p.folders.LogoFolder + "LeagueLogo.jpg");

  p.league.Teams[7].LogoFile.set("crest.gif");
  EXPECT_EQ(TeamLogoPath(p, 7), p.folders.LogoFolder + "crest.GIF");
  p.league.Teams[7].LogoFile.set("");
  EXPECT_EQ(TeamLogoPath(p, 7), "") << "a blank logo field";
  EXPECT_EQ(TeamLogoPath(p, 0), "");
  EXPECT_EQ(TeamLogoPath(p, 100000), "");
}

TEST_F(ImagesTest, LogosArePlacedBySquareRules) {
  const ImagePlace league = LeagueLogoPlace({3000, 100, 2000, 615});
  EXPECT_EQ(league.Width, 615);
  EXPECT_EQ(league.Height, 615);
  EXPECT_EQ(league.Left, 3000 - 738);
  EXPECT_EQ(league.Top, 100);

  const ImagePlace team = TeamLogoPlace(5250, 8000);
  EXPECT_EQ(team.Width, 630);
  EXPECT_EQ(team.Height, 630);
  EXPECT_EQ(team.Left, 5250 - 630 - 40);
  EXPECT_EQ(team.Top, 8000 - 630 - 150);
}

}  // namespace
