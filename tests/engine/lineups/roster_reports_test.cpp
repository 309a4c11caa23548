#include "engine/lineups/roster_reports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/address_book_file.h"
#include "storage/league_file_path.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RosterReportsTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[TeamSlot{1}];
    team().City = "  Lakeside";
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& rec = player(Side::Visitor, place);
      for (int q = 1; q <= 5; ++q) rec.DepthRank[q] = 0;
      for (int k = 1; k <= 5; ++k)
        for (int r = 1; r <= 20; ++r) rec.Rotation(k, r) = 0;
    }
  }
  TeamRecord& team() { return teamOf(Side::Visitor); }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  PlayerRecord& named(int place, const char* name) {
    PlayerRecord& rec = player(Side::Visitor, place);
    rec.ShortName = name;
    rec.TeamNumber = static_cast<std::int16_t>(p.teamSlots.CurrentTeam);
    return rec;
  }
};

TEST_F(RosterReportsTest, TheGamePlanReportPlacesDepthAndRotationInTheirColumns) {
  named(1, "Abernathy-Smithson").DepthRank[5] = 6;  // cut to 12 characters
  named(2, "Baker").DepthRank[5] = 6;               // same rank: wraps to the same column
  named(3, "Cole").DepthRank[5] = 5;
  named(4, "Drew").DepthRank[1] = 1;
  named(5, "Elm").DepthRank[2] = 4;
  named(5, "Elm").TeamNumber = 999;  // another team's player is left out
  named(1, "Abernathy-Smithson").Rotation(1, 1) = 5;
  named(3, "Cole").Rotation(1, 1) = 1;
  named(4, "Drew").Rotation(1, 1) = 1;  // two at one position in one row: two lines
  named(4, "Drew").Rotation(5, 20) = 2;

  const std::vector<std::string> lines =
      ZQROSTER::GamePlanReportLines(p, TeamSlot{1}, p.teamSlots.CurrentTeam);
  ASSERT_EQ(lines.size(), 3u + 5u + 2u + 5u * (2u + 20u + 2u));
  EXPECT_EQ(lines[0], "Lakeside Game Plan");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Depth Chart");
  EXPECT_EQ(lines[3],
            "PG                                                                         Drew        ");
  EXPECT_EQ(lines[4], "SG ");  // the position alone
  EXPECT_EQ(lines[7], "C    Abernathy-Sm\n     Baker         Cole        ");
  EXPECT_EQ(lines[9], "Rotation");
  EXPECT_EQ(lines[10], "   1st Quarter");
  EXPECT_EQ(lines[11], "   PG           SG           SF           PF           C");
  EXPECT_EQ(lines[12],
            "1  Cole        \n   Drew                                                Abernathy-Sm");
  EXPECT_EQ(lines[13], "2 ");  // a row without players: its number alone
  EXPECT_EQ(lines[21], "10");
  EXPECT_EQ(lines[9 + 4 * 24 + 1], "   Overtime");
  EXPECT_EQ(lines[9 + 4 * 24 + 3 + 19], "20              Drew        ");
}

TEST_F(RosterReportsTest, TheScoutingReportGivesSharesRightAlignedInTheirFields) {
  for (int i = 0; i <= 10; ++i) team().OffensePlayCounts[i] = 0;
  for (int i = 0; i <= 4; ++i) team().DefenseHelpCounts[i] = team().DefensePressureCounts[i] = 0;
  for (int i = 0; i <= 4; ++i) team().DefenseTypeCounts[i] = 0;
  for (int k = 1; k <= 3; ++k)
    for (int r = 0; r <= 10; ++r)
      for (int l = 1; l <= 6; ++l) team().CoverageCounts(k, r, l) = 0;
  team().OffensePlayCounts[0] = 2;  // counted in the total, never printed
  team().OffensePlayCounts[1] = 5;
  team().OffensePlayCounts[3] = 1;
  team().DefenseTypeCounts[0] = 40;     // man only
  team().DefensePressureCounts[0] = 7;  // 100 percent in a four-wide field
  team().CoverageCounts(2, 10, 3) = 1;
  team().CoverageCounts(2, 10, 4) = 2;

  std::vector<std::string> lines;
  ZQROSTER::ScoutingReport(p, p.teamSlots.CurrentTeam, lines);
  ASSERT_EQ(lines.size(), 6u + 6u + 7u + 7u + 3u * 14u);
  EXPECT_EQ(lines[0], "Offense");
  EXPECT_EQ(lines[1], "Inside     62.5");
  EXPECT_EQ(lines[2], "Outside     0.0");
  EXPECT_EQ(lines[3], "Three      12.5");
  EXPECT_EQ(lines[5], "Drive       0.0");
  EXPECT_EQ(lines[7], "Defense - Type");
  EXPECT_EQ(lines[8], "Man          100.0");
  EXPECT_EQ(lines[9], "2-1-2 Zone     0.0");
  EXPECT_EQ(lines[13], "Defense - Help");
  EXPECT_EQ(lines[14], "Normal           0.0");  // nothing tallied: the total counts as 1
  EXPECT_EQ(lines[21], "Normal           100.0");
  EXPECT_EQ(lines[27], "Defense - Coverage Of Inside Players");
  EXPECT_EQ(lines[28], "Rating    Off   Loose Normal  Tight  Deny   Foul");
  EXPECT_EQ(lines[29], "    10    0.0    0.0    0.0    0.0    0.0    0.0");
  EXPECT_EQ(lines[39], "     0    0.0    0.0    0.0    0.0    0.0    0.0");
  EXPECT_EQ(lines[41], "Defense - Coverage Of Outside Players");
  EXPECT_EQ(lines[43], "    10    0.0    0.0   33.3   66.7    0.0    0.0");
  EXPECT_EQ(lines[55], "Defense - Coverage Of Players Beyond Three Point Line");
}

TEST_F(RosterReportsTest, AReportIsWrittenToTheReportFileAndShownWithTheDashboardHeldBack) {
  int repaintsWhileBlocked = 0;
  p.dashboard.RepaintDashboard = [this, &repaintsWhileBlocked] {
    if (p.dashboard.DashboardPaintBlocked == 1) ++repaintsWhileBlocked;
  };
  const int team = p.teamSlots.CurrentTeam;
  p.roster.HighlightedPlayer = 2;
  ZQROSTER::ScoutingReportMenu_Click(p, team);
  EXPECT_EQ(p.roster.HighlightedPlayer, 2);
  const std::string text = FileText(reports::ReportFilePath(p));
  EXPECT_EQ(text.substr(0, 37), "  Lakeside Scouting Report\r\n\r\nOffense");
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown.back().kind, "textfile");
  EXPECT_EQ(prompts().shown.back().text, reports::ReportFilePath(p));
  EXPECT_EQ(repaintsWhileBlocked, 1);
  EXPECT_EQ(p.dashboard.DashboardPaintBlocked, 0);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  EXPECT_EQ(p.teamSlots.CurrentTeam, team);
  // The game-plan report's loops over the places leave no player highlighted.
  ZQROSTER::GamePlanReport_Click(p, TeamSlot{1}, team);
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);
}

TEST_F(RosterReportsTest, TheGamePlanWindowWorksOnTheGeneralPlanAndItsPlanIsWritten) {
  const int team = p.teamSlots.CurrentTeam;
  p.strategy.CurrentPlan = 4;
  ZQROSTER::GamePlanMenu2_Click(p, team, [this, team] {
    EXPECT_EQ(p.strategy.CurrentPlan, 0);
    p.teamSlots.GamePlans.at(static_cast<std::size_t>(team)).PlanTeam = 77;
    p.teamSlots.CurrentTeam = 3;  // the window may move to another team
  });
  EXPECT_EQ(p.teamSlots.CurrentTeam, team);
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kGamePlanFileName),
                        kGamePlanRecordLength);
  GamePlanRecord stored{};
  file.readRecord(team, stored);
  EXPECT_EQ(stored.PlanTeam, 77);
}

TEST_F(RosterReportsTest, AnAddressBookCountsOnlyAMemberWithAUsableAddressAndName) {
  struct Case {
    const char* email;
    const char* name;
    bool usable;
  } cases[] = {{"a@b.cd", "Kim Lee", false},  // an address of exactly 6 characters
               {"a@bc.de", "Kim Lee", true},
               {"a@bc.de", " Al ", false}};
  for (const Case& c : cases) {
    AddressBookRecord& book = p.sideFiles.AddressBook[1];
    book = AddressBookRecord{};
    book.MemberInUse[9] = 1;
    book.MemberEmail[9] = c.email;
    book.MemberName[9] = c.name;
    ZQLOAD::SaveAddressBook(p);
    prompts().shown.clear();
    p.roster.HighlightedPlayer = 2;
    EXPECT_EQ(ZQROSTER::EMAILGAMEPLAN_Click(p), c.usable) << c.email << "/" << c.name;
    EXPECT_EQ(p.roster.HighlightedPlayer, 51);  // the members' loop leaves no player highlighted
    if (!c.usable) {
      ASSERT_EQ(prompts().shown.size(), 1u);
      EXPECT_EQ(prompts().shown[0].text, "Your address book is empty!");
      EXPECT_EQ(prompts().shown[0].title, "Your address book is empty!");
    } else {
      EXPECT_TRUE(prompts().shown.empty());
    }
  }
}

}  // namespace
