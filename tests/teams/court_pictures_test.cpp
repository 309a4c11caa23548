#include "teams/court_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "support/temp_folder.h"
#include "teams/team_load_fixups.h"
#include "teams/team_loader.h"

namespace {

using namespace ZQLOADTEAM;

constexpr int kTeam = 7;

TeamRecord MakeTeam(const std::string& city, int year, const std::string& type) {
  TeamRecord t{};
  t.City = city;
  t.SeasonYear = static_cast<std::int16_t>(year);
  t.TeamType = type;
  return t;
}

struct NameCase {
  std::string city;
  int year;
  std::string type;
  std::string expected;
};

TEST(CourtPictureNames, HalfCourtByNameYearAndType) {
  const std::vector<NameCase> cases = {
      {"Milwaukee", 1960, "P", "VLT-COURT-Milwaukee6.jpg"},
      {"Milwaukee", 2007, "P", "VLT-COURT-Milwaukee6.jpg"},
      {"Milwaukee", 1954, "P", "VLT-COURT-Milwaukee1.jpg"},
      {"Milwaukee", 1955, "P", "VLT-COURT-Milwaukee6.jpg"},
      {"Baltimore", 1973, "P", "VLT-COURT-Baltimore.jpg"},
      {"Baltimore", 1975, "P", "VLT-COURT-Baltimore4.jpg"},
      {"Baltimore", 1976, "P", "VLT-COURT-Baltimore.jpg"},
      {"St Louis", 1974, "P", "VLT-COURT-St Louis3.jpg"},
      {"St. Louis", 1975, "P", "VLT-COURT-St. Louis2.jpg"},
      {"ANAHEIM", 1990, "P", "VLT-COURT-ANAHEIM1.jpg"},
      {"Anaheim", 1990, "P", "VLT-COURT-Anaheim.jpg"},  // keys match case and all
      {"Charlotte", 2003, "P", "VLT-COURT-Charlotte.jpg"},
      {"Charlotte", 2004, "P", "VLT-COURT-CharlotteB1.jpg"},
      {"Washington", 1969, "P", "VLT-COURT-Washington6.jpg"},
      {"Washington", 1970, "P", "VLT-COURT-Washington1.jpg"},
      {"Los Angeles (L)", 1985, "P", "VLT-COURT-Los AngelesL3.jpg"},
      {"Los Angeles C", 2001, "P", "VLT-COURT-Los AngelesC2.jpg"},
      {"Los Angeles", 1970, "A", "VLT-COURT-Los AngelesL2S1.jpg"},
      {"New York", 1970, "A", "VLT-COURT-New YorkK2N2.jpg"},
      {"New York K", 1970, "P", "VLT-COURT-New York KK2.jpg"},
      {"New York (N)", 1970, "P", "VLT-COURT-New York (N)N1.jpg"},
      {"Fort Wayne", 1950, "P", "VLT-COURT-Ft. Wayne1.jpg"},
      {"NO/Oklahoma City", 2006, "P", "VLT-COURT-New Orleans1.jpg"},
      {"Boston", 1990, "C", "VLT-COURT-COL-Boston.jpg"},
      {"Los Angeles", 1970, "C", "VLT-COURT-COL-Los Angeles.jpg"},
      {"", 1990, "C", "VLT-COURT-COL-.jpg"},
      {"  Boston ", 2001, "O", "VLT-COURT-Boston4.jpg"},
      {"Duke", 2001, "P", "VLT-COURT-Duke.jpg"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(HalfCourtImageName(MakeTeam(c.city, c.year, c.type)), c.expected) << c.city << " " << c.year;
  }
}

TEST(CourtPictureNames, FullCourtByNameAndYear) {
  const std::string q = "\u201D";
  const std::vector<NameCase> cases = {
      {"Boston", 1990, "C", "VLT-COURT-H-Boston.jpg"},  // no college branch
      {"Boston", 1978, "P", "VLT-COURT-H-Boston2.jpg"},
      {"Milwaukee", 1960, "P", "VLT-COURT-H-Milwaukee" + q + ".jpg"},
      {"Milwaukee", 2015, "P", "VLT-COURT-H-Milwaukee" + q + ".jpg"},
      {"Milwaukee", 2014, "P", "VLT-COURT-H-Milwaukee2.jpg"},
      {"St Louis", 1970, "P", "VLT-COURT-H-St Louis" + q + ".jpg"},
      {"Los Angeles(L)", 1970, "P", "VLT-COURT-H-Los Angeles L2.jpg"},
      {"Los Angeles C", 2015, "P", "VLT-COURT-H-Los Angeles C.jpg"},
      {"New York (K)", 1970, "P", "VLT-COURT-H-New York (K)2.jpg"},
      {"New York N", 1976, "P", "VLT-COURT-H-New York NN.jpg"},
      {"Denver", 1973, "P", "VLT-COURT-H-Denver.jpg"},
      {"Denver", 1974, "P", "VLT-COURT-H-Denver4.jpg"},
      {"Ft. Wayne", 1955, "P", "VLT-COURT-H-Fort Wayne.jpg"},
      {"NO/Oklahoma City", 2006, "P", "VLT-COURT-H-New Orleans2.jpg"},
      {" Oakland  ", 1970, "P", "VLT-COURT-H-Oakland1.jpg"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(FullCourtImageName(MakeTeam(c.city, c.year, c.type)), c.expected) << c.city << " " << c.year;
  }
}

class CourtPicturesTest : public ::testing::Test {
 protected:
  CourtPicturesTest() {
    p.folders.CourtsFolder = base::JoinPath(root.path(), "Courts/");
    std::filesystem::create_directories(p.folders.CourtsFolder);
    team() = MakeTeam(" Boston  ", 1990, "P");
    team().HalfCourtPicture = "old half";
    team().FullCourtPicture = "old full";
  }
  TeamRecord& team() { return p.league.Teams[kTeam]; }
  void writePicture(const std::string& name, std::size_t bytes) {
    std::ofstream out(base::JoinPath(p.folders.CourtsFolder, name), std::ios::binary);
    out << std::string(bytes, 'x');
  }

  testsupport::TempFolder root;
  Program p;
};

TEST_F(CourtPicturesTest, HalfCourtNeedsAPictureOfAtLeast100Bytes) {
  AssignHalfCourtImage(p, kTeam);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), kDefaultCourtPicture);

  writePicture("VLT-COURT-Boston3.jpg", 99);
  AssignHalfCourtImage(p, kTeam);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), kDefaultCourtPicture);

  writePicture("VLT-COURT-Boston3.jpg", 100);
  AssignHalfCourtImage(p, kTeam);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "VLT-COURT-Boston3.jpg");
  EXPECT_EQ(team().City.str(), " Boston             ");  // the stored name is not changed
}

TEST_F(CourtPicturesTest, FastModeStoresTheBuiltNameWithoutTheDisk) {
  AssignHalfCourtImage(p, kTeam, true);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "VLT-COURT-Boston3.jpg");
  EXPECT_TRUE(std::filesystem::is_empty(p.folders.CourtsFolder));
}

TEST_F(CourtPicturesTest, MissingPictureTestLeavesNoFileBehind) {
  std::filesystem::create_directory(base::JoinPath(p.folders.CourtsFolder, "VLT-COURT-Boston3.jpg"));
  AssignHalfCourtImage(p, kTeam);  // a folder of that name counts as missing
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), kDefaultCourtPicture);
  AssignFullCourtImage(p, kTeam);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folders.CourtsFolder),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(CourtPicturesTest, FullCourtKeepsTheBuiltNameWhenThePictureIsMissing) {
  AssignFullCourtImage(p, kTeam);
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "VLT-COURT-H-Boston.jpg");
}

TEST_F(CourtPicturesTest, FullCourtLeavesTypeATeamsAlone) {
  team().TeamType = "A";
  AssignFullCourtImage(p, kTeam);
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "old full");
}

TEST_F(CourtPicturesTest, RightDoubleQuoteIsStoredAsOneByte) {
  team() = MakeTeam("St. Louis", 1990, "P");
  AssignFullCourtImage(p, kTeam);
  EXPECT_EQ(team().FullCourtPicture.bytes[20], '\x94');  // Windows-1252 of U+201D
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "VLT-COURT-H-St Louis\u201D.jpg");
}

// A team name holding a separator gives its names as built; the file test alone does not look outside
// the courts folder, so the half court then counts as missing (a picture there is not taken).
TEST_F(CourtPicturesTest, NamesBuiltFromATeamNameWithASeparatorAreStoredAsBuilt) {
  std::filesystem::create_directories(base::JoinPath(p.folders.CourtsFolder, "VLT-COURT-A"));
  writePicture("VLT-COURT-A/B.jpg", 200);
  for (const std::string city : {"A/B", "a\\b", "C:x"}) {
    team() = MakeTeam(city, 1990, "P");
    AssignHalfCourtImage(p, kTeam, true);
    EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "VLT-COURT-" + city + ".jpg") << city;
    AssignFullCourtImage(p, kTeam);
    EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "VLT-COURT-H-" + city + ".jpg") << city;
    AssignHalfCourtImage(p, kTeam);
    EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), kDefaultCourtPicture) << city;
  }
}

TEST_F(CourtPicturesTest, TheLoaderAssignsTheFullCourtOnceAndKeepsAChosenHalfCourt) {
  team().FullCourtMarker = 0;
  team().HalfCourtMarker = 11;  // picked in the team editor
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().FullCourtMarker, 111);
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "VLT-COURT-H-Boston.jpg");
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "old half");

  team().FullCourtPicture = "Mine.jpg";
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "Mine.jpg");
}

TEST_F(CourtPicturesTest, TeamNumberOutsideTheTableChangesNothing) {
  AssignHalfCourtImage(p, 1000);
  AssignFullCourtImage(p, 1000);
  AssignHalfCourtImage(p, -1);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "old half");
}

// In fast mode the built names are stored as they are, for the team given.
TEST_F(CourtPicturesTest, FastModeStoresTheBuiltNamesOfTheTeamGiven) {
  p.session.game.FastMode = 1;
  AssignHalfCourtImage(p, kTeam);
  AssignFullCourtImage(p, kTeam);
  EXPECT_EQ(team().HalfCourtPicture.rtrimmed(), "VLT-COURT-Boston3.jpg");
  EXPECT_EQ(team().FullCourtPicture.rtrimmed(), "VLT-COURT-H-Boston.jpg");
}

}  // namespace
