#include "engine/coach/general_manager.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class GeneralManagerTest : public FixtureLeagueTest {
 protected:
  TeamSlots& ts = p.teamSlots;
  LineupState& l = p.session.lineups;
  void SetUp() override {
    p.rng.seed(99);
    ts.SlotIndex = TeamSlot{1};
    for (int pl = 1; pl <= 30; ++pl) ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] = 0;
  }
  int activeFlags() const {
    int n = 0;
    for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl)
      n += ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] == 0;
    return n;
  }
  void expectMarkersFollowFlags() {
    for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl) {
      const int marker = player(Side::Visitor, pl).Availability;
      if (ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] == 1) {
        EXPECT_EQ(marker, 99) << pl;
      } else {
        EXPECT_NE(marker, 99) << pl;
      }
    }
  }
};

TEST_F(GeneralManagerTest, TheCountHoldsEveryTeamPlayerAndThePayrollByTheSalaryDisplay) {
  ts.SlotIndex = TeamSlot{0};
  ts.PlayerInactive[TeamSlot{1}][3] = 1;
  player(Side::Visitor, 4).InjuryReturnMonth = 5;
  for (int pl = 1; pl <= 13; ++pl) {
    player(Side::Visitor, pl).Salary = 1000;
    player(Side::Visitor, pl).RealSalary = 2000;
  }
  player(Side::Visitor, 20).TeamNumber = 4;  // another team's player held in the slot
  p.league.LeagueRules.SalaryValue = 1;
  ZqGeneralManager::CountRosterAndPayroll(p);
  EXPECT_EQ(ts.SlotIndex.Number(), 1);
  EXPECT_EQ(l.RosterPlayerCount[TeamSlot{1}], 13);
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 11);
  EXPECT_EQ(l.TeamPayroll, 26000);
}

// The forms given a slot work on it alone: SlotIndex and CurrentTeam are neither read nor moved.
TEST_F(GeneralManagerTest, TheFormsGivenASlotLeaveSlotIndexAndCurrentTeamAlone) {
  p.league.LeagueRules.RosterLimit = 9;
  ts.GamePlans[1].ActivateAdditionalPlayers = 1;
  ts.SlotIndex = TeamSlot{2};
  ts.CurrentTeam = 7;
  for (const TeamSlot slot : {TeamSlot{0}, TeamSlot{1}}) {
    l.RosterPlayerCount[TeamSlot{1}] = 0;
    ZqGeneralManager::CountRosterAndPayroll(p, slot);
    EXPECT_EQ(l.RosterPlayerCount[TeamSlot{1}], 13) << slot.Number();
  }
  ZqGeneralManager::ChooseInactivePlayers(p, TeamSlot{1});
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 9);
  EXPECT_EQ(activeFlags(), 9);
  EXPECT_EQ(ts.SlotIndex.Number(), 2);
  EXPECT_EQ(ts.CurrentTeam, 7);
}

TEST_F(GeneralManagerTest, EntryTestsLeaveTheRosterAlone) {
  p.league.LeagueRules.RosterLimit = 10;
  ts.GamePlans[1].ActivateAdditionalPlayers = 1;
  ZqGeneralManager::CountRosterAndPayroll(p);
  p.gameStart.ResumedGame = true;
  ts.CurrentTeam = 0;
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(ts.CurrentTeam, 0);
  EXPECT_EQ(activeFlags(), 13);
  p.gameStart.ResumedGame = false;
  ts.GamePlans[1].ActivateAdditionalPlayers = 0;
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(ts.CurrentTeam, 1);
  EXPECT_EQ(activeFlags(), 13);
  p.league.LeagueRules.RosterLimit = 0;
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(activeFlags(), 13);
}

TEST_F(GeneralManagerTest, AnAllowedTeamIsTrimmedToTheLimit) {
  p.league.LeagueRules.RosterLimit = 9;
  ts.GamePlans[1].ActivateAdditionalPlayers = 1;
  ZqGeneralManager::CountRosterAndPayroll(p);
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 9);
  EXPECT_EQ(activeFlags(), 9);
  expectMarkersFollowFlags();
  for (int pl = 1; pl <= 5; ++pl)
    EXPECT_EQ(ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)], 0) << pl;
}

TEST_F(GeneralManagerTest, TheLeagueToolBringsAnAllInactiveRosterToTheLimit) {
  p.league.LeagueRules.RosterLimit = 10;
  for (int pl = 1; pl <= 30; ++pl) {
    player(Side::Visitor, pl).Availability = 99;
    ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] = 1;
  }
  l.ForceRosterToLimit = true;
  ZqGeneralManager::CountRosterAndPayroll(p);
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 0);
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 10);
  EXPECT_EQ(activeFlags(), 10);
  expectMarkersFollowFlags();
}

TEST_F(GeneralManagerTest, AFillWithNobodyEligibleEndsBelowTheLimit) {
  p.league.LeagueRules.RosterLimit = 12;
  for (int pl = 1; pl <= 13; ++pl) {
    player(Side::Visitor, pl).Availability = 99;
    ts.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] = 1;
    ts.PlayerDateInactive[TeamSlot{1}][static_cast<std::size_t>(pl)] = 1;
  }
  l.ForceRosterToLimit = true;
  ZqGeneralManager::CountRosterAndPayroll(p);
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 0);
}

TEST_F(GeneralManagerTest, ATrimTieGoesToTheLowerPlace) {
  p.league.LeagueRules.RosterLimit = 12;
  ts.GamePlans[1].ActivateAdditionalPlayers = 1;
  for (int pl = 1; pl <= 13; ++pl) {
    for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, pl).DepthRank[pos] = 0;
  }
  for (int pl : {12, 13}) {
    StatLine real = player(Side::Visitor, pl).Stats[kRealSet];
    real.Games = 0;
    real.Minutes = 0;
    player(Side::Visitor, pl).Stats[kRealSet] = real;
  }
  ZqGeneralManager::CountRosterAndPayroll(p);
  ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, TeamSlot{1});
  EXPECT_EQ(ts.PlayerInactive[TeamSlot{1}][12], 1);
  EXPECT_EQ(ts.PlayerInactive[TeamSlot{1}][13], 0);
  EXPECT_EQ(+player(Side::Visitor, 12).Availability, 99);
  EXPECT_EQ(l.ActivePlayerCount[TeamSlot{1}], 12);
}

}  // namespace
