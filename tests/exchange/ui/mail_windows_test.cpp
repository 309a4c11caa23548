#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/mail_composer.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "exchange/ui/zqexchangewindows.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/address_book_file.h"
#include "storage/builtin_phrases.h"
#include "storage/records/address_book_record.h"
#include "storage/records/rules_record.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/cursor_noting_prompts.h"
#include "support/fixture_league.h"
#include "support/window_checks.h"

namespace {

using window_checks::Find;

// The field loses the focus to another control of its window.
void Leave(QWidget* field) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(field, &out);
}

class MailWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  MailWindowsTest() {
    // The settings as the program's start leaves them, with the open league as the last league, as every
    // opening leaves it.
    const std::string league = p.folders.LeagueFolder;
    const RulesRecord rules = p.league.LeagueRules;
    ZQLOAD::LoadSetup(p);
    p.folders.LeagueFolder = league;
    p.league.LeagueRules = rules;
    ZQLOAD::SaveSetup(p);
    bar = new ui::MainMenuBar(p, &mainWindow);
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName());
      window.show();
      if (work) work(window);
      window.hide();
    });
  }
  // One game played and booked by the engine, as the league's first result.
  void PlayGame() {
    p.rng.seed(7);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 5;
    p.session.game.CurrentDay = 12;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string league(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shown;
  std::function<void(QDialog&)> work;
};

TEST_F(MailWindowsTest, ExportGamesWritesTheMarkedGameAndImportGamesListsIt) {
  PlayGame();
  // A second result naming no visiting team is not listed: its row stays empty under the game.
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 1);
  p.league.Results[2] = p.league.Results[1];
  p.league.Results[2].Teams[1] = 0;
  p.league.ResultCount = 2;
  ZQLOAD::SaveScores(p);
  // The window's background is the program's picture.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(
      picture.save(QString::fromStdString(base::JoinPath(p.folders.ProgramFolder, "Texture.jpg")), "PNG"));
  p.shell.TextureFile = "Texture.jpg";
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Export Games");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    EXPECT_FALSE(w.palette().window().texture().isNull());
    auto* grid = Find<QTableWidget>(w, "GameGrid");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 2)->text(), "Game Score");
    EXPECT_EQ(grid->columnWidth(2), 180);  // 2700 and 900 twips
    EXPECT_EQ(grid->columnWidth(3), 60);
    EXPECT_EQ(grid->item(1, 0)->text(), "1");
    EXPECT_EQ(grid->item(2, 2)->text(), "");
    EXPECT_TRUE(Find<QLineEdit>(w, "ExportText")->text().startsWith("Export-ZQ-"));
    emit grid->cellClicked(1, 1);
    EXPECT_EQ(grid->item(1, 1)->text(), "Yes");
    emit grid->cellClicked(2, 1);  // an empty row takes a mark but carries no game
    EXPECT_EQ(grid->item(2, 1)->text(), "Yes");
    Find<QLineEdit>(w, "ExportText")->setText("games");
    Find<QPushButton>(w, "Command3")->click();
  };
  ASSERT_TRUE(bar->runCommand("ExportGamesMenu2"));
  EXPECT_EQ(shown, std::vector<QString>{"ZQEXPORTGAMES"});
  EXPECT_EQ(std::filesystem::file_size(league("games.ZQX")), 20000u);
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown.back().text, "Games Exported To:" + league("games.ZQX"));

  prompts().shown.clear();
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Import Games");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    EXPECT_FALSE(w.palette().window().texture().isNull());
    auto* grid = Find<QTableWidget>(w, "ImportGrid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 1)->text(), "games.ZQX");
    EXPECT_EQ(grid->item(1, 2)->text(), "1");
    emit grid->cellClicked(1, 0);
    emit grid->cellClicked(1, 0);  // twice: unmarked again
    Find<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("ImportGamesMenu"));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "There are no games marked for import!");
  EXPECT_TRUE(std::filesystem::exists(league("games.ZQX")));
}

}  // namespace

namespace {

// Activation puts the rules' name into the name field, which runs the field's handler: the rules are
// written with it; and the address book is read, its file made when there is none.
TEST_F(MailWindowsTest, ExportActivationWritesTheRulesWithTheNameAndReadsTheAddressBook) {
  PlayGame();
  std::filesystem::remove(league(kAddressBookFileName));
  p.league.LeagueRules.ExporterNameMarker = 99;
  p.league.LeagueRules.ExporterName = "Member One";
  p.league.LeagueRules.LeagueName = "Big East: 2019";
  work = [&](QDialog& w) {
    EXPECT_EQ(Find<QLineEdit>(w, "MyNameText")->text(), "Member One");
    EXPECT_TRUE(Find<QLineEdit>(w, "ExportText")->text().startsWith("Export-ZQ-MEMBERONE-BigEast2019    "));
  };
  ASSERT_TRUE(bar->runCommand("ExportGamesMenu2"));
  RulesRecord filed{};
  base::RecordFile(league(kRulesFileName), kRulesRecordLength).readRecord(1, filed);
  EXPECT_EQ(filed.ExporterName.trimmed(), "Member One");
  EXPECT_EQ(filed.LeagueName.trimmed(), "Big East: 2019");
  EXPECT_TRUE(std::filesystem::exists(league(kAddressBookFileName)));
}

// Both windows scale their controls with their size.
TEST_F(MailWindowsTest, TheExportAndImportWindowsScaleTheirControlsWithTheWindow) {
  PlayGame();  // a game to list, so that the export window stays open
  ui::ZQEXPORTGAMES exportWindow(p);
  ui::ZQIMPORTGAMES importWindow(p);
  for (QDialog* w : {static_cast<QDialog*>(&exportWindow), static_cast<QDialog*>(&importWindow)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    auto* begin = Find<QPushButton>(*w, "Command2");
    const QRect design = begin->geometry();
    const QSize size = w->size();
    w->show();
    w->resize(size * 2);
    QApplication::processEvents();
    EXPECT_EQ(begin->geometry().topLeft(), design.topLeft() * 2);
    EXPECT_EQ(begin->width(), design.width() * 2);
  }
}

// Begin Import runs under the hourglass from its start, its message of no marked file included, and
// takes it away when it ends.
TEST_F(MailWindowsTest, BeginImportRunsUnderTheHourglass) {
  auto owned = std::make_unique<testsupport::CursorNotingPrompts>();
  testsupport::CursorNotingPrompts& noting = *owned;
  p.prompts = std::move(owned);
  work = [&](QDialog& w) { Find<QPushButton>(w, "Command2")->click(); };
  ASSERT_TRUE(bar->runCommand("ImportGamesMenu"));
  EXPECT_EQ(noting.noted, std::vector<std::string>{"There are no games marked for import! (hourglass)"});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A mail composer that notes whether the hourglass was up when it was asked to open the message.
class CursorNotingMail final : public base::MailComposer {
 public:
  explicit CursorNotingMail(std::vector<std::string>& noted) : noted_(noted) {}
  bool Compose(const base::MailMessage&) override {
    noted_.push_back(std::string("mail") + (QApplication::overrideCursor() != nullptr ? " (hourglass)" : ""));
    return true;
  }

 private:
  std::vector<std::string>& noted_;
};

// Begin Export's messages and question come under the normal pointer; the zip and the mail are made
// under the hourglass, which is gone when the command ends.
TEST_F(MailWindowsTest, BeginExportZipsAndMailsUnderTheHourglass) {
  PlayGame();
  AddressBookRecord& book = p.sideFiles.AddressBook[1];
  book.MemberInUse[1] = 1;
  book.LeagueStatistician[1] = 1;
  book.MemberName[1] = "Stat Keeper";
  book.MemberEmail[1] = "stats@example.com";
  ZQLOAD::SaveAddressBook(p);
  auto owned = std::make_unique<testsupport::CursorNotingPrompts>();
  testsupport::CursorNotingPrompts& noting = *owned;
  p.prompts = std::move(owned);
  noting.yesNo.push_back(true);
  ui::ZQEXPORTGAMES window(p);
  window.setMailComposer(std::make_unique<CursorNotingMail>(noting.noted));
  window.show();
  emit window.GameGrid->cellClicked(1, 1);
  window.ExportText->setText("games");
  window.Command3->click();
  EXPECT_EQ(noting.noted,
            (std::vector<std::string>{"Games Exported To:" + league("games.ZQX"),
                                      "Would you like to send the boxes to the league statistician?",
                                      "mail (hourglass)"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The user's home (and so his Downloads folder) is `folder` while it lives.
class UserHome {
 public:
  explicit UserHome(const std::string& folder) : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", QByteArray::fromStdString(folder));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(base::JoinPath(folder, ".config")));
  }
  ~UserHome() {
    qputenv("HOME", home_);
    if (config_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
  }

 private:
  QByteArray home_, config_;
};

// A user's home under `root` (its Downloads folder not made yet) and the seasons folder beside it, the
// user's while it lives.
struct UserFolders {
  UserFolders(const std::string& root, Program& p)
      : user(Made(base::JoinPath(root, "user"))), home(user), downloads(base::JoinPath(user, "Downloads")) {
    p.folders.SeasonsFolder = Made(base::JoinPath(root, "Seasons"));
  }
  static std::string Made(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder;
  }
  std::string user;
  UserHome home;
  std::string downloads;
};

// "Export To Downloads Folder" exports into the user's Downloads folder; without one the list stays on
// the seasons folder it passed through, and the file goes there, never into the folder shown before.
TEST_F(MailWindowsTest, ExportToDownloadsFolderWritesThereOrInTheSeasonsFolderWhenThereIsNone) {
  PlayGame();
  const UserFolders folders(root.path(), p);
  const std::string& downloads = folders.downloads;
  for (const std::string& expected : {p.folders.SeasonsFolder, downloads}) {
    if (expected == downloads) std::filesystem::create_directories(downloads);
    work = [&](QDialog& w) {
      emit Find<QTableWidget>(w, "GameGrid")->cellClicked(1, 1);
      Find<QLineEdit>(w, "ExportText")->setText("games");
      Find<QPushButton>(w, "LookInDownloadsFolderCommand")->click();
      Find<QPushButton>(w, "Command3")->click();
    };
    ASSERT_TRUE(bar->runCommand("ExportGamesMenu2"));
    const std::string file = base::JoinPath(expected, "games.ZQX");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    ASSERT_FALSE(prompts().shown.empty());
    EXPECT_EQ(prompts().shown.back().text, "Games Exported To:" + file);
    EXPECT_FALSE(std::filesystem::exists(league("games.ZQX")));
  }
}

// Closing the export window reads the settings file again into the settings record and repaints the
// dashboard: a choice held only in memory goes back to the file's.
TEST_F(MailWindowsTest, ClosingTheExportWindowReadsTheSettingsAgainAndRepaintsTheDashboard) {
  const std::uint8_t stored = p.settings.QXsetup.LeaderTeam;
  int paints = 0;
  QObject::connect(bar, &ui::MainMenuBar::paintNewsRequested, [&paints] { ++paints; });
  work = [&](QDialog&) { p.settings.QXsetup.LeaderTeam = static_cast<std::uint8_t>(stored + 5); };
  ASSERT_TRUE(bar->runCommand("ExportGamesMenu2"));
  EXPECT_EQ(int{p.settings.QXsetup.LeaderTeam}, int{stored});
  EXPECT_EQ(paints, 1);
}

// "Look In Downloads Folder" lists the user's Downloads folder; without one the list stays on the
// seasons folder it passed through.
TEST_F(MailWindowsTest, LookInDownloadsFolderListsThereOrTheSeasonsFolderWhenThereIsNone) {
  const UserFolders folders(root.path(), p);
  const std::string& downloads = folders.downloads;
  for (const std::string& expected : {p.folders.SeasonsFolder, downloads}) {
    std::filesystem::create_directories(expected);
    std::ofstream(base::JoinPath(expected, "here.ZQX")) << std::string(20000, ' ');
    work = [&](QDialog& w) {
      Find<QPushButton>(w, "LookInDownloadsFolderCommand")->click();
      auto* grid = Find<QTableWidget>(w, "ImportGrid");
      ASSERT_EQ(grid->rowCount(), 2) << expected;
      EXPECT_EQ(grid->item(1, 1)->text(), "here.ZQX");
      Find<QPushButton>(w, "Command1")->click();
    };
    ASSERT_TRUE(bar->runCommand("ImportGamesMenu"));
    std::filesystem::remove(base::JoinPath(expected, "here.ZQX"));
  }
}

TEST_F(MailWindowsTest, ZipLeagueFilesPacksTheMarkedGameAndTheAddressBookKeepsItsMembers) {
  PlayGame();
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Zip League Files");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    EXPECT_TRUE(Find<QLineEdit>(w, "Text1")->text().startsWith("ZQ"));
    auto* grid = Find<QTableWidget>(w, "GameGrid");
    emit grid->cellClicked(1, 1);
    Find<QLineEdit>(w, "Text1")->setText(" Season ");
    Find<QPushButton>(w, "Command4")->click();
  };
  ASSERT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
  EXPECT_TRUE(std::filesystem::exists(league("Season.zip")));
  EXPECT_EQ(prompts().shown.back().text,
            "The file 'Season.zip' has been saved in the folder " + p.folders.LeagueFolder);

  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "League Address Book");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    Find<QPushButton>(w, "AddCommand")->click();
    EXPECT_EQ(Find<QLineEdit>(w, "MemberText")->text(), "Noname");
    Find<QLineEdit>(w, "MemberText")->setText(" Stat Person ");
    Leave(Find<QLineEdit>(w, "MemberText"));
    Find<QLineEdit>(w, "EmailText")->setText("stat@example.org");
    Leave(Find<QLineEdit>(w, "EmailText"));
    Find<QCheckBox>(w, "LeagueStatisticianCheck")->click();
    Leave(Find<QCheckBox>(w, "LeagueStatisticianCheck"));
    Find<QLineEdit>(w, "LeagueNameText")->setText("Mail League");
    Find<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("LEAGUEADDRESSBOOK"));
  p.sideFiles.AddressBook[1] = AddressBookRecord{};
  ZQLOAD::LoadAddressBook(p);
  const AddressBookRecord& book = p.sideFiles.AddressBook[1];
  EXPECT_EQ(book.MemberInUse[1], 1);
  EXPECT_EQ(book.MemberName[1].rtrimmed(), "Stat Person");
  EXPECT_EQ(book.MemberEmail[1].rtrimmed(), "stat@example.org");
  EXPECT_EQ(book.LeagueStatistician[1], 1);
  EXPECT_EQ(book.LeagueName.rtrimmed(), "Mail League");
}

// Cancel (also by the Esc key), and a finished zip, read the settings file again: a setting held only
// in memory goes back to the file's.
TEST_F(MailWindowsTest, ZipLeagueFilesReadsTheSettingsAgainOnCancelAndAfterTheZip) {
  const std::uint8_t stored = p.settings.QXsetup.LeaderTeam;
  for (const char* button : {"Command3", "Escape", "Command4"}) {
    work = [&](QDialog& w) {
      p.settings.QXsetup.LeaderTeam = static_cast<std::uint8_t>(stored + 5);
      Find<QLineEdit>(w, "Text1")->setText("Season");
      if (std::string(button) == "Escape") {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &escape);
      } else {
        Find<QPushButton>(w, button)->click();
      }
      EXPECT_FALSE(w.isVisible()) << button;
    };
    ASSERT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
    EXPECT_EQ(int{p.settings.QXsetup.LeaderTeam}, int{stored}) << button;
  }
  EXPECT_EQ(prompts().shown.back().text,
            "The file 'Season.zip' has been saved in the folder " + p.folders.LeagueFolder);
}

// Begin Zip packs the files and reads the settings again under the hourglass, and tells where the
// archive went under the normal pointer: a league whose rules cannot be read is told while it runs.
TEST_F(MailWindowsTest, BeginZipWorksUnderTheHourglassAndTellsTheEndUnderTheNormalPointer) {
  struct PointerPrompts : base::ScriptedPrompts {
    void Message(const std::string& text, const std::string& title = "") override {
      busy.push_back(QApplication::overrideCursor() != nullptr);
      ScriptedPrompts::Message(text, title);
    }
    std::vector<bool> busy;
  };
  auto owned = std::make_unique<PointerPrompts>();
  PointerPrompts& pointer = *owned;
  p.prompts = std::move(owned);
  work = [&](QDialog& w) {
    std::filesystem::remove(league("ZQRULES"));
    std::filesystem::create_directory(league("ZQRULES"));
    Find<QLineEdit>(w, "Text1")->setText("Season");
    Find<QPushButton>(w, "Command4")->click();
  };
  ASSERT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
  ASSERT_EQ(pointer.shown.size(), 2u);
  EXPECT_NE(pointer.shown[0].text.find("could not be opened"), std::string::npos) << pointer.shown[0].text;
  EXPECT_EQ(pointer.shown[1].text,
            "The file 'Season.zip' has been saved in the folder " + p.folders.LeagueFolder);
  EXPECT_EQ(pointer.busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Both windows show the program folder's picture named by TextureFile as their background.
TEST_F(MailWindowsTest, ZipAndAddressBookWindowsShowTheBackgroundPicture) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(
      picture.save(QString::fromStdString(base::JoinPath(p.folders.ProgramFolder, "Texture.jpg")), "PNG"));
  p.shell.TextureFile = "Texture.jpg";
  for (const char* command : {"ZIPLEAGUEFILES", "LEAGUEADDRESSBOOK"}) {
    bool textured = false;
    work = [&](QDialog& w) { textured = !w.palette().window().texture().isNull(); };
    ASSERT_TRUE(bar->runCommand(command));
    EXPECT_TRUE(textured) << command;
  }
}

// Each frame holds its controls under its caption.
TEST_F(MailWindowsTest, ZipAndAddressBookWindowsHoldTheirControlsInFrames) {
  struct Frame {
    const char* command;
    QString caption;
    std::vector<const char*> controls;
  };
  const std::vector<Frame> frames{
      {"ZIPLEAGUEFILES", "Zip File Name", {"Text1", "Label2", "Label1"}},
      {"ZIPLEAGUEFILES",
       "Files To Include",
       {"PlayerCheck", "ScheduleCheck", "RulesCheck", "RecordsCheck", "AddressBookCheck", "BoxScoreCheck",
        "TeamLogosCheck"}},
      {"ZIPLEAGUEFILES",
       "Box Score Files",
       {"GameGrid", "Command1", "Command2", "Label3", "SelectMostRecentGames"}},
      {"LEAGUEADDRESSBOOK", "League Members", {"MemberList", "AddCommand", "DeleteCommand"}},
      {"LEAGUEADDRESSBOOK", "Status", {"LeagueStatisticianCheck", "AutoReportCheck"}},
  };
  for (const Frame& frame : frames) {
    work = [&](QDialog& w) {
      QGroupBox* box = nullptr;
      for (QGroupBox* b : w.findChildren<QGroupBox*>())
        if (b->title() == frame.caption) box = b;
      ASSERT_NE(box, nullptr) << frame.caption.toStdString();
      for (const char* name : frame.controls)
        EXPECT_NE(box->findChild<QWidget*>(name), nullptr) << frame.caption.toStdString() << " " << name;
    };
    ASSERT_TRUE(bar->runCommand(frame.command));
  }
}

// The book's fields take an edit when their control loses the focus: leaving the name field rebuilds
// the list even when nothing was typed, and leaving a check box stores what it shows.
TEST_F(MailWindowsTest, TheAddressBookTakesEachEditWhenItsControlLosesTheFocus) {
  AddressBookRecord& stored = p.sideFiles.AddressBook[1];
  stored = AddressBookRecord{};
  stored.MemberInUse[1] = 1;
  stored.MemberName[1] = "Ann";
  stored.AutoReport[1] = 2;
  ZQLOAD::SaveAddressBook(p);
  work = [&](QDialog& w) {
    auto* list = Find<QListWidget>(w, "MemberList");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    EXPECT_FALSE(Find<QCheckBox>(w, "AutoReportCheck")->isChecked());
    Leave(Find<QLineEdit>(w, "MemberText"));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->item(0)->text(), "Ann");
    Leave(Find<QCheckBox>(w, "AutoReportCheck"));
    Find<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("LEAGUEADDRESSBOOK"));
  stored = AddressBookRecord{};
  ZQLOAD::LoadAddressBook(p);
  EXPECT_EQ(int{p.sideFiles.AddressBook[1].AutoReport[1]}, 0);
}

// The zip window lists every result, newest first, whatever team number its visitor holds.
TEST_F(MailWindowsTest, ZipLeagueFilesListsEveryResult) {
  PlayGame();
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 1);
  p.league.Results[2] = p.league.Results[1];
  p.league.Results[2].Teams[1] = 0;
  p.league.ResultCount = 2;
  ZQLOAD::SaveScores(p);
  work = [&](QDialog& w) {
    auto* grid = Find<QTableWidget>(w, "GameGrid");
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_NE(grid->item(1, 0), nullptr);
    ASSERT_NE(grid->item(2, 0), nullptr);
    EXPECT_EQ(grid->item(1, 0)->text(), "2");
    EXPECT_EQ(grid->item(2, 0)->text(), "1");
  };
  ASSERT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
}

}  // namespace
