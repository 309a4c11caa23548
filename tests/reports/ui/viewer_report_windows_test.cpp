#include "reports/ui/viewer_report_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QUrl>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "folders/help_documents.h"
#include "program/program.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/report_page.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportRoadTest : public ::testing::Test {
 protected:
  ReportRoadTest() {
    p.folders.LeagueFolder = folder.path();
    p.folders.ProgramFolder = folder.path();
    p.settings.QXsetup.ReportViewerFontSize = 12;
    p.settings.QXsetup.ReportTipVersion = ZqAbout::kVersionMajor;
    auto owned = std::make_unique<ui::ViewerReportWindows>(nullptr);
    windows = owned.get();
    p.reportWindows = std::move(owned);
    windows->SetUrlOpener([this](const QUrl& url) {
      opened.push_back(url);
      return true;
    });
  }
  void Report(const std::string& key, const std::vector<std::string>& lines) {
    reports::WriteReportFile(p, lines);
    p.reports.ReportType = reports::ReportKindOfKey(key);
  }

  testsupport::TempFolder folder;
  Program p;
  ui::ViewerReportWindows* windows = nullptr;
  std::vector<QUrl> opened;
};

TEST_F(ReportRoadTest, EveryReportReachesTheViewerThroughTheRouter) {
  std::vector<std::string> seen;
  windows->SetModalRunner([&](ui::ZQSTATREPORT& w) {
    w.show();
    QApplication::processEvents();
    seen.push_back(std::string(reports::ReportKey(p.reports.ReportType)) + ":" +
                   w.StatPage->Row(1).caption.substr(0, 7));
    w.WheelList->setCurrentIndex(10);
    seen.push_back(std::to_string(w.TopLine));
    // A report made while the viewer is showing moves its page back to the first line.
    reports::WriteReportFile(p, {"other"});
    ZQMAINMENU::StatReportXXX(p);
    seen.push_back(std::to_string(w.TopLine));
    w.ExitForm();
  });
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back("line " + std::to_string(i));
  Report("STANDINGS", lines);
  ZQMAINMENU::StatReportXXX(p);
  EXPECT_EQ(seen, (std::vector<std::string>{"STANDINGS: line 1", "20", "1"}));
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  ASSERT_NE(windows->Viewer(), nullptr);  // kept, hidden, for the next report
  EXPECT_FALSE(windows->Viewer()->isVisible());

  // The close box unloads it: the next report makes it afresh.
  windows->SetModalRunner([&](ui::ZQSTATREPORT& w) {
    w.show();
    QApplication::processEvents();
    seen.push_back(w.BoxView->isVisible() ? "graphical box" : w.StatPage->Row(1).caption.substr(0, 8));
    w.close();
  });
  Report("BOX", {"Box one"});
  ZQMAINMENU::StatReportXXX(p);
  EXPECT_EQ(seen.back(), "graphical box");
  EXPECT_EQ(windows->Viewer(), nullptr);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
}

TEST_F(ReportRoadTest, TheEditorAndTheHtmlPageOpenThroughTheDesktop) {
  p.settings.QXsetup.ReportOutput = 1;
  Report("STANDINGS", {"Standings", "x < y"});
  ZQMAINMENU::StatReportXXX(p);
  p.settings.QXsetup.ReportOutput = 2;
  Report("STANDINGS", {"Standings", "x < y"});
  ZQMAINMENU::StatReportXXX(p);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(reports::ReportFilePath(p))));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(QString::fromStdString(reports::HtmlPagePath(p))));
  EXPECT_NE(FileText(reports::HtmlPagePath(p)).find("x &lt; y"), std::string::npos);
  EXPECT_EQ(windows->Viewer(), nullptr);
}

// With the default output "Document" and no program on the desktop that opens the report (the URL
// opener fails), nothing is shown and no message is given; the HTML page likewise.
TEST_F(ReportRoadTest, AReportTheDesktopCannotOpenShowsNothingAndNoMessage) {
  windows->SetUrlOpener([this](const QUrl& url) {
    opened.push_back(url);
    return false;
  });
  int viewers = 0;
  windows->SetModalRunner([&](ui::ZQSTATREPORT& w) {
    ++viewers;
    w.ExitForm();
  });
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (int output : {1, 2}) {
    SCOPED_TRACE(output);
    p.settings.QXsetup.ReportOutput = static_cast<std::uint8_t>(output);
    Report("TOURNAMENT", {"Brackets", "Boston 4"});
    ZQMAINMENU::StatReportXXX(p);
    const std::string file = output == 1 ? reports::ReportFilePath(p) : reports::HtmlPagePath(p);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), QUrl::fromLocalFile(QString::fromStdString(file)));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  }
  EXPECT_EQ(viewers, 0);
}

TEST(ReportWindowsInstall, TheMainWindowShowsReportsInTheViewer) {
  testsupport::TempFolder home;
  auto p = std::make_unique<Program>();
  {
    ui::ZQMAINMENU window(*p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
    EXPECT_NE(dynamic_cast<ui::ViewerReportWindows*>(p->reportWindows.get()), nullptr);
  }
  EXPECT_EQ(p->reportWindows, nullptr);
}

}  // namespace
