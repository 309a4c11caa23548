#include "reports/league/standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/records/team_splits.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"

namespace {

using ZQLEAGUEREPORTS::ComputeStandings;
using ZQLEAGUEREPORTS::StandingsReportLines;

class StandingsTest : public ::testing::Test {
 protected:
  StandingsTest() {
    p.league.LeagueRules.LeagueName = "Example League";
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.DivisionNames[1] = "Central";
    p.settings.QXsetup.StandingsDivision[1] = 1;
    p.settings.QXsetup.StandingsConference[1] = 1;
  }
  TeamRecord& team(int t, const std::string& city, int wins, int losses) {
    TeamRecord& r = p.league.Teams[static_cast<std::size_t>(t)];
    r.InUse = 1;
    r.City = city;
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    return r;
  }
  std::vector<int> order(const ZQLEAGUEREPORTS::StandingsTables& t) const {
    return {t.StandingsOrder.begin() + 1, t.StandingsOrder.begin() + 1 + t.StandingsCount};
  }
  Program p;
};

TEST_F(StandingsTest, TheWorkedExampleHeaderAndLeaderLine) {
  TeamRecord& r = team(1, "Lakeport", 30, 12);
  r.Streak = 4;
  for (int k = 1; k <= 10; ++k) r.LastTen[k] = k <= 7 ? "W" : "L";
  r.DivisionWins = 8, r.DivisionLosses = 2;
  r.ConferenceWins = 20, r.ConferenceLosses = 6;
  r.HomeWins = 18, r.HomeLosses = 3;
  team(2, "Millbrook", 20, 22).Streak = -12;
  const auto tables = ComputeStandings(p, p.league.Teams, false);
  const auto lines = StandingsReportLines(p, p.league.Teams, tables, nullptr);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Example League Standings");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 69), "Central          W  L   Pct    GB  Stk  L10   Div   Conf   Home  Road");
  EXPECT_EQ(lines[3].substr(0, 68), "Lakeport        30 12  .714     -   W4  7-3   8-2  20-6   18-3  12-9");
  EXPECT_EQ(lines[4].substr(0, 40), "Millbrook       20 22  .476  10.0  L12  ");
  EXPECT_EQ(p.reports.StandingsRowTeams[1], 0);  // the header line
  EXPECT_EQ(p.reports.StandingsRowTeams[2], 1);
  EXPECT_EQ(p.reports.StandingsRowTeams[3], 2);
}

TEST_F(StandingsTest, ASecondReportLeavesNoEarlierTeamOnItsHeaderOrEmptyLines) {
  team(1, "Lakeport", 3, 1);
  team(2, "Millbrook", 2, 2);
  const auto first = ComputeStandings(p, p.league.Teams, false);
  StandingsReportLines(p, p.league.Teams, first, nullptr);
  ASSERT_EQ(p.reports.StandingsRowTeams[3], 2);
  p.league.Teams[1].InUse = 0;
  team(13, "Northgate", 1, 3);
  const auto second = ComputeStandings(p, p.league.Teams, false);
  StandingsReportLines(p, p.league.Teams, second, nullptr);
  // Entry 0 unused; then a header, a team, an empty line, a header, a team, and past the last line.
  const int rows[] = {0, 0, 2, 0, 0, 13, 0};
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(p.reports.StandingsRowTeams[static_cast<std::size_t>(i)], rows[i]) << i;
}

TEST_F(StandingsTest, EqualPercentagesByWinsAndWinlessTeamsByLosses) {
  team(1, "A", 10, 5);
  team(2, "B", 0, 5);
  team(3, "C", 0, 0);
  team(4, "D", 20, 10);
  team(5, "E", 0, 3);
  const auto tables = ComputeStandings(p, p.league.Teams, false);
  EXPECT_EQ(order(tables), (std::vector<int>{4, 1, 3, 5, 2}));
  EXPECT_DOUBLE_EQ(tables.StandingsKey[5], -3);
}

TEST_F(StandingsTest, SixActiveGroupsMakeTwoConferencesFromTheFourth) {
  p.league.LeagueRules.StandingsMode = 1;
  for (int g = 1; g <= 6; ++g) team(12 * g, "T", g, 1);
  ComputeStandings(p, p.league.Teams, false);
  for (int g = 1; g <= 6; ++g)
    EXPECT_EQ(p.league.TeamDivision[static_cast<std::size_t>(12 * g)], g < 4 ? 1 : 2) << g;
  EXPECT_EQ(p.league.DivisionActive[1], 1);
  EXPECT_EQ(p.league.DivisionActive[2], 1);
  EXPECT_EQ(p.league.DivisionActive[3], 0);
}

TEST_F(StandingsTest, ComputeOnlyKeysAreTheDivisionFractions) {
  TeamRecord& a = team(1, "A", 30, 10);
  a.DivisionWins = 3, a.DivisionLosses = 3;
  TeamRecord& b = team(2, "B", 10, 30);
  b.DivisionWins = 5, b.DivisionLosses = 1;
  const auto tables = ComputeStandings(p, p.league.Teams, true);
  EXPECT_DOUBLE_EQ(tables.StandingsKey[1], 0.5);
  EXPECT_EQ(order(tables), (std::vector<int>{2, 1}));
}

TEST_F(StandingsTest, SplitColumnsAndPointsPerGame) {
  TeamRecord& r = team(1, "Lakeport", 3, 1);
  r.SplitRecords[kOvertimeSplit] = WonLostPair{1, 0};
  r.SplitRecords[k100Split] = WonLostPair{2, 1};
  r.SeasonTotals[1].FieldGoalsMade = 200;  // 400 points in 4 games
  r.SeasonTotals[2].FieldGoalsMade = 190;
  p.settings.QXsetup.StandingsDivision[1] = 0;
  p.settings.QXsetup.StandingsConference[1] = 0;
  const auto tables = ComputeStandings(p, p.league.Teams, false);
  const auto lines = StandingsReportLines(p, p.league.Teams, tables, nullptr);
  EXPECT_NE(
      lines[2].find("  Home  Road   OT   3Pt   10Pt  Half+ Half-   100+  .500+ .500-     Pts   Opp  Diff "),
      std::string::npos)
      << lines[2];
  EXPECT_NE(lines[3].find(" 1-0   0-0   0-0    0-0   0-0    2-1    0-0   0-0    100.0  95.0   5.0"),
            std::string::npos)
      << lines[3];
  ZQLEAGUEREPORTS::DatePoints dated{std::vector<int>(1000, 0), std::vector<int>(1000, 0)};
  dated.For[1] = 44;
  const auto datedLines = StandingsReportLines(p, p.league.Teams, tables, &dated);
  EXPECT_EQ(datedLines[2].find("OT"), std::string::npos);
  EXPECT_NE(datedLines[3].find("   11.0   0.0  11.0"), std::string::npos) << datedLines[3];
}

// A team without games whose file still holds home, neutral and division counts and a streak shows
// them as cleared, its road record as 0-0, after the standings have loaded it.
class StandingsFilesTest : public fixture_league::FixtureLeagueTest {};

TEST_F(StandingsFilesTest, ATeamWithoutGamesShowsItsCountersClearedAfterItsLoad) {
  {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    TeamRecord r{};
    file.readRecord(1, r);
    r.Wins = r.Losses = 0;
    r.HomeWins = 3, r.HomeLosses = 2, r.NeutralWins = 1, r.NeutralLosses = 1;
    r.DivisionWins = 2, r.DivisionLosses = 1, r.Streak = 3;
    for (int k = 1; k <= 10; ++k) r.LastTen[k] = "";
    file.writeRecord(1, r);
  }
  p.settings.QXsetup.StandingsDivision[1] = 0;
  p.settings.QXsetup.StandingsConference[1] = 0;
  p.settings.QXsetup.StandingsTeamName = 0;
  std::vector<std::string> lines;
  ZQLEAGUEREPORTS::LeagueStandings(p, false, &lines);
  const TeamRecord& team = p.league.Teams[1];
  EXPECT_EQ(team.HomeWins, 0);
  EXPECT_EQ(team.DivisionWins, 0);
  EXPECT_EQ(team.Streak, 0);
  const std::string name = team.City.str().substr(0, 15);
  int found = 0;
  for (const std::string& line : lines) {
    if (line.rfind(name, 0) != 0) continue;
    ++found;
    // Stk, L10, Home and Road from column 36.
    EXPECT_EQ(line.substr(35, 22), "     0-0   0-0   0-0  ") << line;
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
