#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/folders/folders_fixture.h"
#include "exchange/ui/zqcopydatabase.h"
#include "exchange/ui/zqcreateblankleague.h"
#include "exchange/ui/zqdeleteleaguefolders.h"
#include "exchange/ui/zqmodel.h"
#include "platform/qt_conversions.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league_files.h"

namespace {

namespace fs = std::filesystem;

using platform::Q;

class LeagueFolderWindowsTest : public folders_test::FoldersTest {
 protected:
  LeagueFolderWindowsTest() {
    bar = new ui::MainMenuBar(p, &mainWindow);
    // The window is shown (not run modally) and worked by the test's `work`.
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName());
      window.show();
      if (work) work(window);
      window.hide();
    });
  }
  template <class W>
  static W* Child(QWidget& w, const char* name) {
    W* child = w.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shown;
  std::function<void(QDialog&)> work;
};

TEST_F(LeagueFolderWindowsTest, CreateNewLeagueBuildsTheLeagueFromTheWindowsChoices) {
  p.fiction.AssignedPlayerCount = 5;
  bool accepted = false;
  work = [&](QDialog& w) {
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_NE(image.pixel(5, 5), image.pixel(w.width() / 2, 60));  // drawn: the folder box stands out
    EXPECT_EQ(w.windowTitle(), "Create New League");
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), Q(p.folders.SeasonsFolder + "/"));
    EXPECT_EQ(Child<QComboBox>(w, "TeamYearList")->currentText(), "2020");
    EXPECT_EQ(Child<QComboBox>(w, "QualityPlayerList")->currentText(), "Veteran/Rookie Mix");
    EXPECT_EQ(Child<QComboBox>(w, "CreateDivisionsList")->itemText(8), "8 Divisions");
    EXPECT_EQ(Child<QComboBox>(w, "QuantityPlayerList")->count(), 1 + 99 + 50);
    Child<QLineEdit>(w, "BlankFolderText")->setText("Window League");
    Child<QComboBox>(w, "CreateDivisionsList")->setCurrentIndex(2);
    Child<QComboBox>(w, "CreateTeamsPerDivisionList")->setCurrentIndex(3);
    QObject::connect(&w, &QDialog::accepted, [&] { accepted = true; });
    Child<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("CREATEBLANKLEAGUEMENU"));
  EXPECT_EQ(shown, (std::vector<QString>{"ZQCREATEBLANKLEAGUE"}));
  EXPECT_EQ(p.fiction.AssignedPlayerCount, 0);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(p.folders.LeagueFolder, season("Window League") + "/");
  EXPECT_EQ(p.league.Teams[14].City.trimmed(), "Team 4");
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"WINDOW LEAGUE Created!"});

  // A refused choice keeps the window open.
  accepted = false;
  work = [&](QDialog& w) {
    Child<QLineEdit>(w, "BlankFolderText")->setText("  ");
    QObject::connect(&w, &QDialog::accepted, [&] { accepted = true; });
    Child<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(w.isVisible());
  };
  ASSERT_TRUE(bar->runCommand("CREATEBLANKLEAGUEMENU"));
  EXPECT_FALSE(accepted);
}

TEST_F(LeagueFolderWindowsTest, CopyCurrentDatabaseOffersTheSiblingAndCopies) {
  p.folders.LeagueFolder = season("Mine");
  fs::create_directories(p.folders.LeagueFolder);
  WriteFile(p.folders.LeagueFolder + "/ZQRULES", "rules");
  work = [&](QDialog& w) {
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), Q(season("Mine")));
    EXPECT_EQ(Child<QLineEdit>(w, "Text1")->text(), Q(season("Mineb")));
    Child<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("COPYCURRENTDATABASE"));
  EXPECT_EQ(ReadFile(season("Mineb") + "/ZQRULES"), "rules");
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_EQ(p.folders.LeagueFolder, season("Mine"));
}

TEST_F(LeagueFolderWindowsTest, DeleteLeagueFolderDeletesTheFolderDoubleClickedInto) {
  fs::create_directories(season("Old"));
  fs::create_directories(season("Keep"));
  work = [&](QDialog& w) {
    auto* list = Child<QListWidget>(w, "Dir1");
    const auto names = [list] {
      QStringList out;
      for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
      return out;
    };
    const QString seasons = Q(p.folders.SeasonsFolder);
    EXPECT_EQ(names(), (QStringList{seasons, "..", "Keep", "Old"}));
    EXPECT_EQ(list->currentRow(), 0) << "the folder the list is in";
    // Only highlighted: the list still has the seasons folder open, which is refused.
    list->setCurrentRow(3);
    Child<QPushButton>(w, "DeleteCommand")->click();
    EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Double-Click A Valid Season Folder!"});
    emit list->itemActivated(list->item(3));
    EXPECT_EQ(list->item(0)->text(), Q(season("Old")));
    prompts->yesNo = {true, true};
    Child<QPushButton>(w, "DeleteCommand")->click();
    EXPECT_EQ(names(), (QStringList{seasons, "..", "Keep"}));
  };
  ASSERT_TRUE(bar->runCommand("DeleteLeagueFolderMenu"));
  EXPECT_FALSE(fs::exists(season("Old")));
  EXPECT_TRUE(fs::exists(season("Keep")));
}

TEST_F(LeagueFolderWindowsTest, ModelLeagueTakesTheFoldersChosenInItsLists) {
  const std::string teamLeague = season("Original");
  fs::create_directories(teamLeague);
  fixture_league::WriteLeague(teamLeague);
  p.folders.LeagueFolder = teamLeague;
  bool accepted = false;
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Veltro! Ruduvadodu Model League");
    EXPECT_EQ(Child<QLineEdit>(w, "OldText")->text(), Q(teamLeague));
    EXPECT_EQ(Child<QLineEdit>(w, "NewText")->text(), Q(p.folders.SeasonsFolder + "/"));
    auto* from = Child<QListWidget>(w, "FromDir");
    const auto found = from->findItems("Original", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    emit from->itemActivated(found[0]);
    EXPECT_EQ(Child<QLineEdit>(w, "SourceText")->text(), Q(teamLeague));
    // A new folder that holds files: No to the question leaves the window open, the separator added.
    fs::create_directories(season("Model"));
    WriteFile(base::JoinPath(season("Model"), "Note"), "kept");
    Child<QLineEdit>(w, "NewText")->setText(Q(season("Model")));
    prompts->yesNo = {false, true};
    Child<QPushButton>(w, "Command1")->click();
    EXPECT_EQ(prompts->shown.back().text, season("Model") + "/ already exists, overwrite?");
    EXPECT_EQ(Child<QLineEdit>(w, "NewText")->text(), Q(season("Model") + "/"));
    QObject::connect(&w, &QDialog::accepted, [&] { accepted = true; });
    Child<QPushButton>(w, "Command1")->click();
  };
  ASSERT_TRUE(bar->runCommand("MODELLEAGUEMENU"));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(p.folders.LeagueFolder, season("Model"));
  EXPECT_EQ(p.league.Teams[4].City.trimmed(), "Denver");
}

TEST_F(LeagueFolderWindowsTest, PlayoffCommandsAskBeforeMakingTheModule) {
  for (const char* command : {"CreatePlayoffFolderMenu", "SwtchToPlayoffsMenu"}) {
    SCOPED_TRACE(command);
    prompts->shown.clear();
    prompts->yesNo = {false};
    ASSERT_TRUE(bar->runCommand(command));
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].text, "A playoff module does not exist for this league. Create it now?");
  }
  EXPECT_TRUE(shown.empty());
}

// The all-star command runs from the menu: in a league without results it says so and makes nothing.
TEST_F(LeagueFolderWindowsTest, AllStarFolderCommandRunsFromTheMenu) {
  const std::string teamLeague = season("Original");
  fs::create_directories(teamLeague);
  fixture_league::WriteLeague(teamLeague);
  p.folders.LeagueFolder = teamLeague;
  ASSERT_TRUE(bar->runCommand("CreateAllStarFolderMenu"));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"No games have been played in this league!"});
  EXPECT_FALSE(fs::exists(season("Original-All-Star")));
}

}  // namespace
