#include "storage/report_output/file_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

class FileChoiceTest : public ::testing::Test {
 protected:
  FileChoiceTest() {
    p.folders.LeagueFolder = league.path();
    p.exportFile.ExportExtension = ".txt";
    scripted = static_cast<base::ScriptedPrompts*>(p.prompts.get());
    ZqMakerSaveFile::Activate(p);
  }
  testsupport::TempFolder league;
  Program p;
  base::ScriptedPrompts* scripted = nullptr;
};

TEST_F(FileChoiceTest, SavingTakesTheTrimmedNameAndTheExtension) {
  EXPECT_EQ(p.exportFile.ExportFolder, league.path());
  const struct {
    std::string typed, fileName;
  } cases[] = {{" Box Score ", "Box Score.txt"}, {"report.txt", "report.txt.txt"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(ZqMakerSaveFile::SaveCommand(p, c.typed));
    EXPECT_EQ(p.exportFile.ExportFileName, c.fileName);
    EXPECT_EQ(ZqMakerSaveFile::ChosenPath(p), league.path() + "/" + c.fileName);
  }
  EXPECT_FALSE(p.exportFile.ExportCancelled);

  // A blank name is refused and the dialog stays.
  ZqMakerSaveFile::Activate(p);
  EXPECT_FALSE(ZqMakerSaveFile::SaveCommand(p, "   "));
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"You must enter a file name!"});
  EXPECT_EQ(ZqMakerSaveFile::ChosenPath(p), "");
}

TEST_F(FileChoiceTest, CancelAndCloseLeaveNothingToWrite) {
  ZqMakerSaveFile::CancelCommand(p);
  EXPECT_EQ(p.exportFile.ExportFolder, "");
  EXPECT_EQ(p.exportFile.ExportFileName, "");
  EXPECT_TRUE(p.exportFile.ExportCancelled);

  ZqMakerSaveFile::Activate(p);
  EXPECT_FALSE(p.exportFile.ExportCancelled);
  ZqMakerSaveFile::CloseWindow(p);
  EXPECT_EQ(p.exportFile.ExportFolder, league.path());  // only the name is empty
  EXPECT_EQ(p.exportFile.ExportFileName, "");
  EXPECT_TRUE(p.exportFile.ExportCancelled);
  EXPECT_EQ(ZqMakerSaveFile::ChosenPath(p), "");
}

TEST_F(FileChoiceTest, TheFileListShowsTheExtensionsFilesAndAClickGivesTheWord) {
  for (const char* name : {"word.txt", "Box.TXT", "page.htm", "notes.txt.bak"})
    std::ofstream(league.file(name)) << "x";
  EXPECT_EQ(ZqMakerSaveFile::ListFiles(league.path(), ".txt"),
            (std::vector<std::string>{"Box.TXT", "notes.txt.bak", "word.txt"}));
  EXPECT_EQ(ZqMakerSaveFile::ClickedFileName("word.txt"), "word");
}

TEST_F(FileChoiceTest, TheOverwriteQuestionComesFromTwentyBytesAndItsCancelWritesNothing) {
  std::ofstream(league.file("short.txt")) << std::string(19, 'x');
  std::ofstream(league.file("long.txt")) << std::string(20, 'x');
  EXPECT_FALSE(ZQDISKCHOICE::MustAsk(league.file("short.txt")));
  EXPECT_TRUE(ZQDISKCHOICE::MustAsk(league.file("LONG.txt")));
  EXPECT_FALSE(ZQDISKCHOICE::MustAsk(league.file("none.txt")));

  ZQDISKCHOICE::Command2(p);
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Append);
  ZQDISKCHOICE::Command3(p);
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Cancel);  // not the earlier answer
  ZQDISKCHOICE::Command1(p);
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Output);
}

}  // namespace
