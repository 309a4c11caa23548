#include "reports/report_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/help_documents.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/temp_folder.h"

namespace {

class ReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.folders.LeagueFolder = folder.path();
    p.folders.ProgramFolder = folder.path();
  }
  void Load(const std::string& key, const std::vector<std::string>& lines) {
    reports::WriteReportFile(p, lines);
    ZQSTATREPORT::LoadReport(p);
    p.reports.ReportType = reports::ReportKindOfKey(key);
  }
  // The byte of the settings file at `offset`, as the settings save wrote it.
  int SavedByte(std::size_t offset) const {
    const std::string bytes = base::ReadWholeFile(base::JoinPath(folder.path(), "ZqSetup2020.dat"));
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : -1;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(ReportViewerTest, TheRowsShowTheLinesFromTheScrollPosition) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("Team " + std::to_string(i));
  lines[4] = ".hidden";
  lines[5] = std::string(300, 'x');
  Load("DATABASE", lines);
  const auto caption = [](const std::string& line) {
    return " " + line + std::string(250 - line.size(), ' ');
  };

  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 1), (ZQSTATREPORT::PageRow{caption("Team 1"), {true, false}}));
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 5), ZQSTATREPORT::PageRow{});  // a hidden line is a blank row
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 6).caption, " " + std::string(250, 'x'));
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 10), (ZQSTATREPORT::PageRow{caption("Team 10"), {false, true}}));
  // Past the end a row is the blanks of an empty line.
  const std::string blank = " " + std::string(110, ' ');
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 31), (ZQSTATREPORT::PageRow{blank, {}}));
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 100).caption, blank);
  // Scrolled to line 20, the first row is no heading for being the first.
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 20, 1), (ZQSTATREPORT::PageRow{caption("Team 20"), {false, true}}));
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 20, 11).caption, caption("Team 30"));

  // An empty report still shows line 1 as a heading.
  Load("DATABASE", {});
  EXPECT_EQ(ZQSTATREPORT::PageRowAt(p, 1, 1), (ZQSTATREPORT::PageRow{blank, {true, false}}));
}

TEST_F(ReportViewerTest, TheReportFontSizeSetsTheRowsAndIsSavedAtOnce) {
  const struct {
    int item, setting, points, height;
  } cases[] = {{1, 6, 8, 210}, {7, 12, 14, 366}, {9, 14, 16, 418}};
  for (const auto& c : cases) {
    p.reports.ReportScrolled = 1;
    ZQSTATREPORT::ChooseReportFontSize(p, c.item);
    EXPECT_EQ(p.settings.QXsetup.ReportViewerFontSize, c.setting);
    EXPECT_EQ(SavedByte(13508), c.setting);
    EXPECT_EQ(p.reports.ReportScrolled, 0);
    EXPECT_EQ(ZQSTATREPORT::RowFontPoints(p), c.points);
    EXPECT_EQ(ZQSTATREPORT::RowHeight(c.points), c.height);
  }
}

TEST_F(ReportViewerTest, TheBoxFontSizeTakesEffectForBoxScoresOnly) {
  p.settings.QXsetup.BoxFontSize = 0;
  p.reports.ReportType = ReportKind::Standings;
  EXPECT_FALSE(ZQSTATREPORT::ChooseBoxFontSize(p, 2));
  EXPECT_EQ(p.settings.QXsetup.BoxFontSize, 0);
  for (const char* key : {"BOX", "BOXSCORE", ".BOXSCORE", "BOXSCORE--xxx"}) {
    p.reports.ReportType = reports::ReportKindOfKey(key);
    p.settings.QXsetup.BoxFontSize = 0;
    EXPECT_TRUE(ZQSTATREPORT::ChooseBoxFontSize(p, 2)) << key;
    EXPECT_EQ(p.settings.QXsetup.BoxFontSize, 2);
    EXPECT_EQ(SavedByte(13928), 2);
  }
}

TEST_F(ReportViewerTest, TheCloseBoxGivesItsAdviceOncePerMajorVersion) {
  Load("STANDINGS", {"Standings", "line"});
  p.settings.QXsetup.ReportTipVersion = ZqAbout::kVersionMajor - 1;
  EXPECT_TRUE(ZQSTATREPORT::FormUnload(p));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text,
            "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_EQ(prompts().shown[0].title, "Fast Loading Advice");
  EXPECT_EQ(int{p.settings.QXsetup.ReportTipVersion}, ZqAbout::kVersionMajor);
  EXPECT_EQ(SavedByte(14027) + 256 * SavedByte(14028), ZqAbout::kVersionMajor);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  EXPECT_EQ(p.reports.ReportViewerActive, 0);
  EXPECT_EQ(p.reports.ReportLineCount, 2);  // the close box keeps the loaded report

  EXPECT_FALSE(ZQSTATREPORT::FormUnload(p));
  EXPECT_EQ(prompts().shown.size(), 1u);
}

TEST_F(ReportViewerTest, ThePrintoutTrimsItsLinesAndTakesItsSizeFromTheLongest) {
  Load("STANDINGS", {"Standings   ", "East      Neutral", std::string(70, 'a') + "   "});
  const std::vector<ZQSTATREPORT::PrintLine> lines = ZQSTATREPORT::PrintLines(p);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, " Standings");
  EXPECT_EQ(lines[0].style, reports::LineStyle{});
  EXPECT_EQ(lines[1].text, " East      Neutral");
  EXPECT_EQ(lines[1].style, (reports::LineStyle{true, true}));
  EXPECT_EQ(ZQSTATREPORT::PrintFontPoints(p), 9);
  Load("STANDINGS", {"Standings", std::string(71, 'a')});
  EXPECT_EQ(ZQSTATREPORT::PrintFontPoints(p), 8);
  Load("STANDINGS", {});
  EXPECT_EQ(ZQSTATREPORT::PrintFontPoints(p), 9);
  EXPECT_TRUE(ZQSTATREPORT::PrintLines(p).empty());
}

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

  p.reports.ReportType = ReportKind::Standings;
  ZQSTATREPORT::ExitForm(p);
  EXPECT_EQ(p.reports.ReportLineCount, 0);
  EXPECT_TRUE(p.reports.ReportLines.empty());
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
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
