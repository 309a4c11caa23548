#include "storage/report_output/report_html.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/report_output/file_choice.h"
#include "storage/report_output/report_file.h"
#include "support/temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kFrameTop = "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n";
const std::string kFrameEnd = "</PRE>\r\n</BODY>\r\n</HTML>\r\n";

TEST(HtmlPageLines, ATwoLineReportHasTheRuleBetweenItsLines) {
  const std::vector<std::string> lines = {"", "Title   ", "line 2"};
  EXPECT_EQ(reports::HtmlPageLines(lines, 2),
            (std::vector<std::string>{"<HTML>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>", "Title",
                                      "<HR>", "line 2", "</PRE>", "</BODY>", "</HTML>"}));
}

// The text is written as it stands, but a "<" cannot open mark-up in the page.
TEST(HtmlPageLines, HiddenLinesAreLeftOutAndTextIsWrittenAsItStands) {
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> body;
  } cases[] = {
      {{"", "Title"}, {"Title"}},                                     // one line: no rule
      {{"", "Title", ".hidden", "last"}, {"Title", "<HR>", "last"}},  // the rule keeps its place
      {{"", ".dot title", "x"}, {"<HR>", "x"}},
      {{"", "Tom's \"A&B\" &amp; >"}, {"Tom's \"A&B\" &amp; >"}},
      {{"", "Joe</PRE><SCRIPT>x()</SCRIPT>"}, {"Joe&lt;/PRE>&lt;SCRIPT>x()&lt;/SCRIPT>"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> page = reports::HtmlPageLines(c.lines, static_cast<int>(c.lines.size()) - 1);
    ASSERT_GE(page.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(page.begin() + 4, page.end() - 3), c.body) << c.lines[1];
  }
}

// The path without trailing blanks in upper case; the text save adds ".TXT", the HTML save ".htm", when
// the path does not end in it.
TEST(SavePath, IsUpperCaseAndTakesItsExtensionOnce) {
  const struct {
    const char* chosen;
    const char* extension;
    const char* path;
  } cases[] = {
      {"/home/me/Reports/week1", ".txt", "/HOME/ME/REPORTS/WEEK1.TXT"},
      {"/home/me/Reports/Week1.txt  ", ".txt", "/HOME/ME/REPORTS/WEEK1.TXT"},
      {"/r/x.TXT", ".txt", "/R/X.TXT"},
      {"/r/Page", ".htm", "/R/PAGE.htm"},
      {"/r/Page.htm", ".htm", "/R/PAGE.HTM"},
      {"/r/Page.html", ".htm", "/R/PAGE.HTML.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(reports::SavePath(c.chosen, c.extension), c.path) << c.chosen;
}

class ReportSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.folders.LeagueFolder = folder.path();
    // The viewer's loaded report: line n at index n, with trailing blanks.
    reports::WriteReportFile(p, {"Title", ".hidden", "A & B"});
    reports::LoadReportLines(p, reports::kViewerLineCap, 160);
  }
  // The save dialog answered with `name` in the league folder, as its Save button leaves it; the file
  // to write, and whether the overwrite dialog comes first.
  std::string Choose(const std::string& name, const std::string& extension, bool& ask) {
    p.exportFile.ExportExtension = extension;
    ZqMakerSaveFile::Activate(p);
    EXPECT_TRUE(ZqMakerSaveFile::SaveCommand(p, name));
    return ZQSTATREPORT::ChosenSavePath(p, extension, ask);
  }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(ReportSaveTest, TheTextSaveWritesEveryLineTrimmed) {
  bool ask = true;
  const std::string path = Choose("Week1", ".txt", ask);
  EXPECT_EQ(path, folder.file("WEEK1.TXT"));  // the folder as it exists, the new file in upper case
  EXPECT_FALSE(ask);
  ZQSTATREPORT::SaveReportAsText(p, path);
  EXPECT_EQ(FileText(path), "Title\r\n.hidden\r\nA & B\r\n");
}

TEST_F(ReportSaveTest, AnExistingFileOf20BytesOrMoreIsAskedAbout) {
  const struct {
    std::string old;
    void (*answer)(Program&);  // none: not asked
    std::string result;
  } cases[] = {
      {"0123456789", nullptr, "Title\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", ZQDISKCHOICE::Command1, "Title\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", ZQDISKCHOICE::Command2,
       "01234567890123456789\r\n\r\nTitle\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", ZQDISKCHOICE::Command3, "01234567890123456789"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder.file("old.txt"), c.old);
    bool ask = false;
    const std::string path = Choose("old", ".txt", ask);
    EXPECT_EQ(ask, c.answer != nullptr) << c.old.size();
    if (c.answer != nullptr) c.answer(p);
    ZQSTATREPORT::SaveReportAsText(p, path);
    EXPECT_EQ(FileText(folder.file("old.txt")), c.result) << c.old.size();
  }
}

TEST_F(ReportSaveTest, AppendingFindsTheExistingFileWhateverTheCaseOfItsName) {
  WriteBytes(folder.file("Old.TXT"), "01234567890123456789");
  bool ask = false;
  const std::string path = Choose("old", ".txt", ask);
  ASSERT_TRUE(ask);
  ZQDISKCHOICE::Command2(p);
  ZQSTATREPORT::SaveReportAsText(p, path);
  EXPECT_EQ(FileText(folder.file("Old.TXT")), "01234567890123456789\r\n\r\nTitle\r\n.hidden\r\nA & B\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("old.txt")));
}

TEST_F(ReportSaveTest, CancellingTheSaveDialogGivesNoFile) {
  p.exportFile.ExportExtension = ".txt";
  ZqMakerSaveFile::Activate(p);
  ZqMakerSaveFile::CancelCommand(p);
  bool ask = true;
  EXPECT_EQ(ZQSTATREPORT::ChosenSavePath(p, ".txt", ask), "");
  EXPECT_FALSE(ask);
  ZqMakerSaveFile::Activate(p);
  ZqMakerSaveFile::CloseWindow(p);  // the close box: no name
  EXPECT_EQ(ZQSTATREPORT::ChosenSavePath(p, ".htm", ask), "");
}

TEST_F(ReportSaveTest, TheHtmlSaveWritesThePageOfTheLoadedReport) {
  bool ask = true;
  const std::string path = Choose("page", ".htm", ask);
  EXPECT_EQ(path, folder.file("PAGE.HTM"));
  ZQSTATREPORT::SaveReportAsHtml(p, path);
  EXPECT_EQ(FileText(path), kFrameTop + "Title\r\n<HR>\r\nA & B\r\n" + kFrameEnd);
}

}  // namespace
