#include "gamescreen/playbyplay/phrase_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/phrase_file.h"
#include "support/temp_folder.h"

namespace {

using ZQDESCRIPS::PhraseEditor;

class PhraseEditorTest : public ::testing::Test {
 protected:
  PhraseEditorTest() {
    p.folders.ProgramFolder = folder.path();
    p.settings.QXsetup.PhraseFileName.set("ZQpbp.ZQp");
    p.settings.QXsetup.DescriptionUsage = 2;
    ZQDESCRIPS::Form_Activate(p, e);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  bool exists(const std::string& name) { return std::filesystem::exists(folder.file(name)); }
  testsupport::TempFolder folder;
  Program p;
  PhraseEditor e;
};

TEST_F(PhraseEditorTest, ActivationListsSlotsAndShowsTheFirst) {
  ASSERT_EQ(e.PBPlist.size(), 250u);
  EXPECT_EQ(e.PBPlist[8], "9 " + p.phrases.DefaultPhrases[9] + "*");
  EXPECT_EQ(e.CurrentSlot, 1);
  EXPECT_EQ(e.UsageLabel[1], "20%");
  EXPECT_EQ(e.Label8, "Current Play-By-Play File: ZQpbp.ZQp");
  EXPECT_TRUE(exists("ZqSetup2020.dat")) << "the usage list writes the settings";
  ZQDESCRIPS::DescriptionUsageList_Click(p, e, 3);
  EXPECT_EQ(e.UsageLabel, (std::array<std::string, 5>{"", "15%", "5%", "5%", "4%"}));
}

TEST_F(PhraseEditorTest, SamplePlacementFollowsTheSlot) {
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(22, "x"), "PLAYER x PLAYER");
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(94, "x"), "PLAYER/TEAM x");
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(80, "x"), "x");
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(7, "x"), "PLAYER x");
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(250, "x"), "x PLAYER");
  EXPECT_EQ(ZQDESCRIPS::SamplePlacement(233, "x"), "PLAYER1 and PLAYER2 x");
}

TEST_F(PhraseEditorTest, AnEditIsSavedAndSearchedIgnoringCase) {
  ZQDESCRIPS::PBPlist_Click(p, e, 6);  // slot 7
  ZQDESCRIPS::PBPtext_Change(p, e, 2, "drives IN THE LANE  ");
  EXPECT_EQ(p.phrases.PhraseTable[7][2], "drives IN THE LANE");
  ZQDESCRIPS::SearchCommand_Click(p, e, " in the lane ");
  ASSERT_FALSE(e.SearchList.empty());
  EXPECT_NE(std::find(e.SearchList.begin(), e.SearchList.end(), "  7 drives IN THE LANE"),
            e.SearchList.end());
  ZQDESCRIPS::PBPlist_Click(p, e, 0);
  const auto hit = std::find(e.SearchList.begin(), e.SearchList.end(), "  7 drives IN THE LANE");
  ZQDESCRIPS::SearchList_Click(p, e, static_cast<int>(hit - e.SearchList.begin()));
  EXPECT_EQ(e.CurrentSlot, 7);
  ZQDESCRIPS::SearchCommand_Click(p, e, "");
  EXPECT_EQ(e.SearchList.size(), 5000u);

  ZQDESCRIPS::SaveCommand_Click(p, e);
  EXPECT_TRUE(e.Hidden);
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(p.phrases.PhraseTable[7][2], "drives IN THE LANE");
}

TEST_F(PhraseEditorTest, SaveAsMakesTheNewFileCurrent) {
  EXPECT_FALSE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "   "));
  EXPECT_FALSE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "../Mine"));
  EXPECT_FALSE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "sub/Mine"));
  ZQDESCRIPS::PBPtext_Change(p, e, 3, "my words");
  ASSERT_TRUE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "Mine.ZQp"));
  EXPECT_TRUE(exists("Mine.ZQp"));
  EXPECT_EQ(p.settings.QXsetup.PhraseFileName.trimmed(), "Mine.ZQp");
  EXPECT_EQ(e.Label8, "Current Play-By-Play File: Mine.ZQp");
  EXPECT_EQ(p.phrases.PhraseTable[1][3], "my words");
  ASSERT_TRUE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "Mine.zqp"));
  EXPECT_TRUE(exists("Mine.zqp.ZQp"));
}

// The standard name in any case is refused; any other name is asked about, and deletes its file only
// when it is a file name of the program folder.
TEST_F(PhraseEditorTest, TheStandardFileCannotBeDeletedInAnyCase) {
  ZQDESCRIPS::SaveCommand_Click(p, e);
  p.settings.QXsetup.PhraseFileName.set("zqpbp.zqp");
  prompts().defaultYes = true;
  ZQDESCRIPS::DeleteCommand_Click(p, e);
  EXPECT_TRUE(exists("ZQpbp.ZQp"));
  EXPECT_EQ(prompts().shown.back().text, "You may not delete the standard play-by-play file!");
  p.settings.QXsetup.PhraseFileName.set("./ZQpbp.ZQp");
  ZQDESCRIPS::DeleteCommand_Click(p, e);
  EXPECT_EQ(prompts().shown.back().text, "Delete ./ZQpbp.ZQp?");
  EXPECT_TRUE(exists("ZQpbp.ZQp"));
  EXPECT_EQ(p.settings.QXsetup.PhraseFileName.trimmed(), "ZQpbp.ZQp");
  ASSERT_TRUE(ZQDESCRIPS::SmallSaveAsCommandCommand_Click(p, e, "Other"));
  prompts().yesNo = {true};
  ZQDESCRIPS::DeleteCommand_Click(p, e);
  EXPECT_EQ(prompts().shown.back().text, "Delete Other.ZQp?");
  EXPECT_FALSE(exists("Other.ZQp"));
  EXPECT_EQ(p.settings.QXsetup.PhraseFileName.trimmed(), "ZQpbp.ZQp");
}

TEST_F(PhraseEditorTest, SwitchingFilesSavesTheOldOneEvenOnNo) {
  ZQDESCRIPS::PBPtext_Change(p, e, 4, "kept");
  prompts().yesNo = {false};
  ZQDESCRIPS::PbpFileList_Click(p, e, "Else.ZQp");
  EXPECT_EQ(prompts().shown.back().text, "Change play-by-play file to Else.ZQp?");
  EXPECT_EQ(p.settings.QXsetup.PhraseFileName.trimmed(), "ZQpbp.ZQp");
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(p.phrases.PhraseTable[1][4], "kept");
}

}  // namespace
