#include "storage/report_output/csv_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using ZqCsv::CsvGrid;

TEST(CsvFieldTest, WritesTheTrimmedTextBareAndGuardsFormulas) {
  struct Case {
    const char* cell;
    const char* written;
  } cases[] = {
      {"  Smith  ", "Smith"},
      {"A,B", "A,B"},
      {"say \"hi\"", "say \"hi\""},
      {"=1+1", "'=1+1"},
      {"-3", "-3"},
      {"+4.5", "+4.5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=A1,B1", "'=A1,B1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ZqCsv::CsvField(c.cell), c.written) << c.cell;
}

// Row 0 gets one more "," after each of its first five written columns whose row 1 cell holds a comma.
TEST(CsvLinesTest, HeadingGetsAnEmptyFieldForEachCommaCellOfRowOne) {
  struct Case {
    CsvGrid grid;
    std::vector<std::string> lines;
  } cases[] = {
      {{{{"Name", "Pts"}, {"Jones, Bob", "12"}, {"Lee", "9"}}, {1500, 500}},
       {"Name,,Pts", "Jones, Bob,12", "Lee,9"}},
      {{{{"Name", "Pts"}, {"Jones", "12"}, {"Lee, Al", "9"}}, {1500, 500}},
       {"Name,Pts", "Jones,12", "Lee, Al,9"}},
      {{{{"A", "B", "C", "D", "E", "F"}, {"1", "2", "3", "4", "5", "6,7"}}, {9, 9, 9, 9, 9, 9}},
       {"A,B,C,D,E,F", "1,2,3,4,5,6,7"}},
      {{{{"A", "B", "C"}, {"1", "2,5", "3"}}, {9, 0, 9}}, {"A,C", "1,3"}},
      {{{{"A", "B"}, {"1", "2,5"}}, {9, 9}}, {"A,B,", "1,2,5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ZqCsv::CsvLines(c.grid), c.lines) << c.lines[0];
}

TEST(CsvLinesTest, MoneyColumnsTurnBareBelowTheHeading) {
  CsvGrid grid;
  grid.cells = {{"Name", "Salary", "Team"}, {"Jones", "500000", "Utah"}, {"Lee", "$1,234,567", "Ohio"},
                {"Kim", "n/a", "Iowa"}};
  grid.widths = {1500, 900, 900};
  EXPECT_EQ(ZqCsv::CsvLines(grid),
            (std::vector<std::string>{"Name,Salary,Team", "Jones,500000,Utah", "Lee,1234567,Ohio", "Kim,n/a,Iowa"}));
}

TEST(CsvLinesTest, HiddenColumnsAreLeftOut) {
  CsvGrid grid;
  grid.cells = {{"A", "B", "C"}, {"1", "2", "3"}};
  grid.widths = {100, 0, 100};
  EXPECT_EQ(ZqCsv::CsvLines(grid), (std::vector<std::string>{"A,C", "1,3"}));
  grid.widths = {100, 100, 0};
  EXPECT_EQ(ZqCsv::CsvLines(grid), (std::vector<std::string>{"A,B,", "1,2,"}));
}

class CsvSaveTest : public ::testing::Test {
 protected:
  CsvSaveTest() {
    grid.cells = {{"Name", "Pts"}, {"Jo Ann", "12"}};
    grid.widths = {1000, 500};
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string Read(const std::string& name) { return base::ReadWholeFile(folder.file(name)); }

  testsupport::TempFolder folder;
  Program p;
  CsvGrid grid;
};

TEST_F(CsvSaveTest, ATrimmedNameGetsTheExtensionInTheShownFolder) {
  ASSERT_TRUE(ZqCsv::SaveCommand_Click(p, folder.path(), "  scores  ", grid));
  EXPECT_EQ(p.exportFile.ExportFileName, "scores.csv");
  EXPECT_EQ(p.exportFile.ExportFolder, folder.path());
  EXPECT_EQ(Read("scores.csv"), "Name,Pts\r\nJo Ann,12\r\n");
  EXPECT_TRUE(prompts().shown.empty());
}

TEST_F(CsvSaveTest, ABlankNameIsRefused) {
  EXPECT_FALSE(ZqCsv::SaveCommand_Click(p, folder.path(), "   ", grid));
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown.back().text, "Please select a valid file name!");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A typed name is the user's own choice of place: it is written where it points from the chosen folder.
TEST_F(CsvSaveTest, ATypedNameWithFoldersIsWrittenWhereItPoints) {
  std::filesystem::create_directories(folder.file("a/b"));
  EXPECT_TRUE(ZqCsv::SaveCommand_Click(p, folder.file("a/b"), "../x", grid));
  EXPECT_TRUE(ZqCsv::SaveCommand_Click(p, folder.file("a"), "b/y", grid));
  EXPECT_EQ(Read("a/x.csv"), "Name,Pts\r\nJo Ann,12\r\n");
  EXPECT_EQ(Read("a/b/y.csv"), "Name,Pts\r\nJo Ann,12\r\n");
  EXPECT_TRUE(prompts().shown.empty());
}

TEST_F(CsvSaveTest, AFileWithBytesIsReplacedOnlyAfterYes) {
  std::ofstream(folder.file("old.csv")) << "kept";
  prompts().yesNo.push_back(false);
  EXPECT_FALSE(ZqCsv::SaveCommand_Click(p, folder.path(), "old", grid));
  EXPECT_EQ(prompts().shown.back().text, folder.file("old.csv") + " Already Exists. Overwrite?");
  EXPECT_EQ(Read("old.csv"), "kept");
  prompts().yesNo.push_back(true);
  EXPECT_TRUE(ZqCsv::SaveCommand_Click(p, folder.path(), "old", grid));
  EXPECT_EQ(Read("old.csv"), "Name,Pts\r\nJo Ann,12\r\n");
  std::ofstream(folder.file("empty.csv"));
  const std::size_t asked = prompts().shown.size();
  EXPECT_TRUE(ZqCsv::SaveCommand_Click(p, folder.path(), "empty", grid));
  EXPECT_EQ(prompts().shown.size(), asked);  // an empty file is replaced without asking
}

TEST_F(CsvSaveTest, AFolderThatCannotBeWrittenIsToldAndTheWindowStays) {
  EXPECT_FALSE(ZqCsv::SaveCommand_Click(p, folder.file("missing"), "x", grid));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text.rfind("The file could not be written", 0), 0u);
}

}  // namespace
