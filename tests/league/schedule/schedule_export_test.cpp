#include "league/schedule/schedule_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/builtin_phrases.h"
#include "storage/league_fixture.h"
#include "storage/report_output/report_file.h"

namespace {

class ScheduleExportTest : public league_test::LeagueTest {
 protected:
  ScheduleExportTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    const char* cities[] = {"", "Avon", "Bree", "Crickhollow"};
    for (int t = 1; t <= 3; ++t) {
      p.league.Teams[t].InUse = 1;
      p.league.Teams[t].City.set(cities[t]);
    }
  }
  ScheduleGameRecord& Add(int visitor, int home, int month, int day, const char* status = "U") {
    ScheduleGameRecord& g = p.league.Schedule[++p.league.ScheduleCount];
    g = ScheduleGameRecord{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status.set(status);
    return g;
  }
  void AddSample() {
    Add(1, 2, 10, 30);
    Add(3, 1, 11, 3, "D");
    ScheduleGameRecord& played = Add(1, 2, 11, 3, "P");
    played.Scores[1] = 98;
    played.Scores[2] = 102;
    Add(2, 3, 1, 5, "N");
    Add(3, 2, 9, 30);
    Add(2, 1, 8, 1);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string ReportText() { return base::ReadWholeFile(reports::ReportFilePath(p)); }
};

// The export fills the save-as-CSV window's grid: four columns of 1000 twips, a row per game with status
// "N", "P" or "U" from row 0 on, without a heading row and without gaps.
TEST_F(ScheduleExportTest, TheExportGridHoldsOneRowPerGameLeavingDeletedGamesOut) {
  AddSample();
  const ZqCsv::CsvGrid grid = ZQSCHEDULE::ExportCsvSchedule_Click(p);
  EXPECT_EQ(grid.widths, (std::vector<int>{1000, 1000, 1000, 1000}));
  EXPECT_EQ(grid.cells, (std::vector<std::vector<std::string>>{{"October", "30", "Avon", "Bree"},
                                                               {"November", "3", "Avon", "Bree"},
                                                               {"January", "5", "Bree", "Crickhollow"},
                                                               {"September", "30", "Crickhollow", "Bree"},
                                                               {"August", "1", "Bree", "Avon"}}));

  // A schedule of deleted games leaves the grid without rows.
  for (int g = 1; g <= p.league.ScheduleCount; ++g) p.league.Schedule[g].Status.set("D");
  EXPECT_TRUE(ZQSCHEDULE::ExportCsvSchedule_Click(p).cells.empty());
}

TEST_F(ScheduleExportTest, TheScheduleReportListsUnplayedAndPlayedGames) {
  AddSample();
  ZQSCHEDULE::PRINTSCHEDULE_Click(p);
  EXPECT_EQ(ReportText(),
            "Schedule\r\n"
            "\r\n"
            "October  30    Avon @ Bree\r\n"
            "November  3    Avon 98 Bree 102\r\n"
            "September  30  Crickhollow @ Bree\r\n"
            "August  1      Bree @ Avon\r\n");
  EXPECT_EQ(prompts().shown.back().kind, "textfile");
}

TEST_F(ScheduleExportTest, TheGameListPrintsAsShownAndAnEmptyListPrintsNothing) {
  EXPECT_FALSE(ZQSCHEDULE::PrintCommand_Click(p, {}));
  EXPECT_FALSE(std::filesystem::exists(reports::ReportFilePath(p)));
  EXPECT_TRUE(prompts().shown.empty());

  EXPECT_TRUE(ZQSCHEDULE::PrintCommand_Click(p, {"Nov 3   98 @Bree 102", "Jan 5    0  Bree   0"}));
  EXPECT_EQ(ReportText(), "Schedule\r\n\r\nNov 3   98 @Bree 102\r\nJan 5    0  Bree   0\r\n");
}

}  // namespace
