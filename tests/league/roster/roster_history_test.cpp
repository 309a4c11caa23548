#include "league/roster/roster_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/record_file.h"
#include "program/program.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kHistoryTeam = 3;

class RosterHistoryTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    p.folders.DataRoot = path("");
    p.settings.QXsetup.CurrentEncyclopedia = 2;
    p.settings.QXsetup.EncName[2] = "Classics";
    p.teamSlots.CurrentTeam = kHistoryTeam;
    p.league.Teams[kHistoryTeam].Abbreviation = "BOS";
  }
  // A season of 10 games: 100.0 scored and 95.5 allowed a game.
  TeamRecord Season(int year, const char* abbrev, int wins) {
    TeamRecord t{};
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.City = "Boston";
    t.Coach = "Red";
    t.Abbreviation = abbrev;
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(10 - wins);
    t.SeasonTotals[1] = Line(400, 800, 50, 150);
    t.SeasonTotals[2] = Line(380, 810, 45, 150);
    t.TeamRebounds[2] = 20;
    t.OpponentTeamRebounds = 30;
    return t;
  }
  static TeamStatLine Line(int fgm, int fga, int threes, int ftm) {
    TeamStatLine s{};
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
    s.ThreesMade = static_cast<std::int16_t>(threes);
    s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    s.Rebounds = 400;
    return s;
  }
  void Write(const std::vector<TeamRecord>& seasons) {
    base::RecordFile file(path("Classics-Team"), kTeamRecordLength);
    for (std::size_t i = 0; i < seasons.size(); ++i)
      file.write(static_cast<std::int64_t>(i + 1), &seasons[i], sizeof(TeamRecord));
  }
  Program p;
};

TEST_F(RosterHistoryTest, TheGeneralReportBySeason) {
  TeamRecord none = Season(1990, "BOS", 0);
  none.Losses = 0;
  Write({Season(1999, "bos ", 6), Season(1985, "BOS", 7), Season(1990, "NYK", 5), none});
  const auto h = ZQROSTER::DisplayHistory(p, kHistoryTeam, 0, 0);
  ASSERT_EQ(h.Cells.size(), 3u);
  EXPECT_EQ(h.Cells[0], (std::vector<std::string>{"Year", "Team", "Coach", "    G", "    W", "    L", "  Pct",
                                                  "  Avg", "  Opp", "  Diff"}));
  EXPECT_EQ(h.Cells[1], (std::vector<std::string>{"1985", "Boston              ", "Red                 ",
                                                  "10", "7", "3", ".700", "100.0", "95.5", "4.5"}));
  EXPECT_EQ(h.Cells[2][0], "1999");
  EXPECT_EQ(h.Widths[2], 1800);
}

TEST_F(RosterHistoryTest, TeamAndOpponentStatistics) {
  Write({Season(1985, "BOS", 7)});
  auto h = ZQROSTER::DisplayHistory(p, kHistoryTeam, 1, 0);
  ASSERT_EQ(h.Cells.size(), 2u);
  EXPECT_EQ(h.Cells[0][1], "Team");
  EXPECT_EQ(h.Cells[1][6], "40.0");
  EXPECT_EQ(h.Cells[1][8], ".500");
  EXPECT_EQ(h.Cells[1][11], ".000");  // no three-point attempts
  EXPECT_EQ(h.Cells[1][15], "42.0");  // with the team rebounds
  EXPECT_EQ(h.Cells[1][23], "1000");
  EXPECT_EQ(h.Widths[23], 0);
  h = ZQROSTER::DisplayHistory(p, kHistoryTeam, 2, 1);
  EXPECT_EQ(h.Cells[0][1], "Opponent");
  EXPECT_EQ(h.Cells[1][1], "Boston              ");
  EXPECT_EQ(h.Cells[1][6], "380");
  EXPECT_EQ(h.Cells[1][15], "400");  // totals leave the team rebounds out
  EXPECT_EQ(h.Cells[1][24], "95.5");
  EXPECT_NE(h.Widths[23], 0);
}

TEST_F(RosterHistoryTest, NoFileOrAListBeingFilledGivesNoSeasons) {
  EXPECT_EQ(ZQROSTER::DisplayHistory(p, kHistoryTeam, -1, -1).Cells.size(), 1u);
  p.settings.QXsetup.EncName[2] = "../Classics";
  Write({Season(1985, "BOS", 7)});
  EXPECT_EQ(ZQROSTER::DisplayHistory(p, kHistoryTeam, 0, 0).Cells.size(), 1u);
  p.roster.FillingEncyclopediaList = true;
  EXPECT_TRUE(ZQROSTER::DisplayHistory(p, kHistoryTeam, 0, 0).Cells.empty());
}

}  // namespace
