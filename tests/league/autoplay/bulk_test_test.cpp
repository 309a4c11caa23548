// The bulk replay test: the results file's lines, and a run of replays that ends each replay when no
// marked game can be chosen.
#include "league/autoplay/bulk_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "league/autoplay/autoplay_league.h"
#include "storage/schedule_file.h"

namespace {

using autoplay_league::AutoPlayTest;

TEST(BulkReplay, TheResultsFileHoldsEachTeamsAveragesOverItsReplays) {
  Program p;
  TeamRecord& team = p.league.Teams.at(1);
  team.InUse = 1;
  team.City = "Atlanta";
  p.league.Teams.at(2).InUse = 1;
  p.league.Teams.at(2).City = "  Boston";
  ZQAUTOPLAY::BulkTotals t;
  t.BulkSeasons[1] = 2;
  t.BulkGames[1] = 10;
  t.BulkWins[1] = 7;
  t.BulkLosses[1] = 3;
  t.BulkFGM[1][1] = 400;
  t.BulkFGA[1][1] = 900;
  t.BulkF3M[1][1] = 50;
  t.BulkF3A[1][1] = 150;
  t.BulkFTM[1][1] = 150;
  t.BulkTO[1][1] = 120;
  t.BulkSeasons[2] = 1;  // in use in one replay, without a game
  const std::string csv = ZQAUTOPLAY::BulkReplayCsv(t, p);
  EXPECT_EQ(
      csv,
      "Team, Seasons, Wins, Losses, FGM, FGA, FG%, F3M, F3A, F3%, FTM, TO, Pts,Opp-FGM, Opp-FGA, Opp-FG%, "
      "Opp-F3M, Opp-F3A, Opp-F3%, Opp-FTM, Opp-TO, Opp-Pts\r\n"
      "Atlanta,2,3.5,1.5,40.0,90.0,.444,5.0,15.0,.333,15.0,12.0,100.0,0.0,0.0,.000,0.0,0.0,.000,0.0,0.0,0."
      "0\r\n"
      "Boston,1,0.0,0.0,0.0,0.0,.000,0.0,0.0,.000,0.0,0.0,0.0,0.0,0.0,.000,0.0,0.0,.000,0.0,0.0,0.0\r\n");
  EXPECT_EQ(ZQAUTOPLAY::BulkRunQuestion(5), "Run 5 Replays?");
  EXPECT_EQ(ZQAUTOPLAY::BulkCompletedText(0), "Bulk Completed: 0");
}

TEST(BulkReplay, IsReachedOnlyInABuildWithTheDeveloperOption) {
#ifdef RDD_DEVELOPER_TOOLS
  EXPECT_TRUE(ZQAUTOPLAY::BulkTestAvailable());
#else
  EXPECT_FALSE(ZQAUTOPLAY::BulkTestAvailable());
#endif
}

// Two replays of a short season whose last game has a human coach, which auto-play does not play: each
// replay plays the two other games and ends when nothing more can be played; each team's line counts
// both replays.
TEST_F(AutoPlayTest, EachReplayPlaysTheSeasonAndEndsWhenNoGameCanBeChosen) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 2}, {1, 3, 11, 3, "HC"}});
  int resets = 0;
  auto reset = [&](Program& q) {
    ++resets;
    fixture_league::WriteLeague(q.folders.LeagueFolder);  // the records back to none
    ZQLOAD::LoadAllTeams(q);
    for (int g = 1; g <= q.league.ScheduleCount; ++g)
      q.league.Schedule[static_cast<std::size_t>(g)].Status = "U";
    ZQLOAD::SaveSchedule(q);
  };
  ZQAUTOPLAY::BulkTotals totals;
  // The count after each replay, before its file is written.
  std::vector<std::string> done;
  const std::string file = base::JoinPath(p.folders.LeagueFolder, "BulkReplay.csv");
  const auto replayDone = [&](int completed) {
    done.push_back(std::to_string(completed) + (std::filesystem::exists(file) ? " after a file" : ""));
  };
  EXPECT_EQ(ZQAUTOPLAY::BulkRun(p, 2, totals, reset, replayDone), 2);
  EXPECT_EQ(done, (std::vector<std::string>{"1", "2 after a file"}));
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(statuses(), "PPU");
  for (int t = 1; t <= fixture_league::kTeams; ++t) {
    EXPECT_EQ(totals.BulkSeasons[static_cast<std::size_t>(t)], 2) << t;
    EXPECT_EQ(totals.BulkGames[static_cast<std::size_t>(t)], 2) << t;
  }
  const std::string csv = base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "BulkReplay.csv"));
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + fixture_league::kTeams);
  EXPECT_EQ(csv.find("Atlanta,2,"), csv.find('\n') + 1);
  EXPECT_EQ(messages().back(),
            "2 Replays Complete!\nBulkReplay.csv saved in " + p.folders.LeagueFolder + ".");
}

}  // namespace
