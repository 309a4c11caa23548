#include "league/autoplay/leaders_photos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/record_file.h"
#include "league/autoplay/day_display_league.h"
#include "storage/records/player_record.h"

namespace {

using ZQAUTOPLAY::AcceptablePhotoName;
using ZQAUTOPLAY::DisplayLeaderPhotos;

TEST(LeaderPhotoName, OnlyPictureNamesStartingWithALetterOrDigitAndWithoutASlashAreUsed) {
  struct Case {
    const char* name;
    bool acceptable;
  };
  for (const Case& c :
       {Case{"abc.jpg", true}, Case{"Smith.JPEG", true}, Case{"ab.jpe", true}, Case{"x1.wmf", true},
        Case{"A.GIF", false}, Case{"Ab.GIF", true}, Case{"pic.png", false}, Case{" abc.jpg", false},
        Case{"0abc.jpg", false}, Case{"_abc.jpg", false}, Case{"9abc.jpg", true}, Case{"dir/abc.jpg", false},
        Case{"dir\\abc.jpg", true}, Case{"", false}}) {
    FixedText<25> stored;
    stored = c.name;
    EXPECT_EQ(AcceptablePhotoName(stored), c.acceptable) << c.name;
  }
}

TEST(LeaderPhotoName, ASubfolderNameStaysInsideThePhotoFolder) {
  const struct {
    const char* name;
    const char* path;
  } cases[] = {
      {"smith.jpg", "/p/Photos/smith.jpg"},
      {"Pros\\smith.jpg", "/p/Photos/Pros/smith.jpg"},
      {"Pros\\1990\\smith.jpg", "/p/Photos/Pros/1990/smith.jpg"},
      // A name that would leave the folder names no photo (the player load gives it the default).
      {"a\\..\\..\\..\\etc\\x.jpg", ""},
      {"C:\\x.jpg", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ZQAUTOPLAY::PhotoPath("/p/Photos", c.name), c.path) << c.name;
}

TEST(LeaderPhotoName, TheDefaultNameIsLastUnderscoreFirstAsTheFieldKeepsIt) {
  EXPECT_EQ(ZQAUTOPLAY::DefaultPhotoName("Al", "Bo"), "Bo_Al.jpg");
  EXPECT_EQ(ZQAUTOPLAY::DefaultPhotoName("Bartholomewsons", "Fitzgeraldsonss"), "Fitzgeraldsonss_Bartholom");
}

class LeaderPhotosTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  LeaderPhotosTest() {
    p.league.AllPlayers.resize(100);
    PlayerRecord& r = p.league.AllPlayers[10];
    r.FirstName = "Sam";
    r.LastName = "Scorer";
    r.PrimaryPosition = 2;
    leaders.Lists.LeaderPlayerId(1, 1) = 10;
    leaders.Grids[1].Cells[1][2] = "21.0";
  }
  void photo(const std::string& name, std::size_t bytes) {
    std::ofstream(root.file(name), std::ios::binary) << std::string(bytes, 'x');
    p.league.AllPlayers[10].PhotoFile = name;
  }
  ZQAUTOPLAY::LeadersView leaders;
};

TEST_F(LeaderPhotosTest, APhotoOfTwentyBytesOrMoreIsShownWithTheLeadersTooltip) {
  photo("smith.jpg", 20);
  const auto panels = DisplayLeaderPhotos(p, leaders);
  EXPECT_TRUE(panels[1].Shown);
  EXPECT_EQ(panels[1].PhotoPath, root.file("smith.jpg"));
  EXPECT_EQ(panels[1].GenericPosition, 2);  // in case the photo cannot be read
  EXPECT_EQ(panels[1].ToolTip, " Sam Scorer - 21.0 Points Per Game ");
  EXPECT_FALSE(panels[2].Shown);  // no leader
  EXPECT_FALSE(panels[2].ToolTip.has_value());
}

TEST_F(LeaderPhotosTest, APhotoInASubfolderOfThePhotoFolderIsFound) {
  std::filesystem::create_directories(root.file("Pros"));
  photo("Pros/Smith.jpg", 30);
  p.league.AllPlayers[10].PhotoFile = "pros\\smith.JPG";  // a subfolder, found whatever the case
  EXPECT_EQ(DisplayLeaderPhotos(p, leaders)[1].PhotoPath, root.file("Pros/Smith.jpg"));
}

TEST_F(LeaderPhotosTest, AShortOrMissingPhotoGivesTheGenericPictureOfThePosition) {
  photo("smith.jpg", 19);
  auto panels = DisplayLeaderPhotos(p, leaders);
  EXPECT_TRUE(panels[1].Shown);
  EXPECT_EQ(panels[1].PhotoPath, "");
  EXPECT_EQ(panels[1].GenericPosition, 2);
  p.league.AllPlayers[10].PrimaryPosition = 0;
  panels = DisplayLeaderPhotos(p, leaders);
  EXPECT_FALSE(panels[1].Shown);
}

TEST_F(LeaderPhotosTest, AnUnusablePhotoNameIsReplacedInMemoryByTheDefaultName) {
  p.league.AllPlayers[10].PhotoFile = "../../etc/x.jpg";
  const auto panels = DisplayLeaderPhotos(p, leaders);
  EXPECT_EQ(panels[1].GenericPosition, 2);
  EXPECT_EQ(p.league.AllPlayers[10].PhotoFile.trimmed(), "Scorer_Sam.jpg");
  // The next display tries the default name.
  photo("Scorer_Sam.jpg", 30);
  EXPECT_EQ(DisplayLeaderPhotos(p, leaders)[1].PhotoPath, root.file("Scorer_Sam.jpg"));
}

TEST_F(LeaderPhotosTest, HiddenResultsPutTheGridsAsterisksInTheTooltip) {
  leaders.Grids[1].Cells[1][2] = std::string(19, '*');
  EXPECT_EQ(DisplayLeaderPhotos(p, leaders)[1].ToolTip,
            " Sam Scorer - " + std::string(19, '*') + " Points Per Game ");
}

}  // namespace
