#include "cards/encyclopedia/encyclopedia_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/encyclopedia/team_search.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::vector<std::string> kPlayerHeadings = {
    "Player",   "Year",     "Team",     "       G", "       Min", "   FGM ", "     FGA", "   FG%",
    "    FTM",  "    FTA",  "   FT%",   "    F3M",  "    F3A",    "   F3%",  "    Off",  "      Reb",
    "     Ast", "      To", "      St", "     Bk",  "    Pf",     "    Dq",  "     Pts", "    Avg"};

TEST(EncyclopediaReportsTest, AHeadingOnlyGridGivesOneLineAndTwoTotalsLinesOfZeros) {
  const std::vector<std::string> lines = ZQENCYCLOPEDIA::PlayerStatsLines({kPlayerHeadings});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 33), "Player" + std::string(13, ' ') + " Year Team   G");
  EXPECT_EQ(lines[1].substr(26, 7), "      0");
  EXPECT_EQ(lines[1].substr(52, 6), "  .000");
  EXPECT_EQ(lines[1].substr(137), " 0.0");
  EXPECT_EQ(lines[2].substr(128), "      0");
}

TEST(EncyclopediaReportsTest, APlayerRowsSumsEndUnderTheirColumns) {
  std::vector<std::string> row = {"Bird,Al", "1986", "BOS",  "82", "3000", "800",  "1600", ".500",
                                  "400",     "500",  ".800", "50", "150",  ".333", "150",  "800",
                                  "500",     "250",  "140",  "70", "180",  "1",    "2050", "25.0"};
  std::vector<std::string> empty = row;
  empty[7] = "";  // an empty FG% cell is six blanks: the next columns keep their places
  const std::vector<std::string> lines = ZQENCYCLOPEDIA::PlayerStatsLines({kPlayerHeadings, row, empty});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].size(), lines[2].size());
  EXPECT_EQ(lines[2].substr(51, 6), "      ");
  EXPECT_EQ(lines[1].substr(51, 6), "  .500");
  EXPECT_EQ(lines[3].substr(26, 7), "    164");  // G ends in column 33 as the rows' G
  EXPECT_EQ(lines[1].substr(29, 4), "  82");
  EXPECT_EQ(lines[3].substr(52, 6), "  .500");
  EXPECT_EQ(lines[3].substr(137), "25.0");
  EXPECT_EQ(lines[4].substr(128, 7), "   4100");
}

TEST(EncyclopediaReportsTest, ATeamSearchReportCutsItsNamesToTheirHeadingsWidthsAndTotalsAtThePlayerPositions) {
  const Rows rows = {
      {"Year", "Team", "Coach", "    G", "    W", "    L", "  Pct", "  Avg", "  Opp", "   Diff"},
      {"1990", "Los Angeles         ", "Red", "82", "60", "22", ".732", "110.0", "100.0", "10.0"},
      {"1996", "Boston              ", "Red", "82", "50", "32", ".610", "100.0", "100.0", "0.0"}};
  const std::vector<std::string> lines = ZQENCYCLOPEDIA::PlayerStatsLines(rows);
  ASSERT_EQ(lines.size(), 5u);
  // Every field as wide as its heading gives, as in a player report: a longer name keeps its last five.
  const std::string year = "1990" + std::string(15, ' ');
  EXPECT_EQ(lines[0], "Year" + std::string(15, ' ') + " TeamCoach   G    W    L   Pct   Avg  Opp Diff");
  EXPECT_EQ(lines[1], year + "geles  Red  82   60   22  .732 110.0100.0 10.0");
  EXPECT_EQ(lines[2].substr(19, 10), "oston  Red");
  // The totals lines sum the columns at the player grid's places: games at 27, the third column's sum
  // at 39 and its ratio to the fourth's at 53, the points per game over the eighteenth.
  EXPECT_EQ(lines[3].substr(26, 7), "    164");
  EXPECT_EQ(lines[3].substr(38, 7), "     54");
  EXPECT_EQ(lines[3].substr(52, 6), "40.238");
  EXPECT_EQ(lines[4].substr(32, 7), "    110");
}

TEST(EncyclopediaReportsTest, RecordGridsOfDifferentLengthsKeepTheirBlocksInPlace) {
  ZQENCYCLOPEDIA::RecordGrids grids;
  grids[0] = {{"", "General Team Records", "", "", ""}};
  grids[1] = {{"", "Offensive Team Records", "", "", ""}, {"------", "Points", "", "", ""}};
  grids[2] = {{"", "Defensive Team Records", "", "", ""},
              {"------", "Opp Points", "", "", ""},
              {"101.5", "Boston", "1996", "", ""}};
  const std::vector<std::string> lines = ZQENCYCLOPEDIA::PlayerRecordsLines(grids);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 30), "       General Team Records   ");
  EXPECT_EQ(lines[0].substr(41, 30), "       Offensive Team Records ");
  EXPECT_EQ(lines[1].substr(41, 14), "------ Points ");
  EXPECT_EQ(lines[1].substr(83, 18), "------ Opp Points ");
  EXPECT_EQ(lines[2].substr(83), " 101.5 Boston" + std::string(18, ' ') + "1996     ");
  EXPECT_EQ(lines[2].size(), 123u);
  // A heading row is a row like any other: a heading in the value column keeps its last six letters.
  grids[0] = {{"Season Records", "", "", "", ""}};
  EXPECT_EQ(ZQENCYCLOPEDIA::PlayerRecordsLines(grids)[0].substr(0, 42), "ecords" + std::string(36, ' '));
}

}  // namespace
