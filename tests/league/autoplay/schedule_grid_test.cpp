// The schedule grid's clicks: marking by the status column, the coach switch, the team columns and the
// box score column.
#include "league/autoplay/schedule_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/record_file.h"
#include "league/autoplay/autoplay_league.h"
#include "program/team_slot.h"
#include "storage/schedule_file.h"

namespace {

using autoplay_league::AutoPlayTest;
using ZQAUTOPLAY::Grid_Click;

class ScheduleGridTest : public AutoPlayTest {
 protected:
  ScheduleGridTest() {
    schedule({{1, 2, 11, 1, "CC", "U"},
              {3, 4, 11, 1, "CH", "P"},
              {1, 3, 11, 1, "CC", "D"},
              {2, 4, 11, 1, "CX", "U"}});
    // Rows 1 to 4 show games 1 to 4; row 5 shows none.
    p.dayDisplay.RowGame = {0, 1, 2, 3, 4, 0};
  }
};

TEST_F(ScheduleGridTest, TheStatusColumnMarksAndUnmarksAnUnplayedGameOnly) {
  auto first = Grid_Click(p, 1, 0);
  EXPECT_TRUE(first.setCellText);
  EXPECT_EQ(first.cellText, "Play Next");
  EXPECT_EQ(statuses(), "NPDU");
  EXPECT_EQ(Grid_Click(p, 1, 0).cellText, "Unplayed");
  EXPECT_EQ(statuses(), "UPDU");
  EXPECT_FALSE(Grid_Click(p, 3, 0).setCellText);  // deleted: nothing, no message
  EXPECT_TRUE(messages().empty());
  Grid_Click(p, 2, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"This game has been played"});
  EXPECT_EQ(statusesOnDisk(), "UPU");  // nothing saved (the deleted game is not written)
  Grid_Click(p, 5, 0);                 // a row without a game
  Grid_Click(p, 99, 0);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(ScheduleGridTest, TheCoachColumnsSwitchAndSaveTheUnplayedGame) {
  Grid_Click(p, 1, 2);
  Grid_Click(p, 1, 4);
  EXPECT_EQ(p.league.Schedule[1].Coaches[1].str(), "H");
  EXPECT_EQ(p.league.Schedule[1].Coaches[2].str(), "H");
  Grid_Click(p, 4, 4);  // neither "C" nor "H": kept, but the day is redrawn and the schedule saved
  EXPECT_EQ(p.league.Schedule[4].Coaches[2].str(), "X");
  Grid_Click(p, 2, 2);
  EXPECT_EQ(p.league.Schedule[2].Coaches[1].str(), "C");
  EXPECT_EQ(messages(), std::vector<std::string>{"This game has been played"});
  EXPECT_EQ(std::count(windowCalls.begin(), windowCalls.end(), "DisplaySked"), 3);
  Program q;
  q.folders = p.folders;
  q.league.LeagueRules = p.league.LeagueRules;
  ZQLOAD::LoadAllTeams(q);
  ZQLOAD::ReadSchedule(q);
  EXPECT_EQ(q.league.Schedule[1].Coaches[1].str(), "H");
}

TEST_F(ScheduleGridTest, ATeamColumnStopsTheRunAndLoadsTheTeamForItsRoster) {
  p.autoplay.AutoPlayRunning = true;
  const auto click = Grid_Click(p, 1, 3);
  EXPECT_TRUE(click.openRoster);
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_TRUE(p.autoplay.AutoPlayStopped);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
}

TEST_F(ScheduleGridTest, ALeaderColumnOfAnUnplayedGameSaysSo) {
  p.autoplay.AutoPlayRunning = true;
  Grid_Click(p, 1, 7);
  EXPECT_EQ(messages(), std::vector<std::string>{"This game has not been played"});
  EXPECT_TRUE(p.autoplay.AutoPlayRunning);
  EXPECT_FALSE(p.autoplay.KeepDisplayOnActivate);
}

// The box column of a game played through the driver shows its box report and stops the run.
TEST_F(AutoPlayTest, ALeaderColumnOfAPlayedGameShowsItsBoxScore) {
  schedule({{1, 2, 11, 1}});
  showDay(11, 1);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  ASSERT_EQ(statuses(), "P");
  p.dayDisplay.RowGame = {0, 1};
  p.autoplay.AutoPlayRunning = true;
  Grid_Click(p, 1, 5);
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_TRUE(p.autoplay.KeepDisplayOnActivate);
  // The report file was written and shown.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
  EXPECT_GT(base::FileLength(messages()[0]), 1000u);
}

}  // namespace
