#include "gamescreen/ui/zqdescrips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/phrase_file.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

using window_checks::ColoursDrawn;
using window_checks::Find;

void Click(QWidget& window, const char* name) { Find<QPushButton>(window, name)->click(); }

// Replaces a text box's text by typing, as the user does.
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(edit, &erase);
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &key);
  }
}

// The 40 characters of variant v of slot s in a phrase file.
std::string Variant(const std::string& path, int slot, int v) {
  const auto bytes = record_bytes::ReadFileBytes(path);
  const std::size_t at = static_cast<std::size_t>(((slot - 1) * 20 + v - 1) * 40);
  if (bytes.size() < at + 40) return "";
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 40));
}

// The editor on a program folder whose current phrase file is the standard one.
class PhraseEditorWindowTest : public ::testing::Test {
 protected:
  PhraseEditorWindowTest() {
    p.folders.ProgramFolder = folder.path();
    p.settings.QXsetup.PhraseFileName.set("ZQpbp.ZQp");
    p.settings.QXsetup.DescriptionUsage = 1;
    ZQLOAD::SavePhraseFile(p);
    window.show();
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string lastShown() { return prompts().shown.empty() ? "" : prompts().shown.back().text; }
  QString label8() { return Find<QLabel>(window, "Label8")->text(); }

  testsupport::TempFolder folder;
  Program p;
  ui::ZQDESCRIPS window{p};
};

TEST_F(PhraseEditorWindowTest, TheEditorIsDrawnWithItsSlotsAndCaptions) {
  EXPECT_EQ(window.windowTitle(), "Veltro! Ruduvadodu Play-By-Play");
  EXPECT_GT(ColoursDrawn(window), 2);
  auto* slotList = Find<QListWidget>(window, "PBPlist");
  ASSERT_EQ(slotList->count(), 250);
  EXPECT_EQ(slotList->item(8)->text().toStdString(), "9 " + p.phrases.DefaultPhrases[9] + "*");
  EXPECT_EQ(Find<QGroupBox>(window, "PBPframe")->title().toStdString(),
            "'" + p.phrases.DefaultPhrases[1] + "'");
  EXPECT_EQ(Find<QComboBox>(window, "DescriptionUsageList")->currentText(), "35% / 10% / 3% / 1%");
  EXPECT_EQ(Find<QLabel>(window, "UsageLabel_1")->text(), "35%");
  EXPECT_EQ(Find<QLabel>(window, "UsageLabel_4")->text(), "1%");
  EXPECT_EQ(label8(), "Current Play-By-Play File: ZQpbp.ZQp");
  EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "*Court Location Descriptions");
  EXPECT_EQ(Find<QPushButton>(window, "SearchCommand")->toolTip(), " Search Play-By-Play For This Phrase. ");
  for (auto [name, caption] : {std::pair{"SaveCommand", "&Save"},
                               {"CancelCommand", "Exit"},
                               {"DeleteCommand", "Delete"},
                               {"SaveAsCommand", "Save As"}})
    EXPECT_EQ(Find<QPushButton>(window, name)->text(), caption);
  EXPECT_EQ(Find<QLineEdit>(window, "PBPtext_20")->maxLength(), 40);
  EXPECT_FALSE(Find<QGroupBox>(window, "SaveAsFrame")->isVisible());

  // Slot 22 sits between two names; the search lists it and a click on the line shows it.
  slotList->setCurrentRow(21);
  EXPECT_EQ(Find<QLabel>(window, "SampleUsageLabel")->text().toStdString(),
            "PLAYER " + p.phrases.DefaultPhrases[22] + " PLAYER");
  slotList->setCurrentRow(0);
  Type(Find<QLineEdit>(window, "SearchText"), QString::fromStdString(p.phrases.DefaultPhrases[22]).toUpper());
  Click(window, "SearchCommand");
  auto* found = Find<QListWidget>(window, "SearchList");
  const auto hits =
      found->findItems(QString::fromStdString(" 22 " + p.phrases.DefaultPhrases[22]), Qt::MatchStartsWith);
  ASSERT_FALSE(hits.empty());
  found->setCurrentItem(hits.front());
  EXPECT_EQ(slotList->currentRow(), 21);
}

TEST_F(PhraseEditorWindowTest, AnEditedPhraseIsSavedToTheCurrentFile) {
  Find<QListWidget>(window, "PBPlist")->setCurrentRow(6);  // slot 7
  Type(Find<QLineEdit>(window, "PBPtext_2"), "drives into the lane");
  EXPECT_EQ(p.phrases.PhraseTable[7][2], "drives into the lane");
  EXPECT_NE(Variant(folder.file("ZQpbp.ZQp"), 7, 2).rfind("drives into the lane", 0), 0u) << "not saved yet";
  Click(window, "SaveCommand");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(Variant(folder.file("ZQpbp.ZQp"), 7, 2), std::string("drives into the lane").append(20, ' '));
  // Shown again, the editor reloads the file and shows slot 1.
  window.show();
  EXPECT_EQ(Find<QListWidget>(window, "PBPlist")->currentRow(), -1);
  Find<QListWidget>(window, "PBPlist")->setCurrentRow(6);
  EXPECT_EQ(Find<QLineEdit>(window, "PBPtext_2")->text(), "drives into the lane");
}

TEST_F(PhraseEditorWindowTest, SaveAsMakesTheNewFileCurrentAndOnlyThatFileMayBeDeleted) {
  Find<QListWidget>(window, "PBPlist")->setCurrentRow(2);  // slot 3
  Type(Find<QLineEdit>(window, "PBPtext_5"), "mine only");
  Click(window, "SaveAsCommand");
  auto* frame = Find<QGroupBox>(window, "SaveAsFrame");
  EXPECT_TRUE(frame->isVisible());
  // At the file list's left edge, its top 200 twips above the top of Exit.
  EXPECT_EQ(frame->pos(), QPoint(Find<QListWidget>(window, "PbpFileList")->x(),
                                 Find<QPushButton>(window, "CancelCommand")->y() - 13));
  EXPECT_EQ(Find<QLineEdit>(window, "SaveAsText")->text(), "NewPbpFile");
  Type(Find<QLineEdit>(window, "SaveAsText"), "  ");
  Click(window, "SmallSaveAsCommandCommand");  // an empty name: a beep and nothing else
  EXPECT_EQ(prompts().beeps, 1);
  EXPECT_TRUE(frame->isVisible());
  Type(Find<QLineEdit>(window, "SaveAsText"), "Mine.ZQp");
  Click(window, "SmallSaveAsCommandCommand");
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(label8(), "Current Play-By-Play File: Mine.ZQp");
  EXPECT_EQ(p.settings.QXsetup.PhraseFileName.trimmed(), "Mine.ZQp");
  auto* files = Find<QListWidget>(window, "PbpFileList");
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->currentItem()->text(), "Mine.ZQp");
  EXPECT_EQ(Variant(folder.file("Mine.ZQp"), 3, 5).substr(0, 9), "mine only");

  // The standard file is never deleted, whatever its case.
  prompts().yesNo = {true};
  emit files->itemClicked(files->findItems("ZQpbp.ZQp", Qt::MatchExactly).front());
  EXPECT_EQ(lastShown(), "Change play-by-play file to ZQpbp.ZQp?");
  EXPECT_EQ(label8(), "Current Play-By-Play File: ZQpbp.ZQp");
  p.settings.QXsetup.PhraseFileName.set("zqpbp.zqp");
  Click(window, "DeleteCommand");
  EXPECT_EQ(lastShown(), "You may not delete the standard play-by-play file!");
  EXPECT_TRUE(std::filesystem::exists(folder.file("ZQpbp.ZQp")));

  prompts().yesNo = {true, true};
  emit files->itemClicked(files->findItems("Mine.ZQp", Qt::MatchExactly).front());
  Click(window, "DeleteCommand");
  EXPECT_EQ(lastShown(), "Delete Mine.ZQp?");
  EXPECT_FALSE(std::filesystem::exists(folder.file("Mine.ZQp")));
  EXPECT_EQ(label8(), "Current Play-By-Play File: ZQpbp.ZQp");
  EXPECT_EQ(files->count(), 1);
}

}  // namespace
