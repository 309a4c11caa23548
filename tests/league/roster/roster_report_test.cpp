#include "league/roster/roster_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/draft_records.h"

namespace {

TEST(RosterReportTest, PrintsTheShownColumnsInTheGridsOrderUnderTheirTitles) {
  Program p;
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 7;
  p.league.Teams[7].City = "Springfield";
  PlayerRecord& longName = p.teamSlots.Player(TeamSlot{1}, 5);
  longName.LastName = "Abercrombie";
  longName.FirstName = "Bartholomew";
  PlayerRecord& shortName = p.teamSlots.Player(TeamSlot{1}, 2);
  shortName.LastName = "Lee";
  shortName.FirstName = "Al";

  ZQROSTER::RosterGridModel grid;
  grid.SetCols(8);
  grid.SetRows(2);
  grid.HeaderTitles = {"", "Status", "Player", "Year", "Pos", " FG%", "SALARY SORT COLUMN", "   School"};
  grid.HeaderWidths = {0, 650, 1700, 0, 750, 150, 900, 1200};
  const std::vector<std::vector<std::string>> rows = {
      {"5", "", "", " 2004 ", "PG-SG", ".450", "1500", "University of Somewhere Far"},
      {"2", "Inj", "", " 2004 ", "C", ".500", "900", "State"}};
  grid.Cells = rows;

  const std::vector<std::string> lines = ZQROSTER::RosterReportLines(p, TeamSlot{1}, 7, grid);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Springfield");
  EXPECT_EQ(lines[1], "");
  // The name column from column 1, every other printed column from column 24 on; the narrow "FG%" and
  // the salary sort column are left out, the year column is printed though it is hidden.
  EXPECT_EQ(lines[2], "Player" + std::string(17, ' ') + " Year      Pos" + std::string(14, ' ') + "School");
  // A name past 22 characters is cut; a value wider than its field keeps its last characters.
  EXPECT_EQ(lines[3], "Abercrombie,Bartholome  2004    PG-SGity of Somewhere Far");
  EXPECT_EQ(lines[4], "Lee,Al" + std::string(17, ' ') + " 2004        C" + std::string(15, ' ') + "State");
}

TEST(RosterReportTest, TheSalaryReportListsTheTeamHighestFirstFromColumn25) {
  Program p;
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 7;
  p.league.Teams[7].City = "Springfield";
  const int salaries[] = {900, 1500, 12};
  for (int place = 1; place <= 3; ++place) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.TeamNumber = 7;
    pl.FirstName = "F" + std::to_string(place);
    pl.LastName = "L" + std::to_string(place);
    pl.Salary = salaries[place - 1];
    pl.RealSalary = 1;
  }
  p.teamSlots.Player(TeamSlot{1}, 4).TeamNumber = 1007;  // a former player: not on the team
  p.teamSlots.Player(TeamSlot{1}, 4).Salary = 5000;
  const std::vector<std::string> lines = ZQROSTER::SalaryReportLines(p, TeamSlot{1}, 7);
  const std::string pad(18, ' ');  // " F2 L2" ends at column 6
  EXPECT_EQ(lines, (std::vector<std::string>{"Springfield Salary Report", "", " F2 L2" + pad + " 1,500,000",
                                             " F1 L1" + pad + "   900,000", " F3 L3" + pad + "    12,000", "",
                                             " Total Payroll:" + std::string(9, ' ') + " 2,412,000"}));
}

// During a game the report is of the team in the slot, whichever team the window named, and that team
// is left as CurrentTeam.
TEST(RosterReportTest, DuringAGameTheSalaryReportIsOfTheSlotsTeamAndLeavesItCurrent) {
  Program p;
  p.session.flags.GameInProgress = true;
  p.teamSlots.SlotTeam[TeamSlot{2}] = 7;
  p.teamSlots.CurrentTeam = 3;
  p.league.Teams[7].City = "Springfield";
  p.league.Teams[3].City = "Shelbyville";
  PlayerRecord& pl = p.teamSlots.Player(TeamSlot{2}, 1);
  pl.TeamNumber = 7;
  pl.Salary = 900;
  pl.RealSalary = 1;
  const std::vector<std::string> lines = ZQROSTER::SalaryReportLines(p, TeamSlot{2}, 3);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Springfield Salary Report");
  EXPECT_EQ(lines.back(), " Total Payroll:" + std::string(9, ' ') + "   900,000");
  EXPECT_EQ(p.teamSlots.CurrentTeam, 7);
}

TEST(RosterReportTest, TheDraftReportListsThePicksThenTheLoggedFreeAgents) {
  Program p;
  p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 7;
  p.league.Teams[7].City = "Springfield";
  for (int place = 1; place <= 3; ++place) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.PlayerId = static_cast<std::int16_t>(40 + place);
    pl.FirstName = "F" + std::to_string(place);
    pl.LastName = "L" + std::to_string(place);
    pl.PrimaryPosition = static_cast<std::uint8_t>(place);
  }
  SideFilesState& files = p.sideFiles;
  files.DraftSettings[1].Rounds = 20;  // past the register's 15 rounds: 15 are read
  files.DraftRegister[1].PickTeams[15] = 7;
  files.DraftRegister[1].PickPlayers[15] = 42;
  files.DraftRegister[15].PickTeams[3] = 7;
  files.DraftRegister[15].PickPlayers[3] = 43;
  files.DraftRegister[2].PickTeams[1] = 8;  // another team's pick
  files.DraftRegister[2].PickPlayers[1] = 41;
  files.DraftPicksLog[1].Teams[5] = 7;
  files.DraftPicksLog[1].Players[5] = 41;
  files.DraftPicksLog[1].Teams[6] = 7;
  files.DraftPicksLog[1].Players[6] = 42;  // drafted: listed once, above
  EXPECT_EQ(ZQROSTER::DraftReportLines(p, TeamSlot{1}, 7),
            (std::vector<std::string>{"Springfield Draft Report", " 1-15  F2 L2 - SG", "15-3   F3 L3 - SF",
                                      " FA    F1 L1 - PG"}));
}

TEST(RosterReportTest, RealVsReplayFieldsEndAtTheirColumns) {
  Program p;
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 7;
  p.league.Teams[7].City = "Springfield";
  PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, 4);
  pl.LastName = "Walker";
  StatLine real{};
  real.Games = 10;
  real.Minutes = 305;
  real.FieldGoalsMade = 50;
  real.FieldGoalsAttempted = 100;
  real.ThreesMade = 5;
  real.FreeThrowsMade = 20;
  real.FreeThrowsAttempted = 25;
  pl.Stats[kRealSet] = real;
  p.roster.RosterOrder[1] = 4;
  const std::vector<std::string> lines = ZQROSTER::RealVsReplayLines(p, TeamSlot{1}, 7, 1);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Springfield Real vs Replay");
  EXPECT_EQ(lines[2].substr(0, 16), "Walker          ");
  EXPECT_EQ(lines[2].size(), 119u);
  // Each field ends at its column: 19, 22, 27 .. 119.
  const std::string& r = lines[3];
  ASSERT_EQ(r.size(), 119u);
  const auto endsAt = [&](std::size_t column, const std::string& text) {
    return r.substr(column - text.size(), text.size()) == text;
  };
  EXPECT_TRUE(endsAt(19, "10"));
  EXPECT_TRUE(endsAt(27, "30.5"));
  EXPECT_TRUE(endsAt(43, ".500"));
  EXPECT_TRUE(endsAt(59, ".000"));  // no three-point attempts
  EXPECT_TRUE(endsAt(75, ".800"));
  EXPECT_TRUE(endsAt(114, "125"));
  EXPECT_TRUE(endsAt(119, "12.5"));
  EXPECT_EQ(lines[4].substr(0, 6), "Replay");
  EXPECT_TRUE(lines[4].ends_with("  0.0"));  // no replay games
}

TEST(RosterReportTest, TheTestReportListsTheShotSharesOfTheGridsRowsFromColumn25) {
  Program p;
  p.teamSlots.SlotIndex = TeamSlot{1};
  PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, 4);
  pl.LastName = "Abercrombie-Smithson";
  pl.FirstName = "Bartholomew";
  p.teamSlots.PutbackShare[TeamSlot{1}][4] = 0.467;
  p.teamSlots.InsideShare[TeamSlot{1}][4] = 0.25;
  p.teamSlots.OutsideShare[TeamSlot{1}][4] = 0.1;
  p.teamSlots.DriveShare[TeamSlot{1}][4] = 0.125;
  p.teamSlots.FastbreakShare[TeamSlot{1}][4] = 0.058;
  p.roster.RosterOrder[1] = 4;
  const std::vector<std::string> lines = ZQROSTER::AltLTestLines(p, TeamSlot{1}, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(23, ' ') + "OffReb   Inside    Outside    Drive    Fastbreak");
  EXPECT_EQ(lines[1], "Abercrombie-Smi, Bartho .47       .25       .10       .13       .06");
  // Without the maker folder the button writes nothing.
  EXPECT_FALSE(ZQROSTER::AltLCommand_Click(p, TeamSlot{1}, 1));
}

}  // namespace
