#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "exchange/import/statistics_import.h"
#include "exchange/ui/import_openers.h"
#include "league/transactions/transactions_window.h"
#include "platform/fixed_font.h"
#include "platform/qt_conversions.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/team_record.h"
#include "support/child_process.h"
#include "support/drawn_image.h"
#include "support/free_space.h"
#include "support/sample_league.h"
#include "teams/team_loader.h"

namespace {

namespace fs = std::filesystem;
using platform::Q;

class ImportWindowsTest : public folders_test::FoldersTest {
 protected:
  ImportWindowsTest() {
    EXPECT_TRUE(testsupport::InstallSampleLeague(p));
    prompts->shown.clear();
    bar = new ui::MainMenuBar(p, &mainWindow);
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
  std::string league(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  TeamRecord TeamOf(const std::string& folder, int team) {
    TeamRecord r{};
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).readRecord(team, r);
    return r;
  }
  // A second league "Other" beside the open one, with its team and player files.
  std::string CopyToOtherLeague() {
    const std::string other = season("Other");
    fs::create_directories(other);
    for (const char* name : {kTeamFileName, kPlayerFileName})
      fs::copy_file(league(name), base::JoinPath(other, name));
    return other;
  }
  // The highest team number that is not in use, 0 when every one is.
  int EmptyTeamNumber() const {
    for (int t = 720; t >= 1; --t)
      if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) return t;
    return 0;
  }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shown;
  std::function<void(QDialog&)> work;
};

TEST_F(ImportWindowsTest, ImportCoachesListsTheCoachingFilesAndImportsTheClickedOne) {
  const TeamRecord first = TeamOf(p.folders.LeagueFolder, 1);
  ASSERT_EQ(first.InUse, 1);
  GamePlanRecord coach{};
  coach.PlanTeam = 1;
  coach.RosterShotSelection(1, 2) = 4;
  base::RecordFile(league("Renamed.coa"), kGamePlanRecordLength).writeRecord(1, coach);
  const std::string done = first.City.rtrimmed() + " Gameplan Is Updated.";
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_EQ(w.windowTitle(), "Import Coaches");
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), Q("Coaching files in " + p.folders.LeagueFolder));
    auto* list = Child<QListWidget>(w, "File1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Renamed.coa");
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(prompts->Messages(), std::vector<std::string>{done});
  };
  ASSERT_TRUE(bar->runCommand("ImportCoachesMenu"));
  EXPECT_EQ(shown, (std::vector<QString>{"ZQIMPORTCOACHES"}));
  GamePlanRecord stored{};
  base::RecordFile(league(kGamePlanFileName), kGamePlanRecordLength).readRecord(1, stored);
  EXPECT_EQ(+stored.PlanTeam, 1);
  EXPECT_EQ(+stored.RosterShotSelection(1, 2), 4);
}

// "Import All" selects each file of the list in turn, imports it and tells the count once; the list is
// left on its last file.
TEST_F(ImportWindowsTest, ImportAllGoesDownTheListAndLeavesTheLastFileSelected) {
  for (const char* name : {"a.coa", "b.coa"}) {
    GamePlanRecord coach{};
    coach.PlanTeam = 1;
    base::RecordFile(league(name), kGamePlanRecordLength).writeRecord(1, coach);
  }
  int selected = -1;
  work = [&](QDialog& w) {
    auto* list = Child<QListWidget>(w, "File1");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    Child<QPushButton>(w, "ImportAllCommand")->click();
    selected = list->currentRow();
  };
  ASSERT_TRUE(bar->runCommand("ImportCoachesMenu"));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"2 gameplans is updated."});
}

// "Import All" imports the files of the list: on an empty list it writes nothing, even when a coaching
// file has come into the folder since the list was made.
TEST_F(ImportWindowsTest, ImportAllOnAnEmptyListWritesNothing) {
  const std::string plans = ReadFile(league(kGamePlanFileName)), players = ReadFile(league(kPlayerFileName));
  work = [&](QDialog& w) {
    ASSERT_EQ(Child<QListWidget>(w, "File1")->count(), 0);
    GamePlanRecord coach{};
    coach.PlanTeam = 1;
    coach.RosterShotSelection(1, 2) = 4;
    base::RecordFile(league("Late.coa"), kGamePlanRecordLength).writeRecord(1, coach);
    Child<QPushButton>(w, "ImportAllCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("ImportCoachesMenu"));
  EXPECT_EQ(prompts->Messages(), (std::vector<std::string>{"The folder " + p.folders.LeagueFolder +
                                                               " doesn't contain any .coa files!",
                                                           "0 gameplans is updated."}));
  EXPECT_TRUE(ReadFile(league(kGamePlanFileName)) == plans);
  EXPECT_TRUE(ReadFile(league(kPlayerFileName)) == players);
}

TEST_F(ImportWindowsTest, ImportTeamColorsTakesTheDetailsOfTheFolderDoubleClickedInto) {
  const std::string other = season("Other");
  fs::create_directories(other);
  fs::copy_file(league(kTeamFileName), base::JoinPath(other, kTeamFileName));
  {
    base::RecordFile teams(base::JoinPath(other, kTeamFileName), kTeamRecordLength);
    TeamRecord r{};
    teams.readRecord(1, r);
    r.Nickname.set("Imported");
    r.HomeBackColor = 4242;
    teams.writeRecord(1, r);
  }
  // The window's background is the program folder's "BasketballTexture.jpg", whatever the settings name.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(picture.save(Q(base::JoinPath(p.folders.ProgramFolder, "BasketballTexture.jpg")), "PNG"));
  p.shell.TextureFile = "NoSuchPicture.jpg";
  prompts->yesNo = {true};
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_FALSE(w.palette().window().texture().isNull());
    EXPECT_EQ(w.windowTitle(), "Import Team Colors, Nicknames and Logos");
    EXPECT_EQ(Child<QLabel>(w, "CurrentLeagueLabel")->text(), Q(" " + p.folders.LeagueFolder + " "));
    auto* list = Child<QListWidget>(w, "Dir1");
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == "Other") item = list->item(i);
    ASSERT_NE(item, nullptr);
    emit list->itemActivated(item);
    Child<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("ImportTeamColorsEtc"));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown[0].text, "Import from " + fs::path(other).lexically_normal().string());
  const TeamRecord r = TeamOf(p.folders.LeagueFolder, 1);
  EXPECT_EQ(r.Nickname.trimmed(), "Imported");
  EXPECT_EQ(+r.HomeBackColor, 4242);
}

// "Import" takes the folder the list has open, not one only highlighted in it: with "Other" highlighted
// and the seasons folder open, the question names the seasons folder, which holds no team file, so no
// team changes; the window closes without a message.
TEST_F(ImportWindowsTest, ImportTeamColorsTakesTheFolderOpenNotTheOneHighlighted) {
  const std::string other = season("Other");
  fs::create_directories(other);
  fs::copy_file(league(kTeamFileName), base::JoinPath(other, kTeamFileName));
  {
    base::RecordFile teams(base::JoinPath(other, kTeamFileName), kTeamRecordLength);
    TeamRecord r{};
    teams.readRecord(2, r);
    r.Nickname.set("Highlighted");
    teams.writeRecord(2, r);
  }
  const TeamRecord before = TeamOf(p.folders.LeagueFolder, 2);
  prompts->yesNo = {true};
  work = [&](QDialog& w) {
    auto* list = Child<QListWidget>(w, "Dir1");
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == "Other") item = list->item(i);
    ASSERT_NE(item, nullptr);
    list->setCurrentItem(item);
    emit list->itemClicked(item);
    Child<QPushButton>(w, "Command2")->click();
    EXPECT_FALSE(w.isVisible());
  };
  ASSERT_TRUE(bar->runCommand("ImportTeamColorsEtc"));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown[0].text,
            "Import from " + fs::path(p.folders.SeasonsFolder).lexically_normal().string());
  EXPECT_TRUE(prompts->Messages().empty());
  const TeamRecord r = TeamOf(p.folders.LeagueFolder, 2);
  EXPECT_EQ(r.Nickname.str(), before.Nickname.str());
}

TEST_F(ImportWindowsTest, TransactionsImportPlayerCopiesAPlayerOfAnotherLeague) {
  CopyToOtherLeague();
  const auto players = [&] { return fs::file_size(league(kPlayerFileName)); };
  const auto before = players();
  std::string importedName;
  int team = 0;
  work = [&](QDialog& w) {
    if (w.objectName() == "ZqTransactions") {
      auto* teams = Child<QListWidget>(w, "TeamList");
      teams->setCurrentRow(0);
      emit teams->itemClicked(teams->item(0));
      team = p.teamSlots.CurrentTeam;
      auto* import = Child<QPushButton>(w, "ImportPlayerCommand");
      ASSERT_TRUE(import->isEnabled());
      import->click();
      return;
    }
    ASSERT_EQ(w.objectName(), "ZqImportPlayer");
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Import A Player To " + p.league.Teams[static_cast<std::size_t>(team)].City.str());
    auto* dirs = Child<QListWidget>(w, "Dir1");
    for (int i = 0; i < dirs->count(); ++i)
      if (dirs->item(i)->text() == "Other") emit dirs->itemActivated(dirs->item(i));
    auto* teams = Child<QListWidget>(w, "TEAMLIST");
    ASSERT_GT(teams->count(), 0);
    emit teams->itemClicked(teams->item(0));
    auto* batters = Child<QListWidget>(w, "BatterList");
    ASSERT_GT(batters->count(), 0);
    EXPECT_EQ(batters->item(0)->text().size(), 43);
    emit batters->itemDoubleClicked(batters->item(0));
    ASSERT_FALSE(prompts->Messages().empty());
    importedName = prompts->Messages().back();
  };
  ASSERT_TRUE(bar->runCommand("TransactionsAndRosterToolsMenu"));
  EXPECT_EQ(shown, (std::vector<QString>{"ZqTransactions", "ZqImportPlayer"}));
  EXPECT_NE(importedName.find(" has been imported!"), std::string::npos);
  EXPECT_EQ(players(), before + kPlayerRecordLength);
  EXPECT_EQ(p.teamSlots.CurrentTeam, team);
}

TEST_F(ImportWindowsTest, TheSpreadsheetImportOpensOnlyForTheMakerAndFillsTheLoadedTeam) {
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotTeam[Side::Visitor] = 1;
  ZQLOADTEAM::LoadTeam(p, Side::Visitor, 1);
  std::vector<QString> opened;
  const ui::ImportModalRunner run = [&](QDialog& w, const std::function<void()>&) {
    opened.push_back(w.objectName());
    w.show();
    if (work) work(w);
    w.hide();
  };
  ui::OpenImportSpreadsheet(p, Side::Visitor, 1, &mainWindow, run);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Invalid Choice!"});

  p.folders.MakerFolder = home.path();
  std::ofstream(league("team.txt"))
      << "Rk,Player,Age,G,GS,MP,FG,FGA,FG%,3P,3PA,3P%,2P,2PA,2P%,eFG%,FT,FTA,FT%,ORB,"
         "DRB,TRB,AST,STL,BLK,TOV,PF,PTS/G\n"
         "1,Ann Lee,24,10,10,325,50,100,.5,7,20,.35,43,80,.5,.5,30,40,.75,5,25,30,40,9,"
         "3,12,20,15.0\n";
  const int base = ZqImportSpreadsheet::PlayerRecordCount(p);
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_EQ(w.windowTitle(), "Import Ruduvadodu Spreadsheet");
    EXPECT_TRUE(Child<QRadioButton>(w, "StatOption4")->isChecked());
    // The layout captions stand in the fixed-column font, so that their columns line up.
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(
          Child<QRadioButton>(w, QString("StatOption%1").arg(i).toUtf8().constData())->font().toString(),
          platform::FixedColumnFont(7).toString())
          << i;
    auto* files = Child<QListWidget>(w, "TextFile");
    ASSERT_EQ(files->count(), 1);
    emit files->itemDoubleClicked(files->item(0));
    EXPECT_FALSE(w.isVisible());
  };
  ui::OpenImportSpreadsheet(p, Side::Visitor, 1, &mainWindow, run);
  EXPECT_EQ(opened, std::vector<QString>{"ZqImportSpreadsheet"});
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).LastName.trimmed(), "Lee");
  EXPECT_EQ(+p.teamSlots.Player(Side::Visitor, 1).PlayerId, base + 1);
}

// The window is kept for the run: a layout chosen at one opening is still chosen at the next.
TEST_F(ImportWindowsTest, TheSpreadsheetImportKeepsTheChosenLayoutFromOneOpeningToTheNext) {
  p.folders.MakerFolder = home.path();
  std::vector<bool> layoutTwo;
  const ui::ImportModalRunner run = [&](QDialog& w, const std::function<void()>&) {
    w.show();
    layoutTwo.push_back(Child<QRadioButton>(w, "StatOption2")->isChecked());
    Child<QRadioButton>(w, "StatOption2")->click();
    Child<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
  };
  ui::OpenImportSpreadsheet(p, Side::Visitor, 1, &mainWindow, run);
  ui::OpenImportSpreadsheet(p, Side::Visitor, 1, &mainWindow, run);
  EXPECT_EQ(layoutTwo, (std::vector<bool>{false, true}));
}

TEST_F(ImportWindowsTest, TheTeamImportCopiesATeamIntoTheChosenEmptySlot) {
  const std::string other = CopyToOtherLeague();
  const int target = EmptyTeamNumber();
  ASSERT_GT(target, 0);
  p.teamSlots.CurrentTeam = 1;
  ui::OpenImportTeam(p, &mainWindow, {});
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"You must select a blank location!"});

  p.teamSlots.CurrentTeam = target;
  std::vector<QString> opened;
  ui::OpenImportTeam(p, &mainWindow, [&](QDialog& w, const std::function<void()>&) {
    opened.push_back(w.objectName());
    w.show();
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    auto* dirs = Child<QListWidget>(w, "Dir1");
    for (int i = 0; i < dirs->count(); ++i)
      if (dirs->item(i)->text() == "Other") emit dirs->itemActivated(dirs->item(i));
    auto* teams = Child<QListWidget>(w, "TEAMLIST");
    ASSERT_GT(teams->count(), 0);
    emit teams->itemClicked(teams->item(0));
    Child<QPushButton>(w, "IMPORTCommand")->click();
    w.hide();
  });
  EXPECT_EQ(opened, std::vector<QString>{"ZQIMPORTTEAM"});
  EXPECT_EQ(+TeamOf(p.folders.LeagueFolder, target).InUse, 1);
  EXPECT_EQ(TeamOf(p.folders.LeagueFolder, target).City.trimmed(), TeamOf(other, 1).City.trimmed());
  EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(target)].InUse, 1);
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// On a league folder that may not be written the team import says that the team could not be imported
// and that the files are as they were, and the window stays open; the roster's player import says that
// the team could not be saved and opens no window. Nothing of the league changes.
TEST_F(ImportWindowsTest, TheImportsOnALeagueThatMayNotBeWrittenSaySo) {
  CopyToOtherLeague();
  const int target = EmptyTeamNumber();
  ASSERT_GT(target, 0);
  const auto before = FolderBytes(p.folders.LeagueFolder);

  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(p.folders.LeagueFolder, [&] {
    p.teamSlots.CurrentTeam = target;
    std::vector<QString> opened;
    bool stayedOpen = false;
    const ui::ImportModalRunner runner = [&](QDialog& w, const std::function<void()>&) {
      opened.push_back(w.objectName());
      w.show();
      if (w.objectName() == "ZQIMPORTTEAM") {
        auto* dirs = Child<QListWidget>(w, "Dir1");
        for (int i = 0; i < dirs->count(); ++i)
          if (dirs->item(i)->text() == "Other") emit dirs->itemActivated(dirs->item(i));
        auto* teams = Child<QListWidget>(w, "TEAMLIST");
        ASSERT_GT(teams->count(), 0);
        emit teams->itemClicked(teams->item(0));
        Child<QPushButton>(w, "IMPORTCommand")->click();
        stayedOpen = w.isVisible();
      }
      w.hide();
    };
    ui::OpenImportTeam(p, &mainWindow, runner);
    EXPECT_EQ(opened, std::vector<QString>{"ZQIMPORTTEAM"});
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].title, "Import Team");
    const std::string told = prompts->shown[0].text;
    EXPECT_EQ(told.rfind("The team could not be imported: ", 0), 0u) << told;
    EXPECT_NE(told.find("The league files are as they were before the import."), std::string::npos) << told;
    EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(target)].InUse, 0);

    prompts->shown.clear();
    opened.clear();
    p.teamSlots.CurrentTeam = 1;
    p.teamSlots.SlotTeam[TeamSlot{1}] = 1;
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
    ui::OpenImportPlayerFromRoster(p, &mainWindow, runner);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(prompts->Messages().size(), 1u);
    EXPECT_EQ(prompts->Messages()[0].rfind("The team could not be saved: ", 0), 0u) << prompts->Messages()[0];
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_TRUE(FolderBytes(p.folders.LeagueFolder) == before);
}

// "Import Player" of the roster screen empties the transfer file in the program folder before its window
// opens.
TEST_F(ImportWindowsTest, ThePlayerImportFromTheRosterOpensOnAnEmptyTransferFile) {
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotTeam[TeamSlot{1}] = 1;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  ASSERT_GT(ZqTransactions::FreeRosterSlot(p, TeamSlot{1}, 1), 0);
  const std::string transfer = base::JoinPath(p.folders.ProgramFolder, "ImportPlayer");
  std::ofstream(transfer) << std::string(1500, 'x');
  std::uintmax_t whileOpen = 1;
  ui::OpenImportPlayerFromRoster(
      p, &mainWindow, [&](QDialog&, const std::function<void()>&) { whileOpen = fs::file_size(transfer); });
  EXPECT_EQ(whileOpen, 0u);
}

// The player import's team list shows on every row the year that the listed league's record of the
// current team holds: the receiving team's number when the window opens, the imported player's team
// after the double-click fills the list again.
TEST_F(ImportWindowsTest, ThePlayerImportsTeamRowsShowTheCurrentTeamsYear) {
  const std::string other = CopyToOtherLeague();
  int first = 0;  // the other league's team listed first, by name
  {
    base::RecordFile teams(base::JoinPath(other, kTeamFileName), kTeamRecordLength);
    for (int t = 1; t <= 720; ++t) {
      TeamRecord r{};
      teams.readRecord(t, r);
      if (r.InUse != 1) continue;
      r.SeasonYear = static_cast<std::int16_t>(1000 + t);
      teams.writeRecord(t, r);
      if (first == 0 || r.City.str() < TeamOf(other, first).City.str()) first = t;
    }
  }
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotTeam[TeamSlot{1}] = 1;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  std::vector<QStringList> lists;
  ui::OpenImportPlayerFromRoster(p, &mainWindow, [&](QDialog& w, const std::function<void()>&) {
    w.show();
    auto* dirs = Child<QListWidget>(w, "Dir1");
    for (int i = 0; i < dirs->count(); ++i)
      if (dirs->item(i)->text() == "Other") emit dirs->itemActivated(dirs->item(i));
    auto* teams = Child<QListWidget>(w, "TEAMLIST");
    auto rows = [teams] {
      QStringList out;
      for (int i = 0; i < teams->count(); ++i) out << teams->item(i)->text();
      return out;
    };
    lists.push_back(rows());
    ASSERT_GT(teams->count(), 0);
    emit teams->itemClicked(teams->item(0));
    auto* batters = Child<QListWidget>(w, "BatterList");
    ASSERT_GT(batters->count(), 0);
    emit batters->itemDoubleClicked(batters->item(0));
    lists.push_back(rows());
    w.hide();
  });
  ASSERT_EQ(lists.size(), 2u);
  const QString years[] = {"1001 ", QString::number(1000 + first) + " "};
  for (std::size_t k = 0; k < 2; ++k) {
    ASSERT_FALSE(lists[k].isEmpty());
    for (const QString& row : lists[k])
      EXPECT_TRUE(row.startsWith(years[k])) << k << ": " << row.toStdString();
  }
  EXPECT_EQ(lists[1][0], years[1] + Q(TeamOf(other, first).City.str()));
  EXPECT_NE(prompts->Messages().back().find(" has been imported!"), std::string::npos);
}

// The player import window has the program's background picture.
TEST_F(ImportWindowsTest, ThePlayerImportWindowHasTheBackgroundPicture) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(picture.save(Q(base::JoinPath(p.folders.ProgramFolder, "Texture.jpg")), "PNG"));
  p.shell.TextureFile = "Texture.jpg";
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotTeam[TeamSlot{1}] = 1;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  bool textured = false;
  ui::OpenImportPlayerFromRoster(p, &mainWindow, [&](QDialog& w, const std::function<void()>&) {
    textured = !w.palette().window().texture().isNull();
  });
  EXPECT_TRUE(textured);
}

// The player import window on a disk that fills while it is open: the double-click says that the player
// could not be imported and that the files are as they were, and the window stays open.
TEST_F(ImportWindowsTest, ThePlayerImportOnAFullDiskSaysSo) {
  CopyToOtherLeague();
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotTeam[TeamSlot{1}] = 1;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  ASSERT_GT(ZqTransactions::FreeRosterSlot(p, TeamSlot{1}, 1), 0);
  std::map<std::string, std::string> before;
  std::vector<QString> opened;
  bool stayedOpen = false;
  ui::OpenImportPlayerFromRoster(p, &mainWindow, [&](QDialog& w, const std::function<void()>&) {
    opened.push_back(w.objectName());
    w.show();
    auto* dirs = Child<QListWidget>(w, "Dir1");
    for (int i = 0; i < dirs->count(); ++i)
      if (dirs->item(i)->text() == "Other") emit dirs->itemActivated(dirs->item(i));
    auto* teams = Child<QListWidget>(w, "TEAMLIST");
    ASSERT_GT(teams->count(), 0);
    emit teams->itemClicked(teams->item(0));
    auto* batters = Child<QListWidget>(w, "BatterList");
    ASSERT_GT(batters->count(), 0);
    before = FolderBytes(p.folders.LeagueFolder);
    {
      testsupport::LimitedFreeSpace full(0);
      emit batters->itemDoubleClicked(batters->item(0));
    }
    stayedOpen = w.isVisible();
    w.hide();
  });
  EXPECT_EQ(opened, std::vector<QString>{"ZqImportPlayer"});
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].title, "Import Player");
  const std::string told = prompts->shown[0].text;
  EXPECT_EQ(told.rfind("The player could not be imported: ", 0), 0u) << told;
  EXPECT_NE(told.find("The league files are as they were before the import."), std::string::npos) << told;
  EXPECT_TRUE(FolderBytes(p.folders.LeagueFolder) == before);
}

}  // namespace

namespace {

TEST_F(ImportWindowsTest, TheBiographyImportRunsOnlyForTheMaker) {
  EXPECT_FALSE(bar->runCommand("ImportPlayerBioCommand"));
  EXPECT_TRUE(shown.empty());
  p.folders.MakerFolder = home.path();
  PlayerRecord first{};
  base::RecordFile(league(kPlayerFileName), kPlayerRecordLength).readRecord(1, first);
  std::ofstream(league("bio.txt")) << "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n33,"
                                   << first.FirstName.trimmed() << " " << first.LastName.trimmed()
                                   << ",C,7-1,260,x,,R,Somewhere\n";
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
    EXPECT_EQ(w.windowTitle(), "Player Bio Import");
    auto* files = Child<QListWidget>(w, "TextFile");
    ASSERT_EQ(files->count(), 1);
    emit files->itemClicked(files->item(0));
  };
  ASSERT_TRUE(bar->runCommand("ImportPlayerBioCommand"));
  EXPECT_EQ(shown, std::vector<QString>{"ZqImportPlayerBioData"});
  ASSERT_FALSE(prompts->Messages().empty());
  EXPECT_EQ(prompts->Messages().back().substr(0, 5), "Done ");
  PlayerRecord after{};
  base::RecordFile(league(kPlayerFileName), kPlayerRecordLength).readRecord(1, after);
  EXPECT_EQ(after.College.trimmed(), "Somewhere");
  EXPECT_EQ(+after.HeightFeet, 7);
}

}  // namespace
