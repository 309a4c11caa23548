#include "league/roster/roster_header.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/coach/general_manager.h"
#include "program/program.h"

namespace {

constexpr int kHeaderTeam = 7;

class RosterHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TeamRecord& t = p.league.Teams[kHeaderTeam];
    t.InUse = 1;
    t.City = "Springfield";
    t.Nickname = "Hawks";
    t.SeasonYear = 1999;
    t.TeamType = "P";
    t.DraftFlag = "S";
    t.Sex = "M";
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kHeaderTeam;
    for (int place = 1; place <= 12; ++place) AddPlayer(place);
  }
  PlayerRecord& AddPlayer(int place) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.TeamNumber = kHeaderTeam;
    pl.BaseYear = 1999;
    pl.Sex = "M";
    return pl;
  }
  Program p;
};

TEST_F(RosterHeaderTest, RecordLineWithStreakAndRank) {
  TeamRecord& t = p.league.Teams[kHeaderTeam];
  t.Wins = 10;
  t.Losses = 5;
  t.Streak = 3;
  const std::vector<int> ranking = {0, 3, 9, 12, kHeaderTeam, 4};
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, ranking), "10-5  3 game winning streak  Rank: 4");
  t.Streak = 2;
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, ranking), "10-5  Rank: 4");
  t.Streak = -4;
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, {}), "10-5  4 game losing streak    ");
  p.exchange.NetClientSide = true;
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, ranking), "10-5  4 game losing streak    ");
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, ranking), "");
  p.session.flags.GameInProgress = false;
  t.Wins = 0;
  t.Losses = 0;
  EXPECT_EQ(ZQROSTER::RecordLine(p, kHeaderTeam, ranking), "");
}

TEST(RosterSeasonText, NextYearInTwoDigits) {
  EXPECT_EQ(ZQROSTER::SeasonText(1999), " 1999-00");
  EXPECT_EQ(ZQROSTER::SeasonText(2009), " 2009-10");
  EXPECT_EQ(ZQROSTER::SeasonText(2004), " 2004-05");
  EXPECT_EQ(ZQROSTER::SeasonText(1996), " 1996-97");
}

TEST_F(RosterHeaderTest, TeamLabelShowsTheSeasonOfAOneSeasonRoster) {
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " 1999-00 Springfield Hawks ");
  p.league.Teams[kHeaderTeam].City = "Springfield C";
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " 1999-00 Springfield Hawks ");
  p.league.Teams[kHeaderTeam].Nickname = "Springfield C";
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " 1999-00 Springfield ");
}

TEST_F(RosterHeaderTest, TeamLabelWithoutSeasonForMixedSeasonsOrANumberedName) {
  p.teamSlots.Player(TeamSlot{1}, 3).BaseYear = 1998;
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " Springfield Hawks ");
  p.teamSlots.Player(TeamSlot{1}, 3).BaseYear = 1999;
  p.league.Teams[kHeaderTeam].City = "1987 Bulls";
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " 1987 Bulls Hawks ");
  p.league.Teams[kHeaderTeam].SeasonYear = 2000;
  p.league.Teams[kHeaderTeam].City = "00 Lakers";
  EXPECT_EQ(ZQROSTER::TeamLabelText(p, TeamSlot{1}, kHeaderTeam), " 2000 Lakers Hawks ");
}

TEST_F(RosterHeaderTest, SummaryCountsPayrollAndLeagueKind) {
  for (int place = 1; place <= 12; ++place)
    p.teamSlots.Player(TeamSlot{1}, place).Salary = place == 1 ? 12345 - 11 : 1;
  p.teamSlots.Player(TeamSlot{1}, 5).InjuryReturnMonth = 3;
  ZqGeneralManager::CountRosterAndPayroll(p);
  EXPECT_EQ(ZQROSTER::ActivePlayersText(p, TeamSlot{1}, kHeaderTeam),
            "12 Players, 11 Active\nSalary: 12,345,000\nPro-Stock-Men");
  for (int place = 1; place <= 12; ++place) p.teamSlots.Player(TeamSlot{1}, place).Salary = 0;
  ZqGeneralManager::CountRosterAndPayroll(p);
  EXPECT_EQ(ZQROSTER::ActivePlayersText(p, TeamSlot{1}, kHeaderTeam), "12 Players, 11 Active\nPro-Stock-Men");
}

TEST_F(RosterHeaderTest, AHugePayrollShowsWhole) {
  p.teamSlots.Player(TeamSlot{1}, 1).Salary = 2000000;
  p.teamSlots.Player(TeamSlot{1}, 2).Salary = 2000000;
  ZqGeneralManager::CountRosterAndPayroll(p);
  EXPECT_EQ(ZQROSTER::ActivePlayersText(p, TeamSlot{1}, kHeaderTeam),
            "12 Players, 12 Active\nSalary: 4,000,000,000\nPro-Stock-Men");
}

TEST_F(RosterHeaderTest, LeagueKindWords) {
  TeamRecord& t = p.league.Teams[kHeaderTeam];
  EXPECT_EQ(ZQROSTER::TeamKindText(p, TeamSlot{1}, kHeaderTeam), "Pro-Stock-Men");
  t.Sex = " ";
  EXPECT_EQ(ZQROSTER::TeamKindText(p, TeamSlot{1}, kHeaderTeam), "Pro-Stock-Coed");
  t.Sex = "W";
  for (int place = 1; place <= 12; ++place) p.teamSlots.Player(TeamSlot{1}, place).Sex = "W";
  t.TeamType = "C";
  t.DraftFlag = "D";
  EXPECT_EQ(ZQROSTER::TeamKindText(p, TeamSlot{1}, kHeaderTeam), "College-Draft-Women");
  t.TeamType = "A";
  EXPECT_EQ(ZQROSTER::TeamKindText(p, TeamSlot{1}, kHeaderTeam), "ABA-Draft-Women");
  t.TeamType = "O";
  EXPECT_EQ(ZQROSTER::TeamKindText(p, TeamSlot{1}, kHeaderTeam), "Olympic-Draft-Women");
  EXPECT_EQ(ZQROSTER::RealTabCaption(p, kHeaderTeam), "Real/48");
  t.TeamType = "C";
  EXPECT_EQ(ZQROSTER::RealTabCaption(p, kHeaderTeam), "Real/40");
}

TEST(RosterPhotoBar, PlacesFromTheBoxAndTheFirstLabel) {
  EXPECT_EQ(ZQROSTER::PhotoBarPlaces(12000, 900, 60), 12);
  EXPECT_EQ(ZQROSTER::PhotoBarPlaces(40000, 900, 60), 20);
}

TEST_F(RosterHeaderTest, ScheduleGamesSeasonColumnAndCandidates) {
  p.league.ScheduleCount = 3;
  p.league.Schedule[1].Teams[1] = kHeaderTeam;
  p.league.Schedule[2].Teams[2] = kHeaderTeam;
  p.league.Schedule[3].Teams[1] = 2;
  EXPECT_EQ(ZQROSTER::CountTeamScheduleGames(p, kHeaderTeam), 2);

  EXPECT_FALSE(ZQROSTER::ShowSeasonColumn(p, TeamSlot{1}, false));
  EXPECT_TRUE(ZQROSTER::ShowSeasonColumn(p, TeamSlot{1}, true));
  p.league.Teams[3].InUse = 1;
  p.league.Teams[3].SeasonYear = 2001;
  EXPECT_TRUE(ZQROSTER::ShowSeasonColumn(p, TeamSlot{1}, false));
  p.league.Teams[3].SeasonYear = 1999;
  p.teamSlots.Player(TeamSlot{1}, 4).BaseYear = 1980;
  EXPECT_TRUE(ZQROSTER::ShowSeasonColumn(p, TeamSlot{1}, false));

  p.teamSlots.Player(TeamSlot{1}, 2).TeamNumber = 999;
  ZQROSTER::ListRosterCandidates(p, TeamSlot{1}, kHeaderTeam);
  EXPECT_EQ(p.roster.RosterRowCount, 11);
  EXPECT_EQ(p.roster.RosterOrder[1], 1);
  EXPECT_EQ(p.roster.RosterOrder[2], 3);
  EXPECT_EQ(p.roster.RosterOrder[11], 12);
  EXPECT_EQ(p.roster.RosterOrder[12], 0);
}

}  // namespace
