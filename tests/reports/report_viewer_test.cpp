#include "reports/report_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "reports/report_file.h"
#include "support/temp_folder.h"

namespace {

class ReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { p.folders.LeagueFolder = folder.path(); }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(ReportViewerTest, AReportOf6000LinesShowsTheFirst5000) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 6000; ++i) lines.push_back("line " + std::to_string(i));
  reports::WriteReportFile(p, lines);
  p.settings.QXsetup.BoxViewTab = 9;
  ZQSTATREPORT::LoadReport(p);
  EXPECT_EQ(p.reports.ReportLineCount, 5000);
  EXPECT_EQ(ZQSTATREPORT::ScrollMaximum(p.reports.ReportLineCount), 5000);
  EXPECT_EQ(p.reports.ReportLines[5000], "line 5000" + std::string(160, ' '));
  EXPECT_EQ(p.settings.QXsetup.BoxViewTab, 2);
  EXPECT_EQ(p.reports.ReportViewerActive, 1);

  p.shell.ReportType = "STANDINGS";
  ZQSTATREPORT::ExitForm(p);
  EXPECT_EQ(p.reports.ReportLineCount, 0);
  EXPECT_TRUE(p.reports.ReportLines.empty());
  EXPECT_EQ(p.shell.ReportType, "");
  EXPECT_EQ(p.reports.ReportViewerActive, 0);
}

TEST_F(ReportViewerTest, AnEmptyReportHasAScrollRangeOfOne) {
  reports::WriteReportFile(p, {});
  ZQSTATREPORT::LoadReport(p);
  EXPECT_EQ(p.reports.ReportLineCount, 0);
  EXPECT_EQ(ZQSTATREPORT::ScrollMaximum(0), 1);
}

TEST(WheelPosition, TheFiftyOneEntriesSpreadOverTheReport) {
  const struct {
    int maximum, index, position;
  } cases[] = {
      {1000, 0, 1}, {1000, 1, 20}, {1000, 50, 1000}, {30, 0, 1},   {30, 1, 1},
      {30, 2, 2},   {30, 30, 30},  {30, 31, 30},     {30, 50, 30}, {1, 50, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZQSTATREPORT::WheelPosition(c.maximum, c.index), c.position) << c.maximum << " " << c.index;
}

TEST(BoxPictureTop, ScrollsInStepsAndStopsAtTheBackgroundsBottom) {
  const struct {
    int position, picture, background, top;
  } cases[] = {
      {1, 5000, 3000, 0},     {2, 5000, 3000, -300}, {3, 5000, 3000, -600},
      {8, 5000, 3000, -2000}, {5, 2000, 3000, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZQSTATREPORT::BoxPictureTop(c.position, c.picture, c.background), c.top) << c.position;
}

}  // namespace
