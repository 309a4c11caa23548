#include "exchange/ui/file_choice_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <string>

#include "base/scripted_prompts.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using platform::Q;

class FileChoiceDialogsTest : public ::testing::Test {
 protected:
  FileChoiceDialogsTest() {
    p.folders.LeagueFolder = league.path();
    p.exportFile.ExportExtension = ".txt";
    std::ofstream(league.file("Standings.txt")) << "x";
    std::ofstream(league.file("page.htm")) << "x";
  }
  testsupport::TempFolder league;
  Program p;
};

TEST_F(FileChoiceDialogsTest, TheSaveDialogStartsInTheLeagueFolderAndHandsBackTheName) {
  ui::ZqMakerSaveFile dialog(p);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Choose file name and location.");
  EXPECT_EQ(dialog.FolderPath(), Q(league.path()));
  EXPECT_EQ(dialog.FileNameExtLabel->text(), ".txt");
  ASSERT_EQ(dialog.File1->count(), 1);
  emit dialog.File1->itemClicked(dialog.File1->item(0));
  EXPECT_EQ(dialog.FileNameText->text(), "Standings");
  QApplication::processEvents();
  EXPECT_FALSE(dialog.grab().toImage().isNull());
  dialog.SaveCommand->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(p.exportFile.ExportFileName, "Standings.txt");
  EXPECT_EQ(p.exportFile.ExportFolder, league.path());

  // The next showing starts again with an empty name and on the program folder's drive; Escape cancels.
  p.folders.ProgramFolder = league.path();
  const int programDrive = platform::DriveHolding(*dialog.Drive1, Q(league.path()));
  ASSERT_GE(programDrive, 0);
  dialog.Drive1->addItem(Q(league.file("other-drive")));  // another drive chosen before
  dialog.Drive1->setCurrentIndex(dialog.Drive1->count() - 1);
  dialog.show();
  EXPECT_EQ(dialog.Drive1->currentIndex(), programDrive);
  EXPECT_EQ(dialog.FileNameText->text(), "");
  EXPECT_EQ(p.exportFile.ExportFileName, "");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(p.exportFile.ExportCancelled);
  EXPECT_EQ(p.exportFile.ExportFolder, "");
  EXPECT_FALSE(dialog.Discarded());

  // Closing the window: cancelled, and the owner makes the dialog afresh.
  dialog.show();
  dialog.reject();
  EXPECT_TRUE(p.exportFile.ExportCancelled);
  EXPECT_EQ(p.exportFile.ExportFolder, league.path());
  EXPECT_TRUE(dialog.Discarded());
}

TEST_F(FileChoiceDialogsTest, TheOverwriteDialogAnswersWithItsButtonsAndCancelsWhenClosed) {
  ui::ZQDISKCHOICE dialog(p);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "File already exits");
  EXPECT_EQ(dialog.Label1->text(), "Warning , this file already exists!");
  dialog.Command2->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Append);
  dialog.show();
  dialog.reject();
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Cancel);
  dialog.show();
  dialog.Command1->click();
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Output);
  dialog.show();
  dialog.Command3->click();
  EXPECT_EQ(p.exportFile.ExportWriteMode, WriteModeChoice::Cancel);
}

}  // namespace
