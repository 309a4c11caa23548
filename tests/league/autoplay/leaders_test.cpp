#include "league/autoplay/leaders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/numtext.h"
#include "base/record_file.h"
#include "league/autoplay/day_display_league.h"
#include "storage/records/player_record.h"

namespace {

using ZQAUTOPLAY::DisplayLeaders;
using ZQAUTOPLAY::LeadersView;

class LeadersTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  LeadersTest() { p.league.AllPlayers.resize(100); }

  void entry(int category, int rank, const std::string& name, const std::string& team, int value,
             int player) {
    lists.LeaderName(category, rank) = name;
    lists.LeaderTeam(category, rank) = team;
    lists.LeaderValue(category, rank) = static_cast<std::int16_t>(value);
    lists.LeaderPlayerId(category, rank) = static_cast<std::int16_t>(player);
  }
  void saveLists() { base::RecordFile(root.file("ZqLeaders"), kLeadersRecordLength).writeRecord(1, lists); }
  // Player `id` in the player file with his season line.
  void savePlayer(int id, const StatLine& season) {
    PlayerRecord r{};
    r.FirstName = "First";
    r.LastName = "Last";
    r.Stats[kReplaySet] = season;
    base::RecordFile(root.file("ZQPLAYER"), kPlayerRecordLength).writeRecord(id, r);
  }

  LeadersRecord lists{};
};

TEST(LeaderGrid, ColumnsTakeFiftyTwoTwentyOneAndTwentyFivePercent) {
  EXPECT_EQ(ZQAUTOPLAY::LeaderColumnWidths(2310), (std::array<int, 3>{1201, 485, 578}));
}

TEST_F(LeadersTest, PercentagesShowAsStoredAndPerGameFiguresFollowThePlayerFile) {
  entry(6, 1, "Shooter", "AAA", 523, 7);
  entry(6, 2, "Perfect", "BBB", 1000, 8);
  entry(6, 3, "Poor", "CCC", 5, 9);
  entry(1, 1, "Scorer", "AAA", 2100, 10);
  entry(2, 1, "Idle", "BBB", 700, 11);
  entry(2, 2, "Nobody", "CCC", 600, 0);
  saveLists();
  StatLine scorer{};
  scorer.Games = 10;
  scorer.FieldGoalsMade = 80;
  scorer.ThreesMade = 10;
  scorer.FreeThrowsMade = 40;
  savePlayer(10, scorer);
  StatLine idle{};
  idle.Rebounds = 7;
  savePlayer(11, idle);

  const LeadersView v = DisplayLeaders(p);
  EXPECT_EQ(v.Grids[6].Cells[0][0], "Field Goal%");
  EXPECT_EQ(v.Grids[6].Cells[1][2], ".523");
  EXPECT_EQ(v.Grids[6].Cells[2][2], "1.000");
  EXPECT_EQ(v.Grids[6].Cells[3][2], ".005");
  EXPECT_EQ(v.Grids[1].Cells[1][0], "Scorer" + std::string(19, ' '));
  EXPECT_EQ(v.Grids[1].Cells[1][1], "AAA");
  EXPECT_EQ(v.Grids[1].Cells[1][2], "21.0");
  EXPECT_EQ(p.league.AllPlayers[10].Stats[kReplaySet].FieldGoalsMade, 80);  // read again into the table
  EXPECT_EQ(v.Grids[2].Cells[1][2], "7.0");                                // no games: over 1
  EXPECT_EQ(v.Grids[2].Cells[2][0], "Nobody" + std::string(19, ' '));
  EXPECT_EQ(v.Grids[2].Cells[2][2], "");  // no player number: no figure
}

TEST_F(LeadersTest, ARankWithoutAnEntryLeavesItsRowEmpty) {
  for (int r : {1, 2, 4, 5}) entry(7, r, "P" + std::to_string(r), "AAA", 800, 0);
  entry(7, 3, "Unqualified", "AAA", -99, 0);
  saveLists();
  const LeadersView v = DisplayLeaders(p);
  for (int r : {1, 2, 4, 5})
    EXPECT_EQ(numtext::Trim(v.Grids[7].Cells[static_cast<std::size_t>(r)][0]), "P" + std::to_string(r));
  EXPECT_EQ(v.Grids[7].Cells[3][0], "");
}

TEST_F(LeadersTest, HiddenResultsShowAsterisksInEveryRowWithAnEntry) {
  entry(1, 1, "Scorer", "AAA", 2100, 10);
  saveLists();
  p.dayDisplay.HideScores = 1;
  const LeadersView v = DisplayLeaders(p);
  for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(v.Grids[1].Cells[1][c], std::string(19, '*'));
  EXPECT_EQ(v.Grids[1].Cells[2][0], "");
  EXPECT_EQ(v.Grids[1].Cells[0][0], "Scoring");
  EXPECT_FALSE(std::filesystem::exists(root.file("ZQPLAYER")));  // the player file is not read
}

TEST_F(LeadersTest, AMissingLeadersFileGivesHeadingsOnlyAndIsCreated) {
  const LeadersView v = DisplayLeaders(p);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(v.Grids[static_cast<std::size_t>(k)].Cells[0][0],
              ZQAUTOPLAY::kLeaderHeadings[static_cast<std::size_t>(k)]);
    EXPECT_EQ(v.Grids[static_cast<std::size_t>(k)].Cells[1][0], "");
  }
  EXPECT_TRUE(std::filesystem::exists(root.file("ZqLeaders")));
}

}  // namespace
