#include "league/roster/roster_photo_bar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/roster/roster_header.h"
#include "league/roster/roster_views.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kBarTeam = 8;

class RosterPhotoBarTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    std::filesystem::create_directories(path("PlayerPhotos"));
    std::filesystem::create_directories(path("league"));
    // The league's photo folder is the data root's: the bar's rules re-read sets it.
    p.folders.DataRoot = path("");
    p.folders.PhotoFolder = path("elsewhere") + "/";
    p.folders.LeagueFolder = path("league");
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
  prefill("PlayerPhotos/able.jpeg", 10);
  a.Stats[kRealSet].Games = 2;
  a.Stats[kRealSet].FieldGoalsMade = 5;
  a.Stats[kRealSet].ThreesMade = 2;
  a.Stats[kRealSet].FreeThrowsMade = 3;
  PlayerRecord& b = Add(2, "Baker");
  b.PhotoFile = "baker.wmf";  // not a photo name here: the generic picture
  prefill("PlayerPhotos/baker.wmf", 10);
  Add(3, "Cole").PrimaryPosition = 0;
  const auto slots = Bar();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].Caption, "Abdul-Jabbarson\nSG SF C\n7.5");
  EXPECT_TRUE(slots[0].NarrowFont);
  EXPECT_EQ(slots[0].PhotoFile, path("PlayerPhotos/able.jpeg"));
  EXPECT_EQ(slots[1].Caption, "Baker\nSG\n");
  EXPECT_FALSE(slots[1].NarrowFont);
  EXPECT_EQ(slots[1].PhotoFile, "");
  EXPECT_EQ(slots[1].GenericPosition, 2);
  EXPECT_EQ(slots[2].GenericPosition, 0);
  EXPECT_EQ(p.roster.PhotoBarCount, 3);
  // Once the team has played, the replay line: none yet.
  p.league.Teams[kBarTeam].Wins = 1;
  EXPECT_EQ(Bar()[0].Caption, "Abdul-Jabbarson\nSG SF C\n");
  // The first slot read the league's rules again: its photo folder, and the rules saved.
  EXPECT_EQ(p.folders.PhotoFolder, path("PlayerPhotos") + "/");
  EXPECT_FALSE(bytes("league/ZQRULES").empty());
}

// The rules re-read leaves team 1 as it is in memory: a roster change not yet saved stays.
TEST_F(RosterPhotoBarTest, TheRulesReadAgainKeepTeamOnesUnsavedRoster) {
  TeamRecord stored{};
  stored.InUse = 1;
  stored.Roster[1] = 101;
  Bytes file(kTeamRecordLength, 0);
  std::memcpy(file.data(), &stored, sizeof stored);
  put("league/ZQTEAMS", file);
  p.league.Teams[1] = stored;
  p.league.Teams[1].Roster[1] = 0;  // released, the team not saved yet
  Add(1, "Able");
  ASSERT_EQ(Bar().size(), 1u);
  EXPECT_EQ(p.folders.PhotoFolder, path("PlayerPhotos") + "/");
  EXPECT_EQ(p.league.Teams[1].Roster[1], 0);
}

// Rules that can be neither read nor saved, in the league or in the data root, leave the photo folder
// as it was and the bar drawn.
TEST_F(RosterPhotoBarTest, RulesThatCannotBeReadLeaveThePhotoFolder) {
  std::filesystem::create_directories(path("league/ZQRULES"));
  std::filesystem::create_directories(path("ZQRULES"));
  Add(1, "Able");
  std::vector<ZQROSTER::PhotoSlot> slots;
  EXPECT_NO_THROW(slots = Bar());
  EXPECT_EQ(slots.size(), 1u);
  EXPECT_EQ(p.folders.PhotoFolder, path("elsewhere") + "/");
}

// A photo name may name a file in a subfolder of the photo folder, never one outside it.
TEST_F(RosterPhotoBarTest, APhotoInASubfolderIsShownAndNoneOutsideTheFolder) {
  std::filesystem::create_directories(path("PlayerPhotos/1998"));
  prefill("PlayerPhotos/1998/able.jpg", 10);
  prefill("outside.jpg", 10);
  Add(1, "Able").PhotoFile = "1998\\able.jpg";
  Add(2, "Baker").PhotoFile = "..\\outside.jpg";
  const auto slots = Bar();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].PhotoFile, path("PlayerPhotos/1998/able.jpg"));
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
