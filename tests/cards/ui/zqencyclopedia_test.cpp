// The encyclopedia window on the fixture league: Add Data adds the league's folder as a season, the
// season list and the player search show it, and CSV saves the search grid.
#include "cards/ui/zqencyclopedia.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "cards/ui/zqcsv.h"
#include "cards/ui/zqencadd.h"
#include "platform/flex_grid.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"

namespace {

class ZqEncyclopediaTest : public fixture_league::FixtureLeagueTest {
 protected:
  ZqEncyclopediaTest() {
    p.folders.DataRoot = base::JoinPath(root.path(), "data");
    p.folders.SeasonsFolder = root.path();
    std::filesystem::create_directories(p.folders.DataRoot);
    // The settings the window saves go to a program folder of the test's own.
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    static_cast<base::ScriptedPrompts&>(*p.prompts).defaultYes = true;
  }
  QWidget owner;
};

TEST_F(ZqEncyclopediaTest, AddDataListsTheLeaguesSeasonAndTheSearchAndCsvShowIt) {
  int encyclopediaShown = 0;
  bool added = false, saved = false;
  std::string season;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* add = dynamic_cast<ui::ZQENCADD*>(&window)) {
      EXPECT_EQ(add->windowTitle(), "Add Data To 'ZQencyclopedia'");
      QList<QListWidgetItem*> found = add->FolderList->findItems("Fixture League", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found[0]->setSelected(true);
      add->AddDataCommand->click();
      added = add->IncludedList->count() == 1;
      if (added) season = add->IncludedList->item(0)->text().toStdString();
      add->CancelCommand->click();
    } else if (auto* csv = dynamic_cast<ui::ZqCsv*>(&window)) {
      csv->FileNameText->setText("found");
      csv->SaveCommand->click();
      saved = !csv->isVisible();
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      ++encyclopediaShown;
      EXPECT_TRUE(testsupport::Drawn(enc->grab().toImage()));
      EXPECT_EQ(enc->windowTitle(), "Veltro! Encyclopedia");
      EXPECT_EQ(enc->Command2->text(), "&Refresh");
      EXPECT_EQ(enc->EncyclopediaList->count(), 10);
      EXPECT_EQ(enc->SeasonsIncludedList->count(), 1);  // "None"
      enc->ADDDATA->trigger();
      ASSERT_TRUE(added);
      ASSERT_GE(enc->SeasonsIncludedList->count(), 2);
      EXPECT_EQ(enc->SeasonsIncludedList->itemText(0).toStdString(), season);
      EXPECT_EQ(enc->SeasonsIncludedList->itemText(1).toStdString(), "Seasons: All 1");
      emit enc->SeasonsIncludedList->activated(0);
      EXPECT_EQ(enc->StartYearText->text().toStdString(), season);
      EXPECT_GT(enc->Grid->Rows(), 2);
      EXPECT_EQ(enc->Grid->TextMatrix(0, 0), "Player");
      EXPECT_FALSE(enc->HeaderGrid->isHidden());
      EXPECT_EQ(enc->HeaderGrid->TextMatrix(0, 0), "Total");
      enc->CsvCommand->click();
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  EXPECT_EQ(encyclopediaShown, 1);
  EXPECT_TRUE(saved);
  const std::string csv = base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "found.csv"));
  EXPECT_EQ(csv.rfind("Player,Year,Team,G,Min,FGM,FGA,FG%", 0), 0u);
  EXPECT_GT(ZQENCYCLOPEDIA::RecordCount(ZQENCYCLOPEDIA::TeamFilePath(p)), 0);
}

}  // namespace
