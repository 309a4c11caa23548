#include "league/schedule/ui/zqimportcsvschedule.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <set>

#include "league/schedule/schedule_league.h"
#include "storage/builtin_phrases.h"

namespace {

class ZqImportCsvScheduleTest : public schedule_league::ScheduleLeagueTest {
 protected:
  ZqImportCsvScheduleTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    useTeams({1, 2});
    for (const char* name : {"games.csv", "more.TXT", "notes.dat"})
      std::ofstream(root.file(name)) << "Oct,30,Team 1,Team 2\nNov,2,Team 2,Team 1\n";
    form = std::make_unique<ui::ZqImportCSVSchedule>(p);
    form->show();
    form->SetFolderPath(QString::fromStdString(root.path()));
    QApplication::processEvents();
  }
  QStringList files() const {
    QStringList out;
    for (int i = 0; i < form->File1->count(); ++i) out << form->File1->item(i)->text();
    return out;
  }
  std::unique_ptr<ui::ZqImportCSVSchedule> form;
};

TEST_F(ZqImportCsvScheduleTest, ListsCommaSeparatedAndTextFiles) {
  EXPECT_EQ(form->windowTitle(), "Import CSV Schedule");
  EXPECT_EQ(form->findChild<QLabel*>("Label1")->text(), " Month, Day, Visitor, Home");
  EXPECT_EQ(form->findChild<QPushButton*>("ImportCommand")->text(), "Import");
  EXPECT_EQ(files(), (QStringList{"games.csv", "more.TXT"}));
  const QImage image = form->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 1u);
}

TEST_F(ZqImportCsvScheduleTest, ImportReplacesTheScheduleByTheChosenFile) {
  form->ImportCommand->click();
  EXPECT_EQ(prompts().Messages().back(), "Please choose the file to import.");

  prompts().yesNo = {true};
  form->File1->setCurrentRow(0);
  form->ImportCommand->click();
  EXPECT_EQ(prompts().Messages().back(), "Imported 2 games!");
  EXPECT_EQ(gamesInFile(), 2u);
  EXPECT_TRUE(form->isVisible());

  form->SaveCommand->click();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
