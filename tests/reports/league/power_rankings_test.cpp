#include "reports/league/power_rankings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"

namespace {

using ZQLEAGUEREPORTS::PowerRankRecordText;

TEST(PowerRankingsTest, TheWorkedExampleLine) {
  Program p;
  p.league.LeagueRules.LeagueName = "Example League";
  TeamRecord& r = p.league.Teams[4];
  r.InUse = 1;
  r.City = "Harborton";
  r.Wins = 30, r.Losses = 12;
  r.SeasonTotals[1].FieldGoalsMade = 2209;                                          // 4418 points
  r.SeasonTotals[2].FieldGoalsMade = 2000, r.SeasonTotals[2].FreeThrowsMade = 145;  // 4145
  p.powerRankings.OpponentWinsTotal[4] = 850;
  p.powerRankings.OpponentLossesTotal[4] = 830;
  ZQLEAGUEREPORTS::PowerRankTables t;
  t.PowerRankCount = 1;
  t.PowerRankTeam[1] = 4;
  t.PowerRankValue[1] = 91.3;
  const std::vector<std::string> lines = ZQLEAGUEREPORTS::PowerRankingsReportLines(p, t);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Example League Power Rankings");
  EXPECT_EQ(lines[1], "                          W   L   Pct     Pts    Opp   Diff  Opp%   Power");
  EXPECT_EQ(lines[2], "  1 Harborton            30  12  .714   105.2   98.7    6.5  .506    91.3 ");
}

TEST(PowerRankingsTest, RecordTextsAndTheExchangeOrderOfEqualValues) {
  EXPECT_EQ(PowerRankRecordText(7, 3), " 7-3");
  EXPECT_EQ(PowerRankRecordText(12, 9), "12-9");
  EXPECT_EQ(PowerRankRecordText(10, 0), "10-0");
  // Teams without games rate 0; a team with a won game ranks above them, the exchange with team 1 putting it
  // behind team 2.
  Program p;
  for (int t = 1; t <= 4; ++t) p.league.Teams[static_cast<std::size_t>(t)].InUse = 1;
  TeamRecord& winner = p.league.Teams[3];
  winner.Wins = 1;
  winner.SeasonTotals[1].FieldGoalsMade = 50;
  winner.SeasonTotals[2].FieldGoalsMade = 45;
  const auto tables = ZQLEAGUEREPORTS::RankTeams(p);
  ASSERT_EQ(tables.PowerRankCount, 4);
  const int expected[] = {0, 3, 2, 1, 4};  // the exchange moved team 1 behind team 2
  for (int rank = 1; rank <= 4; ++rank)
    EXPECT_EQ(tables.PowerRankTeam[static_cast<std::size_t>(rank)], expected[rank]);
  EXPECT_GT(tables.PowerRankValue[1], 80);
  EXPECT_EQ(tables.PowerRankValue[2], 0);
  EXPECT_EQ(tables.PowerRankRecord[1], " 1-0");
  EXPECT_EQ(tables.PowerRankRecord[2], " 0-0");
}

}  // namespace
