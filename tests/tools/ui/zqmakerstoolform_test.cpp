#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "exchange/folders/folders_fixture.h"
#include "shell/ui/main_menu_bar.h"
#include "support/drawn_image.h"
#include "tools/position_import.h"

namespace {

class MakersToolFormTest : public folders_test::FoldersTest {
 protected:
  MakersToolFormTest() {
    bar = new ui::MainMenuBar(p, &mainWindow);
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName());
      window.show();
      if (work) work(window);
      window.hide();
    });
  }
  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shown;
  std::function<void(QDialog&)> work;
};

// The tools window has a maker folder of its own: the folder of the calibration report does not open it.
TEST_F(MakersToolFormTest, TheToolsWindowOpensOnlyWhereItsMakersFolderExists) {
  EXPECT_FALSE(bar->runCommand("MakersToolsCommand"));
  p.folders.MakerFolder = home.path();
  EXPECT_FALSE(bar->runCommand("MakersToolsCommand"));
  p.folders.MakerToolsFolder = base::JoinPath(home.path(), "tools");
  EXPECT_FALSE(bar->runCommand("MakersToolsCommand"));  // named, but not there
  EXPECT_TRUE(shown.empty());

  p.folders.MakerFolder.clear();
  p.folders.MakerToolsFolder = home.path();
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_EQ(w.windowTitle(), "ZqMakersToolForm");
    auto* positions = w.findChild<QPushButton*>("ImportPositionsFromBasketballReferenceCommand");
    ASSERT_NE(positions, nullptr);
    EXPECT_TRUE(positions->isEnabled());
    EXPECT_EQ(positions->text(), "Import Positions From Ruduvadodu-Reference");
    auto* wombrel = w.findChild<QPushButton*>("CorrectWombrelFileWithMakerCommand");
    ASSERT_NE(wombrel, nullptr);
    EXPECT_FALSE(wombrel->isEnabled());
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  EXPECT_EQ(shown, std::vector<QString>{"ZqMakersToolForm"});
}

// "Fiction - One Player TEST" opens the create-fictional-player window on team 1 in slot 1, place 1, and
// leaves them so when it closes. "Fiction - Shortcut" is enabled and does nothing.
TEST_F(MakersToolFormTest, TheOnePlayerFictionButtonOpensTheCreateWindowOnTeamOne) {
  p.folders.MakerToolsFolder = home.path();
  p.teamSlots.CurrentTeam = 7;
  p.teamSlots.SlotIndex = TeamSlot{2};
  p.teamSlots.SlotTeam[TeamSlot{1}] = 9;
  QString opened;
  std::vector<int> during;
  work = [&](QDialog& w) {
    EXPECT_TRUE(w.findChild<QPushButton*>("FictionCommand")->isEnabled());
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      opened = modal->objectName();
      during = {p.teamSlots.CurrentTeam, p.teamSlots.SlotIndex.Number(), p.teamSlots.SlotTeam[TeamSlot{1}],
                p.roster.SelectedPlayer};
      modal->close();
    });
    w.findChild<QPushButton*>("FbFictionOnePlayerCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  EXPECT_EQ(opened, "ZqCreateFictionalPlayer");
  EXPECT_EQ(during, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ((std::vector<int>{p.teamSlots.CurrentTeam, p.teamSlots.SlotIndex.Number(),
                              p.teamSlots.SlotTeam[TeamSlot{1}], p.roster.SelectedPlayer}),
            (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(MakersToolFormTest, TheSeasonToolsRunFromTheirButtons) {
  p.folders.MakerToolsFolder = home.path();
  work = [&](QDialog& w) {
    for (const char* name : {"Base82StatsCommand", "ComboPlayerRatingsCommand", "ImportRPMCommand",
                             "FictionLeagueAveragesCommand", "CollegeEraDataImportCommand",
                             "ImportScheduleCommand", "CollegeConferenceScheduleImportCommand"}) {
      auto* b = w.findChild<QPushButton*>(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_TRUE(b->isEnabled()) << name;
    }
    w.findChild<QPushButton*>("ImportScheduleCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().text, "ZQ2018-schedule.txt cannot be read!");
}

// The tools' buttons are coloured by group; the others keep the window's button colour.
TEST_F(MakersToolFormTest, TheToolButtonsShowTheirGroupsColours) {
  p.folders.MakerToolsFolder = home.path();
  const QColor green(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0), teal(0, 128, 128),
      lightBlue(173, 216, 230);
  const std::vector<std::pair<const char*, QColor>> colours = {
      {"Base82StatsCommand", green},
      {"ImportPlayerBioCommand", {}},
      {"PelanMissingPositionsOrHeightsCommand", yellow},
      {"CorrectWombrelFileWithMakerCommand", red},
      {"ComboPlayerRatingsCommand", teal},
      {"ImportRPMCommand", teal},
      {"ImportNumbersCommand", teal},
      {"ImportPositionsFromBasketballReferenceCommand", teal},
      {"FictionLeagueAveragesCommand", lightBlue},
      {"FbFictionOnePlayerCommand", lightBlue},
      {"FictionCommand", lightBlue},
      {"Command3", red},
      {"CreateListOfPlayersThatNeedDebutYearAndCollegeCommand", {}},
      {"CollegeEraDataImportCommand", {}},
      {"ImportScheduleCommand", {}},
      {"CollegeConferenceScheduleImportCommand", green},
      {"ExitCommand", {}}};
  work = [&](QDialog& w) {
    const QColor plain = w.palette().color(QPalette::Button);
    for (const auto& [name, colour] : colours) {
      auto* b = w.findChild<QPushButton*>(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->palette().color(QPalette::Button), colour.isValid() ? colour : plain) << name;
    }
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
}

// The tools show their messages and questions under the default pointer; only the position import
// (and the combined ratings) show the busy pointer while they run.
TEST_F(MakersToolFormTest, OnlyThePositionImportRunsUnderTheBusyPointer) {
  struct PointerPrompts : base::ScriptedPrompts {
    void Message(const std::string& text, const std::string& title = "") override {
      busy.push_back(QApplication::overrideCursor() != nullptr);
      ScriptedPrompts::Message(text, title);
    }
    bool AskYesNo(const std::string& text, const std::string& title = "") override {
      busy.push_back(QApplication::overrideCursor() != nullptr);
      return ScriptedPrompts::AskYesNo(text, title);
    }
    std::vector<bool> busy;
  };
  auto owned = std::make_unique<PointerPrompts>();
  PointerPrompts& pointer = *owned;
  p.prompts = std::move(owned);
  pointer.yesNo.push_back(false);  // "Import Player Positions?"
  p.folders.MakerToolsFolder = home.path();
  work = [&](QDialog& w) {
    w.findChild<QPushButton*>("ImportScheduleCommand")->click();
    w.findChild<QPushButton*>("ImportPositionsFromBasketballReferenceCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  ASSERT_EQ(pointer.shown.size(), 2u);
  EXPECT_EQ(pointer.shown[0].text, "ZQ2018-schedule.txt cannot be read!");
  EXPECT_EQ(pointer.shown[1].text, "Import Player Positions?");
  EXPECT_EQ(pointer.busy, (std::vector<bool>{false, true}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Prompts that note, with each message, whether the pointer was the hourglass.
class MessagePointerPrompts : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title = "") override {
    busy.push_back(QApplication::overrideCursor() != nullptr);
    base::ScriptedPrompts::Message(text, title);
  }
  std::vector<bool> busy;
};

// The combined-player ratings run with the hourglass, and the pointer is back to normal when "DONE!" is
// told.
TEST_F(MakersToolFormTest, TheComboRatingsToolTellsItIsDoneWithTheNormalPointer) {
  p.folders.MakerToolsFolder = home.path();
  auto owned = std::make_unique<MessagePointerPrompts>();
  MessagePointerPrompts& pointer = *owned;
  p.prompts = std::move(owned);
  work = [&](QDialog& w) { w.findChild<QPushButton*>("ComboPlayerRatingsCommand")->click(); };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  ASSERT_FALSE(pointer.shown.empty());
  EXPECT_EQ(pointer.shown.back().text, "DONE!");
  EXPECT_EQ(pointer.busy.back(), false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A position-share file that names a team the league does not hold stops the import and closes the
// tools window.
TEST_F(MakersToolFormTest, APositionFileNamingAnUnknownTeamClosesTheToolsWindow) {
  p.folders.MakerToolsFolder = home.path();
  prompts->defaultYes = true;
  std::string file;
  for (int i = 1; i <= 21; ++i) file += i > 1 ? ",H" : "H";
  file += "\nXXX,Zed Unique,x,1,1,0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0\n";
  WriteFile(base::JoinPath(p.folders.ProgramFolder, ZqMakersToolForm::PositionFileName(p)), file);
  bool hidden = false;
  work = [&](QDialog& w) {
    w.findChild<QPushButton*>("ImportPositionsFromBasketballReferenceCommand")->click();
    hidden = w.isHidden();
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().text, "Missing XXX");
  EXPECT_TRUE(hidden);
}

// The engine test panel starts with its default weights and all three switches ticked; the weights
// the maker picks last while the window is hidden and reopened, until "Default Above Adjustments"
// restores them, leaving the switches as they are.
TEST_F(MakersToolFormTest, TheTestPanelKeepsTheMakersWeightsUntilTheDefaultsAreRestored) {
  p.folders.MakerToolsFolder = home.path();
  auto list = [](QDialog& w, const char* array, int row) {
    return w.findChild<QComboBox*>(QString("%1_%2").arg(array).arg(row));
  };
  auto drive = [&](QDialog& w) {
    std::vector<QString> row;
    for (const char* array :
         {"TestToolDefenseManOutList", "TestToolDefenseManInList", "TestToolDefenseOutsideHelpFromOutside",
          "TestToolDefenseOutsideHelpFromInside", "TestToolDefenseInsideHelpFromOutside",
          "TestToolDefenseInsideHelpFromInside"}) {
      row.push_back(list(w, array, 2)->currentText());
    }
    return row;
  };
  const std::vector<QString> driveDefaults{"8", "3", "1", "1", "3", "10"};
  work = [&](QDialog& w) {
    EXPECT_EQ(drive(w), driveDefaults);
    EXPECT_EQ(list(w, "TestToolDefenseManInList", 3)->currentText(), "11");
    EXPECT_EQ(list(w, "TestToolDefenseManOutList", 5)->count(), 51);
    auto* ratings = w.findChild<QCheckBox*>("DefenseRatingsCheck");
    ASSERT_NE(ratings, nullptr);
    EXPECT_TRUE(ratings->isChecked());
    EXPECT_TRUE(ratings->isHidden());
    EXPECT_EQ(ratings->text(), "Defender and Help Defensive Ratings ");
    for (const char* name : {"TeamDefensiveRatingAdjustmentCheck", "TestShotAdjCheck"}) {
      EXPECT_TRUE(w.findChild<QCheckBox*>(name)->isChecked()) << name;
      EXPECT_TRUE(w.findChild<QCheckBox*>(name)->isVisible()) << name;
    }
    list(w, "TestToolDefenseManOutList", 2)->setCurrentIndex(40);
    w.findChild<QCheckBox*>("TestShotAdjCheck")->click();
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  EXPECT_TRUE(p.session.possession.TestToolsFrameVisible);
  EXPECT_EQ(p.session.possession.DefenseRatingsCheck, 1);

  work = [&](QDialog& w) {
    EXPECT_EQ(list(w, "TestToolDefenseManOutList", 2)->currentText(), "40");
    w.findChild<QPushButton*>("TestDefaultCommand")->click();
    EXPECT_EQ(drive(w), driveDefaults);
    EXPECT_FALSE(w.findChild<QCheckBox*>("TestShotAdjCheck")->isChecked());
  };
  ASSERT_TRUE(bar->runCommand("MakersToolsCommand"));
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
