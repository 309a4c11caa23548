#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/record_file.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "support/temp_folder.h"

namespace {

// A player file of players whose score is their replay free throws (all made, average defence).
class LeagueMvpTest : public ::testing::Test {
 protected:
  LeagueMvpTest() {
    p.folders.LeagueFolder = folder.path();
    const char* abbrevs[] = {"", "PG", "SG", "SF", "PF", "C"};
    for (std::size_t k = 1; k <= 5; ++k) p.settings.PositionAbbrev[k] = abbrevs[k];
    p.league.Teams[3].Abbreviation = "BOS";
    p.league.Teams[4].Abbreviation = "NYK";
    p.league.Teams[4].Wins = 200;
  }
  void Write(int record, const std::string& last, int position, int points, int team) {
    PlayerRecord r{};
    r.FirstName = "Al";
    r.LastName = last;
    r.PrimaryPosition = static_cast<std::uint8_t>(position);
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.ManDefense = 5;
    r.Stats[kReplaySet].FreeThrowsMade = r.Stats[kReplaySet].FreeThrowsAttempted =
        static_cast<std::int16_t>(points);
    base::RecordFile(folder.file("ZQPLAYER"), kPlayerRecordLength).writeRecord(record, r);
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(LeagueMvpTest, RanksTheLeagueTeamsPlayersOfThePlayerFile) {
  Write(1, "Low", 5, 10, 3);
  Write(2, "High", 1, 30, 3);
  Write(3, "FreeAgent", 1, 99, 999);
  Write(4, "Nobody", 1, 99, 0);
  Write(5, "Winners", 1, 99, 4);  // a team of more than 199 wins
  Write(6, "Abcdefghijklmno", 2, 20, 3);
  const auto t = ZQLEAGUEREPORTS::LeagueMVP(p);
  EXPECT_EQ(t.MvpPlayer[1], 2);
  EXPECT_EQ(t.MvpPlayer[2], 6);
  EXPECT_EQ(t.MvpPlayer[3], 1);
  EXPECT_EQ(t.MvpPlayer[4], 0);
  EXPECT_EQ(t.MvpScore[1], 30);
  EXPECT_EQ(t.MvpLines[1], "PG Al High - BOS");
  EXPECT_EQ(t.MvpLines[2], "SG Al Abcdefghijklmno - BOS");
  const auto lines = ZQLEAGUEREPORTS::LeagueMVPLines(t, false, false);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], "    MVP Award Standings");
  EXPECT_EQ(lines[1], "  1 PG Al High - BOS");
  EXPECT_EQ(lines[4], "  4 ");
  EXPECT_EQ(lines[100], "100 ");
  EXPECT_EQ(ZQLEAGUEREPORTS::LeagueMVPLines(t, true, false).size(), 1u);
  EXPECT_TRUE(ZQLEAGUEREPORTS::LeagueMVPLines(t, false, true).empty());
}

TEST_F(LeagueMvpTest, NoPlayerFileGivesEmptyStandings) {
  const auto t = ZQLEAGUEREPORTS::LeagueMVP(p);
  EXPECT_EQ(t.MvpPlayer[1], 0);
  EXPECT_EQ(t.MvpLines[1], "");
}

}  // namespace
