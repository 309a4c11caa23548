// The encyclopedia window on the fixture league: Add Data adds the league's folder as a season, the
// season list and the searches show it, the record books rank it, View/Print reports it, CSV saves the
// search grid, and the Tools menu's editors rename an encyclopedia and change an abbreviation.
#include "cards/ui/zqencyclopedia.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "cards/ui/zqcsv.h"
#include "cards/ui/zqencadd.h"
#include "cards/ui/zqenceditnames.h"
#include "platform/flex_grid.h"
#include "platform/qt_conversions.h"
#include "storage/builtin_phrases.h"
#include "storage/setup_file.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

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
      // Delete Found Records empties the grid to its heading row; the totals strip stays as it was.
      enc->DELETEFOUNDRECORDS->trigger();
      EXPECT_EQ(enc->Grid->Rows(), 1);
      EXPECT_FALSE(enc->HeaderGrid->isHidden());
      EXPECT_EQ(enc->HeaderGrid->TextMatrix(0, 0), "Total");
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  EXPECT_EQ(encyclopediaShown, 1);
  EXPECT_TRUE(saved);
  const std::string csv = base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "found.csv"));
  // The players are listed "Last, First": the heading line gets an empty field after "Player".
  EXPECT_EQ(csv.rfind("Player,,Year,Team,G,Min,FGM,FGA,FG%", 0), 0u);
  EXPECT_GT(ZQENCYCLOPEDIA::RecordCount(ZQENCYCLOPEDIA::TeamFilePath(p)), 0);
}

// Adds the fixture league's folder through the Add Data window.
void AddTheLeague(ui::ZQENCADD& add) {
  QList<QListWidgetItem*> found = add.FolderList->findItems("Fixture League", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  found[0]->setSelected(true);
  add.AddDataCommand->click();
  add.CancelCommand->click();
}

TEST_F(ZqEncyclopediaTest, AfterPlayedGamesTheTeamSearchListsTheTeamSeasonsAndTheRecordBooksRankThem) {
  ZQLOAD::FillMonthNames(p.phrases);
  for (int g = 1; g <= 2; ++g) {
    ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    e.Teams[1] = static_cast<std::int16_t>(2 * g - 1);
    e.Teams[2] = static_cast<std::int16_t>(2 * g);
    e.Month = 11;
    e.Day = 3;
    e.Status.set("U");
  }
  p.league.ScheduleCount = 2;
  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 3;
  fixture_league::PlayScheduledComputerGame(p, 1);
  fixture_league::PlayScheduledComputerGame(p, 2);
  p.session.flags.GameInProgress = false;
  testsupport::RecordingReportWindows& reports = testsupport::RecordReports(p);
  // The owner stands for the main window, its label of the active league on a colour of its own.
  owner.setObjectName("ZQMAINMENU");
  auto* currentLabel = new QLabel(&owner);
  currentLabel->setObjectName("CurrentLabel");
  const QColor current(12, 34, 56);
  QPalette labelPalette = currentLabel->palette();
  labelPalette.setColor(currentLabel->backgroundRole(), current);
  currentLabel->setPalette(labelPalette);
  std::vector<std::string> report;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* add = dynamic_cast<ui::ZQENCADD*>(&window)) {
      AddTheLeague(*add);
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      // The search grid's headings and the totals strip are on the label's colour.
      EXPECT_EQ(enc->Grid->item(0, 0)->background().color(), current);
      EXPECT_EQ(enc->HeaderGrid->palette().color(QPalette::Base), current);
      enc->ADDDATA->trigger();
      enc->MaxRecordList->setCurrentIndex(4);
      emit enc->MaxRecordList->activated(4);
      EXPECT_EQ(p.settings.QXsetup.EncyclopediaMaxRecords, 5);
      enc->EncTab->setCurrentIndex(1);
      EXPECT_EQ(enc->Label2->text(), "Team Name");
      EXPECT_TRUE(enc->LastText->isHidden());
      ASSERT_EQ(enc->Grid->Rows(), 5);  // the four teams' seasons
      EXPECT_EQ(enc->Grid->TextMatrix(0, 2), "Coach");
      EXPECT_TRUE(enc->HeaderGrid->isHidden());
      EXPECT_EQ(enc->RecordsFoundLabel->text(), "  4 Records Found  ");
      enc->TeamReportList->setCurrentIndex(1);
      emit enc->TeamReportList->activated(1);
      EXPECT_EQ(enc->Grid->TextMatrix(0, 6), "   FGM");
      EXPECT_FALSE(enc->HeaderGrid->isHidden());
      EXPECT_EQ(enc->HeaderGrid->TextMatrix(0, 2), "4");  // four games: two played by both sides
      // The grid is as tall as its five rows, all in view, and the strip sits directly under it.
      EXPECT_LE(enc->Grid->rowViewportPosition(4) + enc->Grid->rowHeight(4), enc->Grid->viewport()->height());
      EXPECT_LT(enc->Grid->height(), 6 * enc->Grid->rowHeight(0) + 2 * enc->Grid->frameWidth() + 20);
      EXPECT_EQ(enc->HeaderGrid->y(), enc->Grid->geometry().bottom() + 1);
      enc->Command3->click();
      report = testsupport::ReportFileLines(p);
      // A click on a heading sorts by its column, the next one the other way; a lower row does not.
      const auto column = [enc](int c) {
        std::vector<int> values;
        for (int r = 1; r < enc->Grid->Rows(); ++r) values.push_back(std::stoi(enc->Grid->TextMatrix(r, c)));
        return values;
      };
      emit enc->Grid->CellPressed(0, 3);  // wins: 1, 1, 0, 0 in some order
      EXPECT_EQ(column(3), (std::vector<int>{0, 0, 1, 1}));
      emit enc->Grid->CellPressed(3, 3);
      EXPECT_EQ(column(3), (std::vector<int>{0, 0, 1, 1}));
      emit enc->Grid->CellPressed(0, 3);
      EXPECT_EQ(column(3), (std::vector<int>{1, 1, 0, 0}));

      enc->EncTab->setCurrentIndex(3);
      EXPECT_TRUE(enc->Grid->isHidden());
      EXPECT_FALSE(enc->RecordGrid[0]->isHidden());
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(0, 1), "General Team Records");
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(1, 1).rfind("Winning Percentage ---", 0), 0u);
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(2, 0), "1.000");
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(3, 0), "1.000");
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(4, 0), "");  // the two winners, then a blank row
      EXPECT_EQ(enc->RecordGrid[1]->TextMatrix(0, 1), "Offensive Team Records");
      // The team book's headings take the main command row's colour, in white; the player book's the
      // main window's label's colour, in black.
      EXPECT_EQ(enc->RecordGrid[0]->item(0, 1)->background().color(),
                platform::StoredColor(p.shell.MainCommandColor));
      EXPECT_EQ(enc->RecordGrid[0]->item(0, 1)->foreground().color(), QColor(Qt::white));
      EXPECT_GT(enc->RecordGrid[2]->Rows(), 3);
      EXPECT_TRUE(enc->RecordsFoundLabel->isHidden());
      enc->EncTab->setCurrentIndex(2);
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(0, 0), "Season Records");
      EXPECT_EQ(enc->RecordGrid[0]->item(0, 1)->background().color(), current);
      EXPECT_EQ(enc->RecordGrid[0]->item(0, 1)->foreground().color(), QColor(Qt::black));
      EXPECT_EQ(enc->RecordGrid[0]->TextMatrix(1, 1).rfind("Points ---", 0), 0u);
      enc->Command3->click();
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  ASSERT_GE(report.size(), 6u);
  EXPECT_EQ(report[0].rfind("Year", 0), 0u);
  // The report ends with the player report's two totals lines, unlabelled and at its places: the wins'
  // sum (2) where a player report sums the games, the losses' (2) under the next column.
  EXPECT_EQ(report[report.size() - 2].substr(0, 33), std::string(32, ' ') + "2");
  EXPECT_EQ(report.back().substr(0, 39), std::string(38, ' ') + "2");
  const std::vector<std::string> books = testsupport::ReportFileLines(p);
  ASSERT_FALSE(books.empty());
  EXPECT_EQ(books[0].rfind("ecords" + std::string(24, ' '), 0), 0u);  // the heading in the value field
  EXPECT_EQ(reports.calls.size(), 2u);
}

TEST_F(ZqEncyclopediaTest, TheEditorsRenameAnEncyclopediaAndChangeAnAbbreviation) {
  ZQLOAD::LoadSetup(p);
  PlayerRecord bos{};
  bos.LastName.set("Bird");
  bos.TeamNumber = 2;
  bos.SeasonTeamAbbrev.set("BOS");
  PlayerRecord lower = bos;
  lower.SeasonTeamAbbrev.set("bos");
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p), {bos, lower, bos});
  bool named = false, changed = false;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* names = dynamic_cast<ui::ZqEncEditNames*>(&window)) {
      EXPECT_TRUE(testsupport::Drawn(names->grab().toImage()));
      EXPECT_EQ(names->windowTitle(), "Edit Encyclopedia Names");
      EXPECT_EQ(names->EncLabel[3]->text(), "3");
      EXPECT_EQ(names->EncText[1]->text(), "ZQencyclopedia");
      names->EncText[1]->setText("Classics");
      names->EncText[2]->setText("Old Times Of The Twenties");
      EXPECT_EQ(names->EncText[2]->text().toStdString(), "Old Times Of The Twenties");
      names->Command1->click();
      named = !names->isVisible();
    } else if (auto* abbrevs = dynamic_cast<ui::ZqEditEncyclopediaTeamAbbreviations*>(&window)) {
      EXPECT_TRUE(testsupport::Drawn(abbrevs->grab().toImage()));
      EXPECT_EQ(abbrevs->Label1->text(), "Edit Current Encyclopedia Team Abbreviations");
      abbrevs->OldText->setText(" BOS ");
      abbrevs->NewText->setText("BSNX");
      abbrevs->EditCommand->click();
      EXPECT_EQ(abbrevs->OldText->text(), "BOS");
      abbrevs->Command1->click();
      changed = true;
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      ASSERT_TRUE(enc->EditEncyclopediaNamesMenu->isEnabled());
      enc->EditEncyclopediaNamesMenu->trigger();
      EXPECT_EQ(enc->EncyclopediaList->itemText(0).trimmed().toStdString(), "Classics");
      enc->EditEncyclopediaTeamAbbreviationsMenu->trigger();
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  ASSERT_TRUE(named);
  ASSERT_TRUE(changed);
  EXPECT_EQ(p.settings.QXsetup.EncName[1].trimmed(), "Classics");
  EXPECT_EQ(p.settings.QXsetup.EncName[2].str(), "Old Times Of The Twe");
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.DataRoot, "ZQencyclopedia")));
  const std::vector<PlayerRecord> records = ZQENCYCLOPEDIA::ReadPlayerFile(ZQENCYCLOPEDIA::PlayerFilePath(p));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].SeasonTeamAbbrev.str(), "BSN");
  EXPECT_EQ(records[1].SeasonTeamAbbrev.str(), "bos");
  EXPECT_EQ(records[2].SeasonTeamAbbrev.str(), "BSN");
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().back(), "Modification Complete!");
}

// An add that first empties the encyclopedia clears the result grid; the found list stays as the last
// search left it until the next search, which with only team data added finds no player season.
TEST_F(ZqEncyclopediaTest, AnAddThatEmptiesTheEncyclopediaFirstClearsTheResults) {
  int adds = 0;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* add = dynamic_cast<ui::ZQENCADD*>(&window)) {
      if (++adds == 2) {
        add->PlayerDataCheck->setChecked(false);
        add->DeleteCurrentEncyCheck->setChecked(true);
      }
      AddTheLeague(*add);
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      enc->ADDDATA->trigger();
      enc->Command2->click();
      ASSERT_GT(enc->Grid->Rows(), 2);
      enc->ADDDATA->trigger();
      EXPECT_EQ(enc->Grid->Rows(), 1);
      EXPECT_FALSE(p.encyclopedia.FoundRecords.empty());
      enc->Command2->click();
      EXPECT_EQ(enc->Grid->Rows(), 1);
      EXPECT_TRUE(p.encyclopedia.FoundRecords.empty());
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  EXPECT_EQ(adds, 2);
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(ZQENCYCLOPEDIA::PlayerFilePath(p)), 0);
}

// Clean Encyclopedia leaves the result label empty when it is done.
TEST_F(ZqEncyclopediaTest, CleanEncyclopediaLeavesTheResultLabelEmpty) {
  bool cleaned = false;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* add = dynamic_cast<ui::ZQENCADD*>(&window)) {
      AddTheLeague(*add);
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      enc->ADDDATA->trigger();
      enc->Command2->click();
      ASSERT_FALSE(enc->RecordsFoundLabel->text().isEmpty());
      enc->CLEANENCYCLOPEDIA->trigger();
      cleaned = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().back() == "Cleanup Complete!";
      EXPECT_EQ(enc->RecordsFoundLabel->text(), "");
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  EXPECT_TRUE(cleaned);
}

// The encyclopedia list shows each stored name as text, all 20 characters: a name never written (zero
// bytes) as blanks, a name in the file's own characters as those characters.
TEST_F(ZqEncyclopediaTest, DoublingTheAddWindowScalesItsControls) {
  ui::ZQENCADD add(p, &owner);
  add.show();
  QApplication::processEvents();
  const QRect before = add.CancelCommand->geometry();
  add.resize(2 * add.width(), 2 * add.height());
  QApplication::processEvents();
  EXPECT_EQ(add.CancelCommand->geometry(),
            QRect(2 * before.x(), 2 * before.y(), 2 * before.width(), 2 * before.height()));
}

// Going into a folder lists its subfolders in the order the folder's own listing gives them, files left
// out and none selected.
TEST_F(ZqEncyclopediaTest, TheFolderListFollowsTheListingsOwnOrder) {
  const std::filesystem::path seasons = std::filesystem::path(root.path()) / "Order";
  for (const char* name : {"b 1999", "A 2001", "c 1987", "B 2000", "a 1950", "D 1962", "e 2004", "C 1971"})
    std::filesystem::create_directories(seasons / name);
  base::RecordFile(base::JoinPath(seasons.string(), "ZQPLAYER"), 1500);  // a file, not a season
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(seasons))
    if (entry.is_directory()) listed.push_back(entry.path().filename().string());
  ui::ZQENCADD add(p, &owner);
  QList<QListWidgetItem*> order = add.Dir1->findItems("Order", Qt::MatchExactly);
  ASSERT_EQ(order.size(), 1);
  emit add.Dir1->itemActivated(order[0]);
  std::vector<std::string> shown;
  for (int i = 0; i < add.FolderList->count(); ++i) {
    shown.push_back(add.FolderList->item(i)->text().toStdString());
    EXPECT_FALSE(add.FolderList->item(i)->isSelected());
  }
  EXPECT_EQ(shown, listed);
}

// Prompts that note whether the add window shows the hourglass as each one is put.
class PointerPrompts : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title = "") override {
    Note(text);
    ScriptedPrompts::Message(text, title);
  }
  bool AskYesNo(const std::string& text, const std::string& title = "") override {
    Note(text);
    return ScriptedPrompts::AskYesNo(text, title);
  }
  bool AskYesNoStop(const std::string& text, const std::string& title = "") override {
    Note(text);
    return ScriptedPrompts::AskYesNoStop(text, title);
  }
  void Note(const std::string& text) { waiting.emplace_back(text, Waiting()); }
  bool Waiting() const {
    return QApplication::overrideCursor() != nullptr ||
           (window != nullptr && window->testAttribute(Qt::WA_SetCursor) &&
            window->cursor().shape() == Qt::WaitCursor);
  }
  QWidget* window = nullptr;
  std::vector<std::pair<std::string, bool>> waiting;
};

// The hourglass stands on the add window from the emptying question to the end of the work; the first
// question and the closing message come under the normal pointer.
TEST_F(ZqEncyclopediaTest, TheAddWindowShowsTheHourglassOnlyWhileItWorks) {
  auto owned = std::make_unique<PointerPrompts>();
  PointerPrompts& prompts = *owned;
  prompts.defaultYes = true;
  p.prompts = std::move(owned);
  ZQLOAD::LoadSetup(p);  // the default encyclopedia names
  ui::ZQENCADD add(p, &owner);
  prompts.window = &add;
  add.show();
  QApplication::processEvents();
  add.DeleteCurrentEncyCheck->setChecked(true);
  QList<QListWidgetItem*> found = add.FolderList->findItems("Fixture League", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  found[0]->setSelected(true);
  add.AddDataCommand->click();
  const std::vector<std::pair<std::string, bool>> expected = {
      {"Add PLAYER and TEAM data to the encyclopedia ZQencyclopedia?", false},
      {"Delete Current Encyclopedia?", true},
      {"Encyclopedia Update Complete!", false}};
  EXPECT_EQ(prompts.waiting, expected);
  EXPECT_FALSE(prompts.Waiting());
}

// Runs `seen` whenever the watched widget paints.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<void()> seen) : seen_(std::move(seen)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen_();
    return false;
  }

 private:
  std::function<void()> seen_;
};

// While the red progress text shows, the encyclopedia window shows the hourglass; "Cleanup Complete!"
// comes under the normal pointer.
TEST_F(ZqEncyclopediaTest, CleanEncyclopediaShowsTheHourglassWhileItCleans) {
  auto owned = std::make_unique<PointerPrompts>();
  PointerPrompts& prompts = *owned;
  prompts.defaultYes = true;
  p.prompts = std::move(owned);
  std::vector<bool> waitingWhileCleaning;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* add = dynamic_cast<ui::ZQENCADD*>(&window)) {
      AddTheLeague(*add);
    } else if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      enc->ADDDATA->trigger();
      prompts.window = enc;
      PaintWatch watch([&] {
        if (enc->RecordsFoundLabel->text() == "  Cleaning encyclopedia..  ")
          waitingWhileCleaning.push_back(prompts.Waiting());
      });
      enc->RecordsFoundLabel->installEventFilter(&watch);
      prompts.waiting.clear();
      enc->CLEANENCYCLOPEDIA->trigger();
      enc->RecordsFoundLabel->removeEventFilter(&watch);
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  ASSERT_FALSE(waitingWhileCleaning.empty());
  for (bool waiting : waitingWhileCleaning) EXPECT_TRUE(waiting);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"Clean encyclopedia and remove duplicate entries?", false}, {"Cleanup Complete!", false}};
  EXPECT_EQ(prompts.waiting, expected);
}

TEST_F(ZqEncyclopediaTest, TheEncyclopediaListShowsTheStoredNamesAsText) {
  ZQLOAD::LoadSetup(p);
  std::memset(p.settings.QXsetup.EncName[3].bytes, 0, 20);
  p.settings.QXsetup.EncName[4].set("Encyclop\u00E9die");
  ZQLOAD::SaveSetup(p);  // the window reads the settings file
  // The window's background picture, from the program folder.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(
      picture.save(platform::Q(base::JoinPath(p.folders.ProgramFolder, "BasketballTexture.jpg")), "PNG"));
  std::vector<std::string> shown;
  int rowsAtSecondOpening = 0;
  std::string seasonsAtSecondOpening;
  const ui::ModalRunner runner = [&](QDialog& window, const std::function<void()>&) {
    window.show();
    QApplication::processEvents();
    if (auto* enc = dynamic_cast<ui::ZQENCYCLOPEDIA*>(&window)) {
      if (shown.empty()) {
        EXPECT_TRUE(enc->autoFillBackground());
        EXPECT_FALSE(enc->palette().window().texture().isNull());
        for (int i = 0; i < enc->EncyclopediaList->count(); ++i)
          shown.push_back(enc->EncyclopediaList->itemText(i).toStdString());
      } else {
        rowsAtSecondOpening = enc->Grid->Rows();
        seasonsAtSecondOpening = enc->SeasonsIncludedList->itemText(0).toStdString();
        // A team file that cannot be read stops the team search where it tells, in red, that it reads.
        const std::string teams = ZQENCYCLOPEDIA::TeamFilePath(p);
        std::filesystem::remove(teams);
        std::filesystem::create_directory(teams);
        enc->EncTab->setCurrentIndex(1);
        EXPECT_EQ(enc->RecordsFoundLabel->text().toStdString(), "  Searching records..  ");
        EXPECT_EQ(enc->RecordsFoundLabel->styleSheet().toStdString(), "color: #ff0000");
        std::filesystem::remove(teams);
      }
      enc->Command1->click();
    }
  };
  ui::ShowEncyclopedia(p, &owner, runner);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0], "ZQencyclopedia      ");
  EXPECT_EQ(shown[2], std::string(20, ' '));
  EXPECT_EQ(shown[3], "Encyclop\u00E9die        ");
  // A season added while the window is hidden: the second opening lists it among the seasons but shows
  // the results it was left with.
  PlayerRecord season{};
  season.LastName.set("Bird");
  season.ShortName.set("Bird");
  season.TeamNumber = 2;
  season.BaseYear = 1986;
  StatLine line = season.Stats[1];
  line.Games = 82;
  season.Stats[1] = line;
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p), {season});
  ui::ShowEncyclopedia(p, &owner, runner);
  EXPECT_EQ(seasonsAtSecondOpening, "1986 (Player)");
  EXPECT_EQ(rowsAtSecondOpening, 1);
}

}  // namespace

namespace {

// Closing the CSV window activates the encyclopedia window again: the current encyclopedia is chosen
// anew, which writes the settings.
TEST_F(ZqEncyclopediaTest, ClosingTheCsvWindowActivatesTheWindowAgain) {
  int csvShown = 0;
  ui::ZQENCYCLOPEDIA window(p, &owner);
  window.setModalRunner([&](QDialog& shown, const std::function<void()>&) {
    if (dynamic_cast<ui::ZqCsv*>(&shown) != nullptr) ++csvShown;
  });
  window.Activate();
  const std::string settings = base::JoinPath(p.folders.ProgramFolder, kSetupFileName);
  ASSERT_TRUE(std::filesystem::exists(settings));
  std::filesystem::remove(settings);
  window.CsvCommand->click();
  EXPECT_EQ(csvShown, 1);
  EXPECT_TRUE(std::filesystem::exists(settings));
}

}  // namespace
