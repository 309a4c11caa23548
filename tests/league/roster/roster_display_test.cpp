#include "league/roster/roster_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kShownTeam = 12;

class RosterDisplayTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    p.folders.LeagueFolder = path("");
    TeamRecord& t = p.league.Teams[kShownTeam];
    t.InUse = 1;
    t.City = "Gotham";
    t.Nickname = "Knights";
    t.Coach = "J. Coach";
    t.SeasonYear = 2004;
    t.TeamType = "P";
    t.Sex = "M";
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kShownTeam;
    p.teamSlots.CurrentTeam = kShownTeam;
    p.settings.QXsetup.RosterPhotos = 1;
    p.settings.QXsetup.RosterDisplayOption = 1;
    for (int place = 1; place <= 3; ++place) {
      PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
      pl.TeamNumber = kShownTeam;
      pl.BaseYear = 2004;
      pl.Sex = "M";
      pl.LastName = "P" + std::to_string(place);
    }
    layout.PhotoBoxWidth = 12000;
    layout.PhotoLabelWidth = 900;
    layout.PhotoLabelLeft = 60;
  }
  ZQROSTER::RosterScreenView Show(int tab) {
    return ZQROSTER::DisplayRoster(p, TeamSlot{1}, kShownTeam, tab,
                                   tab == 1 ? "Real/48" : ZQROSTER::kRosterTabs[tab], {}, layout);
  }
  Program p;
  ZQROSTER::RosterLayout layout;
};

TEST_F(RosterDisplayTest, ThePlayerTabsShowTheHeaderGridAndPhotoStrip) {
  const auto v = Show(0);
  EXPECT_EQ(v.Caption, "Gotham Roster");
  EXPECT_EQ(v.TeamLabel, " 2004-05 Gotham Knights ");
  EXPECT_EQ(v.CoachLabel, "J. Coach");
  EXPECT_EQ(v.ActivePlayersLabel, "3 Players, 3 Active\nPro-Stock-Men");
  EXPECT_EQ(v.RealTabCaption, "Real/48");
  EXPECT_TRUE(v.GridVisible);
  EXPECT_TRUE(v.HeaderVisible);
  EXPECT_TRUE(v.PhotoBoxVisible);
  EXPECT_FALSE(v.PlaySpurtFrameVisible);
  EXPECT_EQ(v.Grid.Rows(), 3);
  EXPECT_EQ(p.roster.PhotoBarSlots, 12);
  EXPECT_TRUE(Show(10).PlaySpurtFrameVisible);
  p.settings.QXsetup.RosterPhotos = 0;
  EXPECT_FALSE(Show(0).PhotoBoxVisible);
}

TEST_F(RosterDisplayTest, ATeamWithNoPlayerListedHidesTheGridAndTheStrip) {
  for (int place = 1; place <= 3; ++place) p.teamSlots.PlayerInactive[TeamSlot{1}][place] = 1;
  p.settings.QXsetup.RosterDisplayOption = 0;
  const auto v = Show(3);
  EXPECT_FALSE(v.GridVisible);
  EXPECT_TRUE(v.HeaderVisible);
  EXPECT_FALSE(v.PhotoBoxVisible);
  EXPECT_EQ(p.roster.RosterRowCount, 3);
  EXPECT_EQ(v.ActivePlayersLabel, "3 Players, 0 Active\nPro-Stock-Men");
}

TEST_F(RosterDisplayTest, TheTeamTabShowsGamesAndRanksInPlaceOfThePlayers) {
  const auto v = Show(11);
  EXPECT_FALSE(v.GridVisible);
  EXPECT_FALSE(v.HeaderVisible);
  EXPECT_FALSE(v.PhotoBoxVisible);
  EXPECT_EQ(v.Games.Recent.size(), 1u);
  EXPECT_EQ(v.Ranks.size(), 17u);
  const auto h = Show(12);
  EXPECT_TRUE(h.HistoryVisible);
  EXPECT_FALSE(h.GridVisible);
}

TEST_F(RosterDisplayTest, TheTeamListByNameUpperCaseFirst) {
  auto name = [&](int t, const char* n, int inUse) {
    p.league.Teams[t].City = n;
    p.league.Teams[t].InUse = static_cast<std::int16_t>(inUse);
  };
  name(3, "boston", 1);
  name(5, "Boston", 1);
  name(7, "Atlanta", 0);  // a name but not in use
  name(9, "Zion", 1);
  EXPECT_EQ(ZQROSTER::FillTeamList(p), (std::vector<std::string>{"Boston", "Gotham", "Zion", "boston"}));
  EXPECT_EQ(p.roster.TeamListTeams, (std::vector<int>{5, kShownTeam, 9, 3}));
}

TEST_F(RosterDisplayTest, ALastTabPastTheTabsOpensTheFirst) {
  p.settings.QXsetup.RosterTab = 12;
  EXPECT_EQ(ZQROSTER::LastRosterTab(p), 12);
  p.settings.QXsetup.RosterTab = 13;
  EXPECT_EQ(ZQROSTER::LastRosterTab(p), 0);
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 0);
}

TEST_F(RosterDisplayTest, TheActivationsMenusDuringAGame) {
  auto m = ZQROSTER::ActivationMenus(p, kShownTeam);
  EXPECT_TRUE(m.PlayerEntries && m.ActiveInactive && m.PlayerUsage && m.TeamList && m.DailyLineups);
  EXPECT_FALSE(m.AllowComputerGmChecked);
  p.teamSlots.GamePlans[kShownTeam].ActivateAdditionalPlayers = 1;
  p.session.flags.GameInProgress = true;
  p.league.LeagueRules.MinutesPerPeriod = 12;
  p.session.game.Period = 1;
  p.session.game.GameClock = 12 * 600;
  m = ZQROSTER::ActivationMenus(p, kShownTeam);
  EXPECT_TRUE(m.AllowComputerGmChecked);
  EXPECT_FALSE(m.PlayerEntries || m.PlayerMenu || m.TeamList || m.DailyLineups);
  EXPECT_TRUE(m.ActiveInactive);
  EXPECT_TRUE(m.PlayerUsage);
  p.session.game.GameClock -= 1;
  p.session.flow.GameUnderway = true;
  m = ZQROSTER::ActivationMenus(p, kShownTeam);
  EXPECT_FALSE(m.ActiveInactive);
  EXPECT_FALSE(m.PlayerUsage);
}

}  // namespace
