#include "league/roster/roster_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/scripted_prompts.h"
#include "engine/coach/general_manager.h"
#include "program/program.h"
#include "storage/records/setup_record.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kWindowTeam = 7;

class RosterWindowTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    std::filesystem::create_directories(path("program"));
    std::filesystem::create_directories(path("league"));
    p.folders.ProgramFolder = path("program");
    p.folders.LeagueFolder = path("league");
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    p.league.LeagueRules.RosterLimit = 12;
    p.league.Teams[kWindowTeam].InUse = 1;
    p.league.Teams[kWindowTeam].City = "Springfield";
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kWindowTeam;
    p.teamSlots.CurrentTeam = kWindowTeam;
    SetActive(13);
    LeagueGame();
  }
  void SetActive(int n) {
    for (int place = 1; place <= 30; ++place) {
      p.teamSlots.Player(TeamSlot{1}, place).TeamNumber = place <= n ? kWindowTeam : 0;
      p.teamSlots.Player(TeamSlot{1}, place).PlayerId =
          static_cast<std::int16_t>(place <= n ? 100 + place : 0);
    }
    ZqGeneralManager::CountRosterAndPayroll(p);
  }
  void LeagueGame() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
  }
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(RosterWindowTest, TheRosterLimitQuestionDuringALeagueGameOnly) {
  EXPECT_EQ(ZQROSTER::RosterLimitQuestion(p, TeamSlot{1}),
            "Springfield is 1 Over The Roster Limit. Continue?");
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_EQ(ZQROSTER::RosterLimitQuestion(p, TeamSlot{1}), "");
  LeagueGame();
  p.session.flags.GameInProgress = false;
  EXPECT_EQ(ZQROSTER::RosterLimitQuestion(p, TeamSlot{1}), "");
  LeagueGame();
  p.league.LeagueRules.RosterLimit = 0;
  EXPECT_EQ(ZQROSTER::RosterLimitQuestion(p, TeamSlot{1}), "");
  p.league.LeagueRules.RosterLimit = 12;
  SetActive(12);
  EXPECT_EQ(ZQROSTER::RosterLimitQuestion(p, TeamSlot{1}), "");
}

TEST_F(RosterWindowTest, AnsweringNoKeepsTheWindowOpenAndSavesNothing) {
  p.settings.QXsetup.RosterTab = 2;
  prompts->yesNo.push_back(false);
  EXPECT_FALSE(ZQROSTER::OkCommand_Click(p, TeamSlot{1}, kWindowTeam, 5));
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].title, "Continue?");
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 2);
  EXPECT_TRUE(std::filesystem::is_empty(path("program")));
}

TEST_F(RosterWindowTest, ExitDuringAGameStoresTheTabAndWritesNoTeam) {
  prompts->yesNo.push_back(true);
  p.teamSlots.SlotTeam[TeamSlot{1}] = 0;
  EXPECT_TRUE(ZQROSTER::OkCommand_Click(p, TeamSlot{1}, kWindowTeam, 5));
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 5);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], kWindowTeam);
  EXPECT_FALSE(std::filesystem::is_empty(path("program")));
  EXPECT_TRUE(std::filesystem::is_empty(path("league")));
}

TEST_F(RosterWindowTest, ExitWithNoGameSavesTheTeam) {
  p.session.flags.GameInProgress = false;
  EXPECT_TRUE(ZQROSTER::OkCommand_Click(p, TeamSlot{1}, kWindowTeam, 3));
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_EQ(I16(bytes("league/ZQTEAMS"), (kWindowTeam - 1) * kTeamRecordLength), 1);
}

// A team save that fails says so, keeps the window open and writes nothing.
TEST_F(RosterWindowTest, AFailedTeamSaveIsReportedAndKeepsTheWindowOpen) {
  p.session.flags.GameInProgress = false;
  p.folders.LeagueFolder = path("no-such-league");
  EXPECT_FALSE(ZQROSTER::OkCommand_Click(p, TeamSlot{1}, kWindowTeam, 3));
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_EQ(prompts->Messages()[0].rfind("The team could not be saved", 0), 0u) << prompts->Messages()[0];
  EXPECT_FALSE(std::filesystem::exists(path("no-such-league")));
  ZQROSTER::Form_QueryUnload(p, TeamSlot{1}, kWindowTeam);
  EXPECT_EQ(prompts->Messages().size(), 2u);
}

TEST_F(RosterWindowTest, ChoosingATeamSavesTheShownOneAndLoadsTheChosen) {
  p.roster.TeamListTeams = {2, kWindowTeam};
  p.roster.SelectedPlayer = 4;
  EXPECT_FALSE(
      ZQROSTER::TeamList_Click(p, TeamSlot{1}, kWindowTeam, 0));  // a game in progress: nothing changes
  EXPECT_EQ(p.teamSlots.CurrentTeam, kWindowTeam);
  EXPECT_TRUE(std::filesystem::is_empty(path("league")));
  p.session.flags.GameInProgress = false;
  EXPECT_TRUE(ZQROSTER::TeamList_Click(p, TeamSlot{1}, kWindowTeam, 0));
  EXPECT_EQ(I16(bytes("league/ZQTEAMS"), (kWindowTeam - 1) * kTeamRecordLength), 1);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 2);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, 0);  // team 2 has no players on file
  EXPECT_EQ(p.roster.SelectedPlayer, 0);
  EXPECT_FALSE(ZQROSTER::TeamList_Click(p, TeamSlot{1}, kWindowTeam, 5));
}

TEST_F(RosterWindowTest, AFailedSaveKeepsTheTeamShown) {
  p.session.flags.GameInProgress = false;
  p.folders.LeagueFolder = path("no-such-league");
  p.roster.TeamListTeams = {2};
  EXPECT_FALSE(ZQROSTER::TeamList_Click(p, TeamSlot{1}, kWindowTeam, 0));
  EXPECT_EQ(p.teamSlots.CurrentTeam, kWindowTeam);
  EXPECT_EQ(prompts->Messages().size(), 1u);
}

TEST_F(RosterWindowTest, ARowClickSelectsItsPlayerAndATabClickIsStored) {
  p.roster.RosterRowCount = 2;
  p.roster.RosterOrder[1] = 9;
  p.roster.RosterOrder[2] = 4;
  p.roster.RosterOrder[3] = 7;  // left from an earlier, longer list
  ZQROSTER::RosterGrid_Click(p, 1);
  EXPECT_EQ(p.roster.SelectedPlayer, 4);
  ZQROSTER::RosterGrid_Click(p, 2);
  EXPECT_EQ(p.roster.SelectedPlayer, 0);
  ZQROSTER::SSTab1_MouseUp(p, 8);
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 8);
  EXPECT_EQ(bytes("program/" + std::string(kSetupFileName)).at(offsetof(SetupRecord, RosterTab)), 8);
}

// The activation clears the game's injury marks outside a game only, and opens the stored tab (the
// first one, stored, when it is past the last).
TEST_F(RosterWindowTest, TheActivationKeepsInjuriesOfAGameAndOpensTheStoredTab) {
  p.session.possession.InjuredInGame[Side::Visitor][3] = 1;
  p.settings.QXsetup.RosterTab = 12;
  EXPECT_EQ(ZQROSTER::Form_Activate(p), 12);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][3], 1);
  p.session.flags.GameInProgress = false;
  p.settings.QXsetup.RosterTab = 13;
  EXPECT_EQ(ZQROSTER::Form_Activate(p), 0);
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 0);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][3], 0);
}

// The check boxes and the encyclopedia list store their choice in the settings file.
TEST_F(RosterWindowTest, TheChecksAndTheEncyclopediaChoiceAreSaved) {
  const std::string setup = "program/" + std::string(kSetupFileName);
  ZQROSTER::DisplayCheck_Click(p, true);
  ZQROSTER::PhotosCheck_Click(p, true);
  ZQROSTER::EncyclopediaList_Click(p, 3);
  EXPECT_EQ(bytes(setup).at(offsetof(SetupRecord, RosterDisplayOption)), 1);
  EXPECT_EQ(bytes(setup).at(offsetof(SetupRecord, RosterPhotos)), 1);
  EXPECT_EQ(bytes(setup).at(offsetof(SetupRecord, CurrentEncyclopedia)), 4);
  EXPECT_EQ(ZQROSTER::EncyclopediaListIndex(p), 3);
  ZQROSTER::DisplayCheck_Click(p, false);
  ZQROSTER::EncyclopediaList_Click(p, -1);  // no entry chosen: nothing changes
  EXPECT_EQ(bytes(setup).at(offsetof(SetupRecord, RosterDisplayOption)), 0);
  EXPECT_EQ(bytes(setup).at(offsetof(SetupRecord, CurrentEncyclopedia)), 4);
}

TEST_F(RosterWindowTest, DefaultRatingsGiveTheShownTeamBackAfterTheGenerator) {
  int shown = 0;
  ZQROSTER::DEFAULTRATINGS_Click(p, {TeamSlot{1}, kWindowTeam}, [&] {
    ++shown;
    p.teamSlots.CurrentTeam = 300;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(p.teamSlots.CurrentTeam, kWindowTeam);
}

}  // namespace
