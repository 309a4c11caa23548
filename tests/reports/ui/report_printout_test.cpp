#include "reports/ui/report_printout.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/fixed_font.h"
#include "program/program.h"
#include "reports/report_viewer.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/temp_folder.h"

namespace {

// The page count that a PDF file states.
int PdfPageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const QRegularExpressionMatch m = QRegularExpression(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))",
                                                       QRegularExpression::DotMatchesEverythingOption)
                                        .match(QString::fromLatin1(bytes));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(ReportPrintout, PrintsToPdfInCourierOfNineOrEightPointsWithItsHeadingsBold) {
  testsupport::TempFolder folder;
  Program p;
  p.folders.LeagueFolder = folder.path();
  const struct {
    int longest;
    int points;
  } cases[] = {{70, 9}, {71, 8}};
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back("line " + std::to_string(i));
    lines[0] = "Standings";
    lines[1] = "East      Neutral   ";
    lines[2] = std::string(static_cast<std::size_t>(c.longest), 'x') + "     ";
    reports::WriteReportFile(p, lines);
    ZQSTATREPORT::LoadReport(p);  // as the viewer holds it, with its trailing blanks
    p.reports.ReportType = ReportKind::Standings;

    const std::string pdf = folder.file("report" + std::to_string(c.longest) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    const ui::Printout printout = ui::PrintReport(p, printer);

    EXPECT_EQ(printout.font.pointSize(), c.points) << c.longest;
    // Courier New, or the system's fixed face where that family resolves to a proportional one.
    EXPECT_EQ(printout.font, platform::FixedColumnFont(c.points));
    EXPECT_TRUE(QFontInfo(printout.font).fixedPitch());
    ASSERT_GE(printout.pages.size(), 2u);
    EXPECT_EQ(PdfPageCount(pdf), static_cast<int>(printout.pages.size()));
    // Every page but the last is full, and the lines follow each other from page to page.
    std::vector<QString> printed;
    for (std::size_t i = 0; i < printout.pages.size(); ++i) {
      if (i + 1 < printout.pages.size()) {
        EXPECT_EQ(printout.pages[i].size(), printout.pages[0].size());
      }
      for (const ui::PrintedLine& line : printout.pages[i]) printed.push_back(line.text);
    }
    ASSERT_EQ(printed.size(), 200u);
    EXPECT_EQ(printed[0], " Standings");
    EXPECT_EQ(printed[1], " East      Neutral");
    EXPECT_EQ(printed[2], " " + QString(c.longest, 'x'));
    EXPECT_EQ(printed[199], " line 200");
    EXPECT_EQ(printout.pages[0][0].style, reports::LineStyle{});
    EXPECT_EQ(printout.pages[0][1].style, (reports::LineStyle{true, true}));
    EXPECT_EQ(printout.pages[0][2].style, reports::LineStyle{});
  }
}

}  // namespace
