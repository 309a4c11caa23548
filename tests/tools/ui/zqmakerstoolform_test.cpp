#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "exchange/folders/folders_fixture.h"
#include "shell/ui/main_menu_bar.h"
#include "support/drawn_image.h"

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

TEST_F(MakersToolFormTest, TheToolsWindowOpensOnlyWhereTheMakersFolderExists) {
  EXPECT_FALSE(bar->runCommand("MakersToolsCommand"));
  EXPECT_TRUE(shown.empty());

  p.folders.MakerFolder = home.path();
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

TEST_F(MakersToolFormTest, TheSeasonToolsRunFromTheirButtons) {
  p.folders.MakerFolder = home.path();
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

}  // namespace
