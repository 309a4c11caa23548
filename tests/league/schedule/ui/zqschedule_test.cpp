#include "league/schedule/ui/zqschedule.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/ui/zqcsv.h"
#include "league/schedule/schedule_editor.h"
#include "league/schedule/schedule_save.h"
#include "league/schedule/ui/zqcomputerschedule.h"
#include "league/schedule/ui/zqnewschedule.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/recording_report_windows.h"
#include "support/temp_folder.h"

namespace {

// A league of three teams with two games on November 3 and one on November 5, 2016, saved.
class ZqScheduleTest : public ::testing::Test {
 protected:
  ZqScheduleTest() {
    p->folders.LeagueFolder = base::JoinPath(dir.path(), "League");
    base::EnsureFolder(p->folders.LeagueFolder);
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    scripted = prompts.get();
    p->prompts = std::move(prompts);
    {
      base::RecordFile teams(base::JoinPath(p->folders.LeagueFolder, "ZQTEAMS"), sizeof(TeamRecord));
      const std::pair<int, const char*> cities[] = {{1, "Denver"}, {2, "Boston"}, {13, "Atlanta"}};
      for (const auto& [t, city] : cities) {
        TeamRecord team{};
        team.InUse = 1;
        team.City.set(city);
        team.ArenaName.set(std::string(city) + " Arena");
        team.SeasonYear = 2016;
        teams.writeRecord(t, team);
      }
    }
    ZQLOAD::LoadAllTeams(*p);
    p->league.LeagueRules.ScheduleFile.set("Sked.skd");
    ZQLOAD::SaveRules(*p);
    ZQLOAD::LoadRules(*p);
    ZQLOAD::FillMonthNames(p->phrases);
    Add(2, 1, 11, 5);
    Add(1, 2, 11, 3);
    Add(13, 1, 11, 3);
    ZQSCHEDULE::UnloadSortedSchedule(*p);
    form = std::make_unique<ui::ZQSCHEDULE>(*p);
    form->setModalRunner([this](QDialog& w) {
      if (work) work(w);
    });
    form->show();
  }
  void Add(int visitor, int home, int month, int day) {
    ScheduleGameRecord& g = p->league.Schedule[++p->league.ScheduleCount];
    g = ScheduleGameRecord{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status.set("U");
    g.Coaches[1].set("C");
    g.Coaches[2].set("C");
  }
  template <class W>
  W* Find(const char* name) const {
    return form->findChild<W*>(name);
  }
  QStringList Column(int c) const {
    QStringList out;
    for (int r = 0; r < form->Grid->Rows(); ++r) out << QString::fromStdString(form->Grid->TextMatrix(r, c));
    return out;
  }

  testsupport::TempFolder dir;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* scripted = nullptr;
  std::unique_ptr<ui::ZQSCHEDULE> form;
  std::function<void(QDialog&)> work;
};

TEST_F(ZqScheduleTest, OpensOnTheEarliestUnplayedDate) {
  EXPECT_EQ(form->windowTitle(), "Veltro! Ruduvadodu Schedule");
  EXPECT_EQ(Column(0), (QStringList{"Status", "Unplayed", "Unplayed"}));
  EXPECT_EQ(Column(1), (QStringList{"Visitor", "Denver", "Atlanta"}));
  EXPECT_EQ(Column(8), (QStringList{"Location - click for 'neutral'", "Boston Arena", "Denver Arena"}));
  EXPECT_EQ(Find<QCalendarWidget>("MonthView")->selectedDate(), QDate(2016, 11, 3));
  EXPECT_EQ(Find<QLabel>("ScheduleFileLabel")->text(), "File: SKED.SKD");
  EXPECT_EQ(Find<QComboBox>("ScheduleFileList")->currentText(), "Sked.skd");
  auto* visitors = Find<QListWidget>("TEAMList_1");
  ASSERT_EQ(visitors->count(), 3);
  EXPECT_EQ(visitors->item(0)->text().trimmed(), "Atlanta");
  EXPECT_EQ(Find<QComboBox>("FavoriteTeamList")->count(), 3);
  // Without the generator and import windows their menus are disabled.
  EXPECT_FALSE(Find<QAction>("COMPUTERGENERATESCHEDULE")->isEnabled());
  EXPECT_FALSE(Find<QAction>("ImportCsvSchedule")->isEnabled());

  const QImage image = form->grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_NE(image.pixel(10, 10), image.pixel(image.width() / 2, 100));
}

TEST_F(ZqScheduleTest, AGameAddedOnAPickedDateIsSavedInDateOrder) {
  Find<QCalendarWidget>("MonthView")->setSelectedDate(QDate(2016, 10, 30));
  EXPECT_EQ(form->Grid->Rows(), 1);
  Find<QListWidget>("TEAMList_1")->setCurrentRow(1);  // Boston
  Find<QListWidget>("TEAMList_2")->setCurrentRow(0);  // Atlanta
  Find<QPushButton>("Command1")->click();
  EXPECT_EQ(Column(1), (QStringList{"Visitor", "Boston"}));
  emit form->Grid->CellPressed(1, 2);  // the visitor's coach
  EXPECT_EQ(Column(2), (QStringList{"", "H"}));

  Find<QPushButton>("SAVECommand")->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  ZQLOAD::LoadSchedule(*p);
  ASSERT_EQ(p->league.ScheduleCount, 4);
  EXPECT_EQ(p->league.Schedule[1].Month, 10);
  EXPECT_EQ(p->league.Schedule[1].Coaches[1].str(), "H");
}

TEST_F(ZqScheduleTest, ActivationDropsUnsavedChanges) {
  emit form->Grid->CellPressed(1, 0);
  EXPECT_EQ(Column(0), (QStringList{"Status", "Deleted", "Unplayed"}));
  form->Activate();
  EXPECT_EQ(Column(0), (QStringList{"Status", "Unplayed", "Unplayed"}));
}

TEST_F(ZqScheduleTest, ATeamsGamesAreListed) {
  auto* teams = Find<QComboBox>("SkedTeamList");
  teams->setCurrentIndex(2);
  emit teams->activated(2);  // Denver
  auto* list = Find<QListWidget>("BoxList");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Nov 3    0 @Boston   0");  // the file is in date order
  EXPECT_EQ(list->item(1)->text().toStdString(), "Nov 3    0  Atlanta   0");
  EXPECT_EQ(Find<QLabel>("Label4")->text(), " 3 Games Scheduled For Denver");
}

// After Erase the team's game list is listed anew, empty: no line of an erased game is left to open.
TEST_F(ZqScheduleTest, EraseListsTheTeamsGamesAnew) {
  auto* teams = Find<QComboBox>("SkedTeamList");
  teams->setCurrentIndex(2);
  emit teams->activated(2);  // Denver
  auto* list = Find<QListWidget>("BoxList");
  ASSERT_EQ(list->count(), 3);
  scripted->yesNo = {true};
  form->ERASESCHEDULE->trigger();
  EXPECT_EQ(p->league.ScheduleCount, 0);
  EXPECT_EQ(list->count(), 0);
}

TEST_F(ZqScheduleTest, ChoosingAnotherScheduleFileListsTheTeamsGamesAnew) {
  work = [](QDialog& w) {
    auto* dialog = qobject_cast<ui::ZQNEWSCHEDULE*>(&w);
    ASSERT_NE(dialog, nullptr);
    dialog->Text1->setText("Playoffs");
    dialog->Command1->click();
  };
  Find<QAction>("CreateNewBlanScheduleMenu")->trigger();
  auto* files = Find<QComboBox>("ScheduleFileList");
  ASSERT_EQ(files->count(), 2);
  const int old = files->findText("Sked.skd");
  emit files->activated(old);
  auto* teams = Find<QComboBox>("SkedTeamList");
  teams->setCurrentIndex(2);
  emit teams->activated(2);  // Denver
  auto* list = Find<QListWidget>("BoxList");
  ASSERT_EQ(list->count(), 3);
  // The blank schedule holds none of Denver's games: the old list would open the other file's boxes.
  emit files->activated(old == 0 ? 1 : 0);
  EXPECT_EQ(list->count(), 0);
}

// "Print" writes the team's game list, line by line, as the report and leaves the last line selected.
TEST_F(ZqScheduleTest, PrintReportsTheTeamsGamesAndLeavesTheLastLineSelected) {
  testsupport::RecordingReportWindows& reports = testsupport::RecordReports(*p);
  auto* teams = Find<QComboBox>("SkedTeamList");
  teams->setCurrentIndex(2);
  emit teams->activated(2);  // Denver
  auto* list = Find<QListWidget>("BoxList");
  ASSERT_EQ(list->count(), 3);
  list->setCurrentRow(0);
  Find<QPushButton>("PrintCommand")->click();
  ASSERT_FALSE(reports.calls.empty());
  const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Schedule");
  EXPECT_EQ(lines[4], list->item(2)->text().toStdString());
  EXPECT_EQ(list->currentRow(), 2);
}

// Returning from the generator window is an activation: the grid shows the new schedule's earliest
// unplayed date, the caption over the team's games is emptied and the games listed stay as they were.
TEST_F(ZqScheduleTest, ReturningFromTheGeneratorEmptiesTheTeamCaptionAndKeepsItsLines) {
  auto* teams = Find<QComboBox>("SkedTeamList");
  teams->setCurrentIndex(2);
  emit teams->activated(2);  // Denver
  auto* list = Find<QListWidget>("BoxList");
  QStringList before;
  for (int i = 0; i < list->count(); ++i) before << list->item(i)->text();
  ASSERT_EQ(before.size(), 3);
  form->setGeneratorWindow([](Program& q, QWidget* owner) {
    ui::ZQCOMPUTERSCHEDULE generator(q, owner);
    generator.GAMETEXT->setText("10");
    generator.DIVISIONTEXT->setText("0");
    generator.GENERATECommand->click();
  });
  scripted->yesNo = {true};
  Find<QAction>("COMPUTERGENERATESCHEDULE")->trigger();

  ASSERT_GT(p->league.ScheduleCount, 3);
  const auto [month, day] = ZQSCHEDULE::EarliestUnplayedDate(*p);
  EXPECT_EQ(Find<QCalendarWidget>("MonthView")->selectedDate().month(), month);
  EXPECT_EQ(Find<QCalendarWidget>("MonthView")->selectedDate().day(), day);
  QStringList after;
  for (int i = 0; i < list->count(); ++i) after << list->item(i)->text();
  EXPECT_EQ(after, before);
  EXPECT_EQ(Find<QLabel>("Label4")->text(), "");
  EXPECT_EQ(teams->currentIndex(), -1);
}

// The picked date is the program's current game date, with CurrentMonthOrder holding the calendar month,
// and stays there after the window closes.
TEST_F(ZqScheduleTest, ThePickedDateStaysTheCurrentGameDate) {
  EXPECT_EQ(p->session.game.CurrentMonth, 11);
  Find<QCalendarWidget>("MonthView")->setSelectedDate(QDate(2016, 10, 30));
  Find<QPushButton>("CANCELCOMMAND")->click();
  EXPECT_EQ(p->session.game.CurrentMonthOrder, 10);
  EXPECT_EQ(p->session.game.CurrentDay, 30);
  EXPECT_EQ(p->session.game.CurrentMonth, 11);  // set only by the reload on activation
}

// The export fills the save-as-CSV window's grid and shows that window, which saves it.
TEST_F(ZqScheduleTest, TheExportIsSavedThroughTheSaveAsCsvWindow) {
  bool shown = false;
  work = [&shown](QDialog& w) {
    auto* csv = qobject_cast<ui::ZqCsv*>(&w);
    ASSERT_NE(csv, nullptr);
    shown = true;
    csv->show();  // it starts in the league folder
    EXPECT_EQ(csv->Grid.widths, (std::vector<int>{1000, 1000, 1000, 1000}));
    csv->FileNameText->setText("Season");
    csv->SaveCommand->click();
  };
  Find<QAction>("ExportCsvSchedule")->trigger();
  ASSERT_TRUE(shown);
  EXPECT_EQ(base::ReadWholeFile(base::JoinPath(p->folders.LeagueFolder, "Season.csv")),
            "November,3,Denver,Boston\r\nNovember,3,Atlanta,Denver\r\nNovember,5,Boston,Denver\r\n");
}

// Returning from the export's window activates the editor again: the schedule is read back from its
// file, so a change not yet saved is gone, and the caption over the team's games is emptied.
TEST_F(ZqScheduleTest, ReturningFromTheExportReloadsTheSchedule) {
  auto* teams = Find<QComboBox>("SkedTeamList");
  emit teams->activated(2);  // Denver
  ASSERT_EQ(Find<QLabel>("Label4")->text(), " 3 Games Scheduled For Denver");
  emit form->Grid->CellPressed(1, 2);
  ASSERT_EQ(form->Grid->TextMatrix(1, 2), "H");
  work = [](QDialog&) {};
  Find<QAction>("ExportCsvSchedule")->trigger();
  EXPECT_EQ(form->Grid->TextMatrix(1, 2), "C");
  EXPECT_EQ(Find<QLabel>("Label4")->text().toStdString(), "");
}

TEST_F(ZqScheduleTest, ANewBlankScheduleIsNamedInItsDialog) {
  work = [](QDialog& w) {
    auto* dialog = qobject_cast<ui::ZQNEWSCHEDULE*>(&w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Enter Schedule Name");
    EXPECT_EQ(dialog->Text1->text(), "NewSchedule");
    dialog->Text1->setText("Playoffs");
    dialog->Command1->click();
  };
  Find<QAction>("CreateNewBlanScheduleMenu")->trigger();
  EXPECT_EQ(Find<QLabel>("ScheduleFileLabel")->text(), "File: PLAYOFFS.SKD");
  EXPECT_EQ(form->Grid->Rows(), 1);
  EXPECT_EQ(Find<QCalendarWidget>("MonthView")->selectedDate(), QDate(2016, 9, 30));
  auto* files = Find<QComboBox>("ScheduleFileList");
  ASSERT_EQ(files->count(), 2);

  // Choosing the old schedule again brings its games back.
  emit files->activated(files->findText("Sked.skd"));
  EXPECT_EQ(Find<QLabel>("ScheduleFileLabel")->text(), "File: SKED.SKD");
  EXPECT_EQ(form->Grid->Rows(), 3);
}

}  // namespace
