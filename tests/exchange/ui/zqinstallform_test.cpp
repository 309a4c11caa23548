#include "exchange/ui/zqinstallform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/folder_maintenance.h"
#include "folders/active_season.h"
#include "platform/qt_conversions.h"
#include "shell/season_league_fixture.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/records/rules_record.h"
#include "support/fixture_league_files.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;

using platform::Q;

// Types `text` into the box one key at a time.
void Type(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The main window's menu with an open league "Open", and the fixture league packed as "ZQ2016.zip"
// in the program folder, from where the window's opening copies it into the seasons folder.
class ZqInstallFormTest : public season_test::SeasonLeagueTest {
 protected:
  ZqInstallFormTest() {
    openLeague = MakeLeague("Open", "Open League");
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, openLeague));
    const std::string made = home.path() + "/made";
    fs::create_directories(made);
    fixture_league::WriteLeague(made);
    RulesRecord rules{};
    rules.LeagueName.set("Packed League");
    base::RecordFile(base::JoinPath(made, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(made)) files.push_back(e.path());
    EXPECT_EQ(package_zip::WritePackage(base::JoinPath(p->folders.ProgramFolder, "ZQ2016.zip"), files), "");
    std::ofstream(base::JoinPath(p->folders.ProgramFolder, "Other.zip")) << "not listed at first";
    scripted->shown.clear();

    bar = new ui::MainMenuBar(*p, &mainWindow);
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      form = qobject_cast<ui::ZQINSTALLFORM*>(&window);
      ASSERT_NE(form, nullptr);
      form->show();
      if (work) work();
    });
  }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  QPointer<ui::ZQINSTALLFORM> form;
  std::function<void()> work;
  std::string openLeague;
};

TEST_F(ZqInstallFormTest, ChoosingAPackageAndInstallingOpensItsLeague) {
  work = [&] {
    EXPECT_EQ(form->windowTitle(), "Veltro! Ruduvadodu Season Installation");
    EXPECT_TRUE(form->CompleteInstallCommand->isHidden());  // the maker's commands
    EXPECT_TRUE(form->MassiveInstallCommand->isHidden());
    EXPECT_EQ(form->FolderPath(), Q(p->folders.SeasonsFolder));
    EXPECT_EQ(form->GameDirLabel->text(), Q(p->folders.SeasonsFolder + "/"));
    EXPECT_EQ(Items(form->ZipFileList), QStringList{"ZQ2016.zip"});  // copied from the program folder

    // The window is drawn, its captions with it.
    QApplication::processEvents();
    const QImage shown = form->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_NE(shown.pixel(form->BeginInstallCommand->geometry().center()),
              shown.pixel(form->ZipFileList->geometry().center()));

    // The program folder lists every zip with the box ticked.
    form->LookInGameCommand->click();
    EXPECT_EQ(Items(form->ZipFileList), QStringList{"ZQ2016.zip"});
    form->ZipDisplayAllZipFilesCheck->click();
    EXPECT_EQ(Items(form->ZipFileList), (QStringList{"Other.zip", "ZQ2016.zip"}));
    form->LookInSeasonFolderCommand->click();

    // Leading blanks and hyphens go as they are typed; a hyphen inside stays.
    Type(form->NewFolderText, "-- My-League");
    EXPECT_EQ(form->NewFolderText->text(), "My-League");

    // No folder name: a season is asked for.
    form->NewFolderText->clear();
    form->BeginInstallCommand->click();
    EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"You must select a season to install!"});
    EXPECT_TRUE(form->isVisible());

    QListWidgetItem* item = form->ZipFileList->item(0);
    form->ZipFileList->setCurrentItem(item);
    emit form->ZipFileList->itemClicked(item);
    EXPECT_EQ(form->NewFolderText->text(), "ZQ2016");
    EXPECT_EQ(form->GameDirLabel->text(), Q(LeaguePath("ZQ2016")));
    form->BeginInstallCommand->click();
    EXPECT_FALSE(form->isVisible());
  };
  EXPECT_TRUE(bar->runCommand("InstallSeasonMenu"));
  EXPECT_EQ(scripted->Messages().back(), "Installation Complete!");
  EXPECT_EQ(p->folders.LeagueFolder, LeaguePath("ZQ2016") + "/");
  EXPECT_EQ(StoredLastLeague(), LeaguePath("ZQ2016") + "/");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Packed League");
  ASSERT_FALSE(form.isNull());  // an installation keeps the window
  EXPECT_TRUE(form->Result().installed);
}

TEST_F(ZqInstallFormTest, CancelDiscardsTheWindowAndKeepsTheOpenLeague) {
  work = [&] {
    emit form->ZipFileList->itemClicked(form->ZipFileList->item(0));
    form->Command2->click();
  };
  EXPECT_TRUE(bar->runCommand("INSTALLSEASONFORM"));
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(p->folders.LeagueFolder, openLeague);
  EXPECT_FALSE(fs::exists(LeaguePath("ZQ2016")));
}

// "Look In Downloads Folder" opens the user's "Downloads" among the users' folders, the users' folder
// when the user name is empty, and stays at the seasons folder when the folder cannot be opened.
TEST_F(ZqInstallFormTest, TheDownloadsFolderIsTheUsersOwnOrTheUsersFolder) {
  const std::string users = home.path() + "/users";
  fs::create_directories(users + "/ann/Downloads");
  const QByteArray oldHome = qgetenv("HOME"), oldUser = qgetenv("USER");
  qputenv("HOME", QByteArray::fromStdString(users + "/ann"));
  const struct {
    const char* user;
    std::string opened;
  } cases[] = {{"ann", users + "/ann/Downloads"}, {"", users}, {"bob", p->folders.SeasonsFolder}};
  work = [&] {
    for (const auto& c : cases) {
      qputenv("USER", c.user);
      form->LookInGameCommand->click();
      form->LookInDownloadsFolderCommand->click();
      EXPECT_EQ(form->FolderPath(), Q(c.opened)) << c.user;
    }
    form->Command2->click();
  };
  EXPECT_TRUE(bar->runCommand("InstallSeasonMenu"));
  qputenv("HOME", oldHome);
  qputenv("USER", oldUser);
}

// The folder upkeep and reinstall commands of the Utilities and Install menus run from the menu.
TEST_F(ZqInstallFormTest, UpkeepAndReinstallCommandsRunFromTheMenu) {
  testsupport::MakeZip(base::JoinPath(p->folders.ProgramFolder, ZQMAINMENU::kCourtPackage),
                       {{"Court.jpg", "c"}});
  EXPECT_TRUE(bar->runCommand("ReinstallCourtsMenu"));
  EXPECT_TRUE(fs::exists(base::JoinPath(p->folders.CourtsFolder, "Court.jpg")));
  scripted->yesNo = {false, false};
  EXPECT_TRUE(bar->runCommand("CleanLeagueFolder"));
  EXPECT_TRUE(bar->runCommand("ClearOriginalTeamDesignationsMenu"));
  EXPECT_TRUE(bar->runCommand("AssignVLTLogosMenu"));
  EXPECT_EQ(scripted->Messages(), (std::vector<std::string>{"Reinstall Complete!", "Assignment Complete!"}));
  EXPECT_EQ(scripted->shown[1].text, "Clean folder by removing duplicate or damaged player data?");
  EXPECT_EQ(scripted->shown[2].text, "Clear Original Team Abbreviations?");
}

}  // namespace
