#include "league/roster/roster_photo_bar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/roster/roster_header.h"
#include "league/roster/roster_views.h"
#include "program/program.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kBarTeam = 8;

class RosterPhotoBarTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    std::filesystem::create_directories(path("photos"));
    p.folders.PhotoFolder = path("photos") + "/";
    p.folders.LeagueFolder = path("");
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.league.Teams[kBarTeam].InUse = 1;
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kBarTeam;
    p.teamSlots.CurrentTeam = kBarTeam;
    p.settings.QXsetup.RosterDisplayOption = 1;
    p.roster.PhotoBarSlots = 20;
  }
  PlayerRecord& Add(int place, const std::string& last) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.TeamNumber = kBarTeam;
    pl.LastName = last;
    pl.PrimaryPosition = 2;
    return pl;
  }
  std::vector<ZQROSTER::PhotoSlot> Bar() {
    ZQROSTER::ListRosterCandidates(p, TeamSlot{1}, kBarTeam);
    ZQROSTER::RosterGridModel grid;
    ZQROSTER::FillRosterGrid(p, TeamSlot{1}, kBarTeam, grid, 3, ZQROSTER::ViewForCaption("Ratings"), 14500,
                             false);
    return ZQROSTER::DisplayRosterPhotoBar(p, TeamSlot{1}, kBarTeam, grid);
  }
  Program p;
};

TEST_F(RosterPhotoBarTest, CaptionsPhotosAndGenericPictures) {
  PlayerRecord& a = Add(1, "Abdul-Jabbarson");  // 15 letters
  a.SecondaryPosition = 3;
  a.SpotPosition = 5;
  a.PhotoFile = "able.jpeg";
  prefill("photos/able.jpeg", 10);
  a.Stats[kRealSet].Games = 2;
  a.Stats[kRealSet].FieldGoalsMade = 5;
  a.Stats[kRealSet].ThreesMade = 2;
  a.Stats[kRealSet].FreeThrowsMade = 3;
  PlayerRecord& b = Add(2, "Baker");
  b.PhotoFile = "baker.wmf";  // not a photo name here: the generic picture
  prefill("photos/baker.wmf", 10);
  Add(3, "Cole").PrimaryPosition = 0;
  const auto slots = Bar();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].Caption, "Abdul-Jabbarson\nSG SF C\n7.5");
  EXPECT_TRUE(slots[0].NarrowFont);
  EXPECT_EQ(slots[0].PhotoFile, path("photos/able.jpeg"));
  EXPECT_EQ(slots[1].Caption, "Baker\nSG\n");
  EXPECT_FALSE(slots[1].NarrowFont);
  EXPECT_EQ(slots[1].PhotoFile, "");
  EXPECT_EQ(slots[1].GenericPosition, 2);
  EXPECT_EQ(slots[2].GenericPosition, 0);
  EXPECT_EQ(p.roster.PhotoBarCount, 3);
  // Once the team has played, the replay line: none yet.
  p.league.Teams[kBarTeam].Wins = 1;
  EXPECT_EQ(Bar()[0].Caption, "Abdul-Jabbarson\nSG SF C\n");
  // The photo folder is used as set: no rules file is read or written.
  EXPECT_TRUE(std::filesystem::is_empty(path("")) || !std::filesystem::exists(path(kRulesFileName)));
}

// A photo name may name a file in a subfolder of the photo folder, never one outside it.
TEST_F(RosterPhotoBarTest, APhotoInASubfolderIsShownAndNoneOutsideTheFolder) {
  std::filesystem::create_directories(path("photos/1998"));
  prefill("photos/1998/able.jpg", 10);
  prefill("outside.jpg", 10);
  Add(1, "Able").PhotoFile = "1998\\able.jpg";
  Add(2, "Baker").PhotoFile = "..\\outside.jpg";
  const auto slots = Bar();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].PhotoFile, path("photos/1998/able.jpg"));
  EXPECT_EQ(slots[1].PhotoFile, "");
  EXPECT_EQ(slots[1].GenericPosition, 2);
}

TEST_F(RosterPhotoBarTest, AtMostThePlacesAndNoneWithoutAPlayerRow) {
  for (int place = 1; place <= 5; ++place) Add(place, "P" + std::to_string(place));
  p.roster.PhotoBarSlots = 3;
  EXPECT_EQ(Bar().size(), 3u);
  p.roster.PhotoBarSlots = 0;
  EXPECT_EQ(Bar().size(), 1u);
  for (int place = 1; place <= 5; ++place) p.teamSlots.PlayerInactive[TeamSlot{1}][place] = 1;
  p.settings.QXsetup.RosterDisplayOption = 0;
  EXPECT_TRUE(Bar().empty());
  EXPECT_EQ(p.roster.PhotoBarCount, 0);
}

}  // namespace
