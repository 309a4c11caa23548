#include "storage/report_output/report_router.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/recording_report_windows.h"
#include "support/temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportRouterTest : public ::testing::Test {
 protected:
  void SetUp() override { p.folders.LeagueFolder = folder.path(); }

  // A producer's side: the report file, the key, the router.
  void Report(const std::string& key, const std::vector<std::string>& lines) {
    reports::WriteReportFile(p, lines);
    p.reports.ReportType = reports::ReportKindOfKey(key);
    ZQMAINMENU::StatReportXXX(p);
  }
  void Outputs(int general, int box) {
    p.settings.QXsetup.ReportOutput = static_cast<std::uint8_t>(general);
    p.settings.QXsetup.BoxReportOutput = static_cast<std::uint8_t>(box);
  }

  testsupport::TempFolder folder;
  Program p;
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
};

TEST_F(ReportRouterTest, TheFilesLieInsideTheLeagueFolder) {
  p.folders.LeagueFolder = "/leagues/Mine";  // no separator at its end
  EXPECT_EQ(reports::ReportFilePath(p), "/leagues/Mine/VLT.txt");
  EXPECT_EQ(reports::HtmlPagePath(p), "/leagues/Mine/TEMPVLT.htm");
}

TEST_F(ReportRouterTest, KeysBeginningWithBoxTakeTheBoxOutput) {
  Outputs(1, 0);
  const std::string editor = "open " + reports::ReportFilePath(p);
  const struct {
    const char* key;
    std::vector<std::string> calls;
  } cases[] = {
      {"BOX", {"viewer BOX", "wheel"}},
      {"BOXSCORE", {"viewer BOXSCORE", "wheel"}},
      {"BOX-OLD", {"viewer BOX-OLD", "wheel"}},
      {"STANDINGS", {editor}},
      {"Highlights", {editor}},
      {".BOXSCORE", {editor}},
  };
  for (const auto& c : cases) {
    windows.calls.clear();
    Report(c.key, {"Title"});
    EXPECT_EQ(windows.calls, c.calls) << c.key;
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "") << c.key;
  }
}

TEST_F(ReportRouterTest, AVisibleViewerIsNotShownAgainButGoesBackToItsFirstLine) {
  Outputs(0, 0);
  windows.viewerVisible = true;
  Report("STANDINGS", {"Title"});
  EXPECT_EQ(windows.calls, std::vector<std::string>{"wheel"});
}

TEST_F(ReportRouterTest, TheHtmlOutputWritesThePageAndOpensIt) {
  Outputs(2, 0);
  Report("STANDINGS", {"Standings", "A & B <x>", ".hidden"});
  EXPECT_EQ(windows.calls, std::vector<std::string>{"open " + reports::HtmlPagePath(p)});
  EXPECT_EQ(FileText(reports::HtmlPagePath(p)),
            "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
            "Standings\r\n<HR>\r\nA & B &lt;x>\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
  EXPECT_EQ(p.reports.ReportLineCount, 3);
}

// A desktop with no program for the report file or the page: the desktop's answer is not looked at, so
// nothing is shown and no message is given; the router's clean-up runs all the same.
TEST_F(ReportRouterTest, AReportTheDesktopCannotOpenShowsNothingAndNoMessage) {
  windows.desktopOpens = false;
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (int code : {1, 2}) {
    SCOPED_TRACE(code);
    Outputs(code, 0);
    windows.calls.clear();
    Report("TOURNAMENT", {"Brackets"});
    const std::string file = code == 1 ? reports::ReportFilePath(p) : reports::HtmlPagePath(p);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"open " + file});
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  }
}

// A page that cannot be written (a folder holds its name) is told; nothing is opened or shown.
TEST_F(ReportRouterTest, AReportPageThatCannotBeWrittenIsTold) {
  std::filesystem::create_directory(reports::HtmlPagePath(p));
  Outputs(2, 0);
  Report("STANDINGS", {"Standings"});
  EXPECT_TRUE(windows.calls.empty());
  const auto messages = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("The report page could not be written (", 0), 0u) << messages[0];
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
}

TEST_F(ReportRouterTest, TheHtmlOutputStopsAtTheLineCapAndAnEmptyReportGivesTheFrame) {
  Outputs(2, 2);
  std::vector<std::string> lines(reports::kReportLineCap + 5, "x");
  Report("STANDINGS", lines);
  EXPECT_EQ(p.reports.ReportLineCount, reports::kReportLineCap);

  Report("BOX", {});
  EXPECT_EQ(p.reports.ReportLineCount, 0);
  EXPECT_EQ(FileText(reports::HtmlPagePath(p)),
            "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
            "</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST_F(ReportRouterTest, EveryOutputEndsWithTheRepaintAndTheCleanUp) {
  int repaints = 0;
  p.teamSlots.CurrentTeam = 7;
  p.dashboard.RepaintDashboard = [&] {
    ++repaints;
    p.teamSlots.CurrentTeam = 99;  // the repaint works on other teams
  };
  for (int code : {0, 1, 2, 3}) {
    Outputs(code, code);
    p.reports.ReportScrolled = p.reports.BoxPictureShown = p.reports.ReportViewerActive = 1;
    windows.calls.clear();
    Report("STANDINGS", {"Title"});
    EXPECT_EQ(p.teamSlots.CurrentTeam, 7) << code;
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "") << code;
    EXPECT_EQ(p.reports.ReportScrolled + p.reports.BoxPictureShown + p.reports.ReportViewerActive, 0) << code;
    if (code == 3) {
      EXPECT_TRUE(windows.calls.empty());  // an unknown output shows nothing
    }
  }
  EXPECT_EQ(repaints, 4);
}

// The main window shows the hourglass from the router's start until after the repaint, whatever the output.
TEST_F(ReportRouterTest, TheMainWindowShowsTheHourglassWhileTheReportIsHandedOver) {
  p.dashboard.ShowBusyPointer = [&](bool busy) { windows.calls.emplace_back(busy ? "hourglass" : "default"); };
  p.dashboard.RepaintDashboard = [&] { windows.calls.emplace_back("repaint"); };
  const std::string editor = "open " + reports::ReportFilePath(p);
  const struct {
    int code;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"hourglass", "viewer STANDINGS", "wheel", "repaint", "default"}},
      {1, {"hourglass", editor, "repaint", "default"}},
      {2, {"hourglass", "open " + reports::HtmlPagePath(p), "repaint", "default"}},
      {3, {"hourglass", "repaint", "default"}},
  };
  for (const auto& c : cases) {
    Outputs(c.code, c.code);
    windows.calls.clear();
    Report("STANDINGS", {"Title"});
    EXPECT_EQ(windows.calls, c.calls) << c.code;
  }
}

TEST_F(ReportRouterTest, WithoutReportWindowsTheReportIsShownAsText) {
  p.reportWindows.reset();
  Report("STANDINGS", {"Title"});
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, "textfile");
  EXPECT_EQ(prompts.shown[0].text, reports::ReportFilePath(p));
}

}  // namespace
