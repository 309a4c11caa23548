// The save-as-CSV window: shown with a caller's grid, it lists the league folder, writes the typed name
// with ".csv" and keeps the name for its next showing; the draft room's and the database viewer's
// "CSV" buttons open it.
#include "cards/ui/zqcsv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/record_file.h"
#include "folders/program_folders.h"
#include "league/draft/draft_league.h"
#include "league/draft/ui/zqdraftform.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "reports/ui/database_windows.h"
#include "shell/menu_commands.h"
#include "shell/ui/main_menu_bar.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"
#include "support/window_checks.h"

namespace {

class ZqCsvTest : public draft_league::DraftLeagueTest {
 protected:
  // Whatever settings the windows save go to a program folder of the test's own.
  ZqCsvTest() {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
  }
  std::string Read(const std::string& name) {
    return base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, name));
  }
  QWidget owner;
};

TEST_F(ZqCsvTest, SavesTheCallersGridUnderTheTypedNameInTheLeagueFolder) {
  std::ofstream(base::JoinPath(p.folders.LeagueFolder, "Old Stats.csv")) << "x";
  int shown = 0;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    auto& csv = dynamic_cast<ui::ZqCsv&>(window);
    csv.show();
    QApplication::processEvents();
    if (++shown == 1) {
      EXPECT_TRUE(testsupport::Drawn(csv.grab().toImage()));
      EXPECT_EQ(csv.windowTitle(), "Save CSV As File");
      EXPECT_EQ(csv.FileNameExtLabel->text(), ".csv");
      EXPECT_EQ(csv.SaveCommand->text(), "Save");
      EXPECT_EQ(csv.FolderPath().toStdString(), p.folders.LeagueFolder);
      ASSERT_EQ(csv.File1->count(), 1);
      emit csv.File1->itemClicked(csv.File1->item(0));
      EXPECT_EQ(csv.FileNameText->text(), "Old Stats");
      csv.FileNameText->setText("  Team Stats ");
    }
    EXPECT_EQ(csv.FileNameText->text(), "  Team Stats ");  // kept from the first showing
    csv.SaveCommand->click();
    EXPECT_FALSE(csv.isVisible());
  };
  ui::ShowCsvWindow(p, &owner, runner, {{"Team", "Note"}, {"Avon", "A,B"}}, {1200, 900});
  EXPECT_EQ(Read("Team Stats.csv"), "Team,Note,\r\nAvon,A,B\r\n");
  EXPECT_EQ(p.exportFile.ExportFileName, "Team Stats.csv");

  // The second showing writes the new grid over the file once the user says Yes.
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  prompts.yesNo.push_back(true);
  ui::ShowCsvWindow(p, &owner, runner, {{"Team"}, {"=1+1"}}, {1200});
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().text,
            base::JoinPath(p.folders.LeagueFolder, "Team Stats.csv") + " Already Exists. Overwrite?");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Read("Team Stats.csv"), "Team\r\n'=1+1\r\n");
}

// The folder list shows the folder the file will go to, first and current and whole, however long its
// path, and follows the folder the user opens; the drive list shows the volume that holds it.
TEST_F(ZqCsvTest, TheFolderListShowsTheFolderTheFileGoesTo) {
  const std::string exports =
      base::JoinPath(p.folders.LeagueFolder, "Exports of the season by team and by player");
  const auto folderLineCut = [](const ui::ZqCsv& csv) {
    std::string cut;
    for (const window_checks::texts_cut::Cut& c : window_checks::TextsCut(csv))
      if (c.where == "Dir1") cut += c.Entry().toStdString() + "\n";
    return cut;
  };
  std::filesystem::create_directories(exports);
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    auto& csv = dynamic_cast<ui::ZqCsv&>(window);
    csv.show();
    QApplication::processEvents();
    ASSERT_NE(csv.Dir1->currentItem(), nullptr);
    EXPECT_EQ(csv.Dir1->currentItem()->text().toStdString(), p.folders.LeagueFolder);
    EXPECT_EQ(csv.Dir1->row(csv.Dir1->currentItem()), 0);
    EXPECT_EQ(folderLineCut(csv), "");
    EXPECT_EQ(csv.Drive1->currentIndex(),
              platform::DriveHolding(*csv.Drive1, platform::Q(p.folders.LeagueFolder)));
    const QList<QListWidgetItem*> sub =
        csv.Dir1->findItems("Exports of the season by team and by player", Qt::MatchExactly);
    ASSERT_EQ(sub.size(), 1);
    emit csv.Dir1->itemActivated(sub[0]);
    ASSERT_NE(csv.Dir1->currentItem(), nullptr);
    EXPECT_EQ(csv.Dir1->currentItem()->text().toStdString(), exports);
    EXPECT_EQ(folderLineCut(csv), "");
    csv.FileNameText->setText("teams");
    csv.SaveCommand->click();
  };
  ui::ShowCsvWindow(p, &owner, runner, {{"Team"}, {"Avon"}}, {1200});
  EXPECT_EQ(base::ReadWholeFile(base::JoinPath(exports, "teams.csv")), "Team\r\nAvon\r\n");
}

TEST_F(ZqCsvTest, TheDraftRoomsCsvButtonSavesItsGrid) {
  for (int k = 1; k <= 3; ++k) addFreeAgent(k, k);
  bool saved = false;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* room = dynamic_cast<ui::ZQDRAFTFORM*>(&window)) {
      ASSERT_TRUE(room->CsvCommand->isEnabled());
      room->CsvCommand->click();
      room->hide();
    } else if (auto* csv = dynamic_cast<ui::ZqCsv*>(&window)) {
      csv->FileNameText->setText("agents");
      csv->SaveCommand->click();
      saved = !csv->isVisible();
    }
  };
  ui::ShowDraftRoom(p, &owner, runner, 0);
  ASSERT_TRUE(saved);
  const std::string text = Read("agents.csv");
  EXPECT_NE(text.find("Free"), std::string::npos);
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4);
}

class DatabaseCsvTest : public fixture_league::FixtureLeagueTest {};

TEST_F(DatabaseCsvTest, TheDatabaseViewersCsvButtonSavesItsGrid) {
  const std::string league = p.folders.LeagueFolder;
  ZQMAINMENU::SetUpFolders(p, base::JoinPath(root.path(), "home"), testsupport::DataDir());
  ZQMAINMENU::InstallShippedData(p);
  p.folders.LeagueFolder = league;
  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  std::string firstLine;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* database = dynamic_cast<ui::ZQVIEWDATAPLAYER*>(&window)) {
      ASSERT_TRUE(database->CsvCommand->isEnabled());
      firstLine = database->DATAgrid->TextMatrix(1, 1);
      database->CsvCommand->click();
    } else if (auto* csv = dynamic_cast<ui::ZqCsv*>(&window)) {
      csv->FileNameText->setText("players");
      csv->SaveCommand->click();
    }
    window.hide();
  });
  ASSERT_TRUE(bar->runCommand(ZQMAINMENU::command::DATABASEMENU));
  const std::string text = base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "players.csv"));
  ASSERT_FALSE(firstLine.empty());
  EXPECT_NE(text.find(firstLine.substr(0, firstLine.find(','))), std::string::npos);
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 10);
}

}  // namespace
