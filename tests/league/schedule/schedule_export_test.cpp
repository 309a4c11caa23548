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

TEST_F(ScheduleExportTest, TheExportWritesOneLinePerGameLeavingDeletedGamesOut) {
  AddSample();
  prompts().files = {file("Season")};
  ASSERT_TRUE(ZQSCHEDULE::ExportCsvSchedule_Click(p));
  EXPECT_EQ(base::ReadWholeFile(file("Season.csv")),
            "October,30,Avon,Bree\r\n"
            "November,3,Avon,Bree\r\n"
            "January,5,Bree,Crickhollow\r\n"
            "September,30,Crickhollow,Bree\r\n"
            "August,1,Bree,Avon\r\n");

  // A name that ends in ".csv" keeps it; a schedule of deleted games exports no line.
  for (int g = 1; g <= p.league.ScheduleCount; ++g) p.league.Schedule[g].Status.set("D");
  prompts().files = {file("Empty.CSV")};
  ASSERT_TRUE(ZQSCHEDULE::ExportCsvSchedule_Click(p));
  EXPECT_EQ(base::ReadWholeFile(file("Empty.CSV")), "");

  // Cancelled: nothing written.
  EXPECT_FALSE(ZQSCHEDULE::ExportCsvSchedule_Click(p));
}

TEST_F(ScheduleExportTest, ACityWithACommaOrAFormulaStartIsWrittenAsOneSafeField) {
  p.league.Teams[1].City.set("Avon, Bree");
  p.league.Teams[2].City.set("=HYPERLINK(1)");
  Add(1, 2, 10, 30);
  prompts().files = {file("Season")};
  ASSERT_TRUE(ZQSCHEDULE::ExportCsvSchedule_Click(p));
  EXPECT_EQ(base::ReadWholeFile(file("Season.csv")), "October,30,\"Avon, Bree\",'=HYPERLINK(1)\r\n");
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
