#include "reports/report_html.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "reports/report_file.h"
#include "support/temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kFrameTop =
    "<HTML>\r\n<META CHARSET=\"windows-1252\"><BASEFONT FACE=\"COURIER NEW\">\r\n<BODY>\r\n<PRE>\r\n";
const std::string kFrameEnd = "</PRE>\r\n</BODY>\r\n</HTML>\r\n";

TEST(HtmlPageLines, ATwoLineReportHasTheRuleBetweenItsLines) {
  const std::vector<std::string> lines = {"", "Title   ", "line 2"};
  EXPECT_EQ(reports::HtmlPageLines(lines, 2),
            (std::vector<std::string>{
                "<HTML>", "<META CHARSET=\"windows-1252\"><BASEFONT FACE=\"COURIER NEW\">", "<BODY>", "<PRE>",
                "Title", "<HR>", "line 2", "</PRE>", "</BODY>", "</HTML>"}));
}

TEST(HtmlPageLines, HiddenLinesAreLeftOutAndTextIsEscaped) {
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> body;
  } cases[] = {
      {{"", "Title"}, {"Title"}},                                     // one line: no rule
      {{"", "Title", ".hidden", "last"}, {"Title", "<HR>", "last"}},  // the rule keeps its place
      {{"", ".dot title", "x"}, {"<HR>", "x"}},
      {{"", "Tom's \"A&B\" <b>"}, {"Tom&#39;s &quot;A&amp;B&quot; &lt;b&gt;"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> page = reports::HtmlPageLines(c.lines, static_cast<int>(c.lines.size()) - 1);
    ASSERT_GE(page.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(page.begin() + 4, page.end() - 3), c.body) << c.lines[1];
  }
}

TEST(SavePath, KeepsTheUsersCaseAndAddsTheExtensionOnce) {
  const struct {
    const char* chosen;
    const char* extension;
    const char* path;
  } cases[] = {
      {"/home/me/Reports/week1", ".txt", "/home/me/Reports/week1.txt"},
      {"/home/me/Reports/Week1.TXT  ", ".txt", "/home/me/Reports/Week1.TXT"},
      {"/r/x.txt", ".txt", "/r/x.txt"},
      {"/r/Page", ".htm", "/r/Page.htm"},
      {"/r/Page.HTM", ".htm", "/r/Page.HTM"},
      {"/r/Page.html", ".htm", "/r/Page.html.htm"},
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
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string Choose(const std::string& name) {
    prompts().files.push_back(folder.file(name));
    return folder.file(name);
  }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(ReportSaveTest, TheTextSaveWritesEveryLineTrimmed) {
  const std::string path = Choose("Week1");
  ZQSTATREPORT::SaveReportAsText(p);
  EXPECT_EQ(FileText(path + ".txt"), "Title\r\n.hidden\r\nA & B\r\n");
  EXPECT_FALSE(p.exportFile.ExportCancelled);
}

TEST_F(ReportSaveTest, AnExistingFileOf20BytesOrMoreIsAskedAbout) {
  const struct {
    std::string old;
    std::optional<base::Answer> answer;  // none: not asked
    std::string result;
  } cases[] = {
      {"0123456789", std::nullopt, "Title\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", base::Answer::Yes, "Title\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", base::Answer::No, "01234567890123456789\r\n\r\nTitle\r\n.hidden\r\nA & B\r\n"},
      {"01234567890123456789", base::Answer::Cancel, "01234567890123456789"},
  };
  for (const auto& c : cases) {
    const std::string path = Choose("old.txt");
    WriteBytes(path, c.old);
    prompts().shown.clear();
    if (c.answer) prompts().answers.push_back(*c.answer);
    ZQSTATREPORT::SaveReportAsText(p);
    EXPECT_EQ(FileText(path), c.result) << c.old.size();
    if (c.answer) {
      ASSERT_EQ(prompts().shown.size(), 2u);
      EXPECT_EQ(prompts().shown[1].kind, "yesnocancel");
      EXPECT_EQ(prompts().shown[1].text, "Warning , this file already exists!");
      EXPECT_EQ(prompts().shown[1].title, "File already exits");
    } else {
      EXPECT_EQ(prompts().shown.size(), 1u);  // the file choice only
    }
  }
}

TEST_F(ReportSaveTest, AppendingFindsTheExistingFileWhateverTheCaseOfItsName) {
  WriteBytes(folder.file("Old.TXT"), "01234567890123456789");
  Choose("old.txt");
  prompts().answers.push_back(base::Answer::No);
  ZQSTATREPORT::SaveReportAsText(p);
  EXPECT_EQ(FileText(folder.file("Old.TXT")), "01234567890123456789\r\n\r\nTitle\r\n.hidden\r\nA & B\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("old.txt")));
}

TEST_F(ReportSaveTest, CancellingTheFileChoiceWritesNothing) {
  ZQSTATREPORT::SaveReportAsText(p);  // no file scripted: cancelled
  EXPECT_TRUE(p.exportFile.ExportCancelled);
  ZQSTATREPORT::HTMLREPORTMENU_Click(p);
  EXPECT_TRUE(p.exportFile.ExportCancelled);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // the report file
}

TEST_F(ReportSaveTest, TheHtmlCommandWritesThePageOfTheLoadedReport) {
  const std::string path = Choose("page");
  ZQSTATREPORT::HTMLREPORTMENU_Click(p);
  EXPECT_EQ(FileText(path + ".htm"), kFrameTop + "Title\r\n<HR>\r\nA &amp; B\r\n" + kFrameEnd);
}

}  // namespace
