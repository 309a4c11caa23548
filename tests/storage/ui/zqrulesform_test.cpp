#include "storage/ui/zqrulesform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "support/temp_folder.h"

namespace {

class RulesFormTest : public ::testing::Test {
 protected:
  RulesFormTest() {
    ZQMAINMENU::SetUpFolders(*p, home.path(), "");
    p->folders.LeagueFolder = base::JoinPath(p->folders.SeasonsFolder, "Alpha");
    std::filesystem::create_directories(p->folders.LeagueFolder);
    AddTeam(1, "Boston", 1986);
    AddTeam(2, "atlanta", 1986);
    AddTeam(3, "Atlanta", 1986);
    AddTeam(9, "Chicago", 1986);
    // The league opening writes the rules file with every default; then the test's own values.
    ZQLOAD::LoadRules(*p);
    RulesRecord& r = p->league.LeagueRules;
    r.PeriodsPerGame = 4;
    r.TimeoutsRegulation = 7;
    r.RosterLimit = 12;
    r.TechnicalCountsAsFoul = 2;
    r.MediaTimeouts = 0;
    r.TemporaryInjuries = 2;
    r.ReplayReviews = 2;  // grayed (a value no box can show is damage the opening replaces)
    r.OffensiveFoulTeamFoul = 0;
    r.OffensiveFoulOneShot = 1;
    r.OffensiveFoulOnePlusOne = 1;
    r.FavoriteTeams[9] = 1;
    r.PauseTeams[2] = 0;
    r.StandingsMode = 0;
    r.LeagueLogo.set("Logo.bmp");
    ZQLOAD::SaveRules(*p);
  }

  void AddTeam(int n, const char* name, int year) {
    TeamRecord t{};
    t.InUse = 1;
    t.City.set(name);
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.TeamType.set("P");
    p->league.Teams[n] = t;
    base::RecordFile f(base::JoinPath(p->folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    f.writeRecord(n, t);
  }

  RulesRecord StoredRules() const {
    RulesRecord r{};
    base::RecordFile f(base::JoinPath(p->folders.LeagueFolder, kRulesFileName), kRulesRecordLength);
    f.readRecord(1, r);
    return r;
  }
  std::string RulesBytes() const {
    std::ifstream in(base::JoinPath(p->folders.LeagueFolder, kRulesFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteLogo(const char* name, const char* format = "BMP") const {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(base::JoinPath(p->folders.LogoFolder, name)), format));
  }

  // Opens the window as a showing from the main menu would, without blocking.
  ui::ZQRULESFORM& Open() {
    if (!form) form = std::make_unique<ui::ZQRULESFORM>(*p);
    form->show();
    return *form;
  }
  template <class W>
  W* Get(const char* name) const {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QComboBox* List(const char* name) const { return Get<QComboBox>(name); }
  QCheckBox* Box(const char* name) const { return Get<QCheckBox>(name); }
  void Click(const char* name) const { Get<QAbstractButton>(name)->click(); }
  base::ScriptedPrompts& Prompts() { return static_cast<base::ScriptedPrompts&>(*p->prompts); }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQRULESFORM> form;
};

QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}
QStringList SelectedRows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) rows << list->item(i)->text();
  }
  return rows;
}

TEST_F(RulesFormTest, ActivationShowsTheStoredRules) {
  WriteLogo("Logo.bmp");
  Open();
  EXPECT_EQ(form->windowTitle(), "Rules Menu");
  EXPECT_EQ(List("PeriodList")->currentText(), "4 Per Game");
  EXPECT_EQ(List("TimeoutList")->currentText(), "7");
  EXPECT_EQ(List("RosterLimitList")->currentText(), "12 Players");
  EXPECT_EQ(List("UniversalDurabilityList")->count(), 11);
  EXPECT_EQ(List("PlayerReachesList_3")->itemText(0), "Blocks: None");
  EXPECT_TRUE(Box("TechnicalPFCheck")->isChecked());
  EXPECT_EQ(Box("AutomaticTimeoutsCheck")->checkState(), Qt::Unchecked);
  QCheckBox* grayed = Box("TemporaryGameInjuriesCheck");
  EXPECT_EQ(grayed->checkState(), Qt::PartiallyChecked);
  grayed->click();  // a click makes it an ordinary box
  EXPECT_EQ(grayed->checkState(), Qt::Checked);
  grayed->click();
  EXPECT_EQ(grayed->checkState(), Qt::Unchecked);
  grayed->click();
  EXPECT_EQ(grayed->checkState(), Qt::Checked);
  EXPECT_TRUE(Get<QRadioButton>("StandingsOption_0")->isChecked());
  EXPECT_EQ(Box("DisplayTenthsCheck")->toolTip(), " Display Tenths Of  A Second. ");
  EXPECT_EQ(Get<QLabel>("CurrentLabel")->text().toStdString(), p->folders.LeagueFolder);
  EXPECT_FALSE(Get<QLabel>("Image1")->pixmap().isNull());

  // The alternate-reality box is open while no game is played; the era warning stays hidden.
  EXPECT_TRUE(Box("AlternateRealityCheck")->isEnabled());
  EXPECT_EQ(Box("AlternateRealityCheck")->text(), "Alternate Reality (Play Analysis Disabled)");
  EXPECT_TRUE(Get<QLabel>("HistoricalEraLabel")->isHidden());

  // Team lists in character-code order, selected by their flags.
  EXPECT_EQ(Rows(Get<QListWidget>("TeamList")), (QStringList{"Atlanta", "Boston", "Chicago", "atlanta"}));
  EXPECT_EQ(form->ListedTeams().count, 4);
  EXPECT_EQ(form->ListedTeams().teams[1], 3);
  EXPECT_EQ(SelectedRows(Get<QListWidget>("TeamList")), QStringList{"Chicago"});
  EXPECT_EQ(SelectedRows(Get<QListWidget>("PauseTeamList")), (QStringList{"Atlanta", "Boston", "Chicago"}));

  // Offensive fouls off: the two options are cleared in memory and shown off and disabled.
  EXPECT_EQ(p->league.LeagueRules.OffensiveFoulOneShot, 0);
  EXPECT_EQ(p->league.LeagueRules.OffensiveFoulOnePlusOne, 0);
  EXPECT_FALSE(Box("OneShotOnOffensiveFoulBeforePenalty")->isChecked());
  EXPECT_FALSE(Box("OnePlusOneAfterPenaltyONOffensiveFouls")->isEnabled());
}

TEST_F(RulesFormTest, SaveWritesTheChangesAndReloads) {
  Open();
  List("PeriodList")->setCurrentIndex(0);  // writes at once
  EXPECT_EQ(p->league.LeagueRules.PeriodsPerGame, 2);
  List("TimeoutList")->setCurrentIndex(3);  // waits for Save
  EXPECT_EQ(p->league.LeagueRules.TimeoutsRegulation, 7);
  List("RosterLimitList")->setCurrentIndex(0);
  List("Penalty_2")->setCurrentIndex(3);
  List("PlayerReachesList_5")->setCurrentIndex(4);
  Click("TechnicalPFCheck");
  EXPECT_EQ(p->league.LeagueRules.TechnicalCountsAsFoul, 1);
  Click("StandingsOption_1");
  Click("PrivateLeaguePhotoFolderCheck");
  Click("InjuryOption_2");
  Get<QListWidget>("TeamList")->item(0)->setSelected(true);        // Atlanta, team 3
  Get<QListWidget>("PauseTeamList")->item(1)->setSelected(false);  // Boston, team 1
  Click("SAVE");

  EXPECT_FALSE(form->isVisible());
  const RulesRecord stored = StoredRules();
  EXPECT_EQ(stored.PeriodsPerGame, 2);
  EXPECT_EQ(stored.TimeoutsRegulation, 3);
  EXPECT_EQ(stored.RosterLimit, 0);
  EXPECT_EQ(stored.FoulPenalty[2], 3);
  EXPECT_EQ(stored.PausePlayerReaches[5], 4);
  EXPECT_EQ(stored.TechnicalCountsAsFoul, 1);
  EXPECT_EQ(stored.StandingsMode, 1);
  EXPECT_EQ(stored.InjuryMode, 2);
  EXPECT_EQ(stored.FavoriteTeams[3], 255);
  EXPECT_EQ(stored.FavoriteTeams[9], 1);  // an untouched row keeps its flag
  EXPECT_EQ(stored.PauseTeams[1], 0);
  EXPECT_EQ(stored.PauseTeams[3], 255);
  EXPECT_EQ(stored.TemporaryInjuries, 2);  // the grayed box was left alone
  EXPECT_EQ(stored.ReplayReviews, 2);      // grayed too, kept while left alone
  EXPECT_EQ(stored.MediaTimeouts, 0);      // shown unchecked, saved as shown
  EXPECT_EQ(stored.PrivatePhotoFolder, 1);
  // Save re-read the rules: the photo folder is the league's own.
  const std::string photos = base::JoinPath(p->folders.DataRoot, "PlayerPhotos/Alpha/");
  EXPECT_EQ(p->folders.PhotoFolder, photos);
  EXPECT_TRUE(std::filesystem::is_directory(photos));
  EXPECT_EQ(p->league.LeagueRules.TimeoutsRegulation, 3);

  // The next showing starts from the file.
  Open();
  EXPECT_EQ(List("TimeoutList")->currentText(), "3");
  EXPECT_EQ(List("RosterLimitList")->currentText(), "No Limit");
}

TEST_F(RulesFormTest, CancelKeepsTheFileAndDropsTheChanges) {
  const std::string before = RulesBytes();
  Open();
  List("PeriodList")->setCurrentIndex(0);
  List("TimeoutList")->setCurrentIndex(2);
  Click("ZoneLegalCheck");
  Click("ClearFavoriteTeamSelectionCommand");
  Click("CANCEL");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(RulesBytes(), before);
  EXPECT_EQ(p->league.LeagueRules.PeriodsPerGame, 4);
  EXPECT_EQ(p->league.LeagueRules.FavoriteTeams[9], 1);

  Open();
  EXPECT_EQ(List("PeriodList")->currentText(), "4 Per Game");
  EXPECT_EQ(List("TimeoutList")->currentText(), "7");
}

TEST_F(RulesFormTest, AssignLogoWritesTheRecordHeldInMemory) {
  WriteLogo("Logo.bmp");
  WriteLogo("Other.bmp");
  std::ofstream(base::JoinPath(p->folders.LogoFolder, "tiny.jpg")) << "short";
  std::ofstream(base::JoinPath(p->folders.LogoFolder, "notes.txt")) << "not a picture";
  Open();
  QListWidget* files = Get<QListWidget>("File1");
  EXPECT_EQ(Rows(files), (QStringList{"Logo.bmp", "Other.bmp", "tiny.jpg"}));

  const std::string before = RulesBytes();
  Click("USELOGOCommand");
  EXPECT_EQ(Prompts().Messages(), std::vector<std::string>{"You must highlight a logo!"});
  EXPECT_EQ(Prompts().shown.back().title, "You must highlight a logo!");
  EXPECT_EQ(RulesBytes(), before);

  // A picture under 20 bytes empties the preview; a picture shows.
  files->setCurrentRow(2);
  EXPECT_TRUE(Get<QLabel>("Image1")->pixmap().isNull());
  files->setCurrentRow(1);
  EXPECT_FALSE(Get<QLabel>("Image1")->pixmap().isNull());

  List("PeriodList")->setCurrentIndex(0);
  List("TimeoutList")->setCurrentIndex(2);
  Click("USELOGOCommand");
  Click("CANCEL");
  const RulesRecord stored = StoredRules();
  EXPECT_EQ(stored.LeagueLogo.trimmed(), "Other.bmp");
  EXPECT_EQ(stored.PeriodsPerGame, 2);
  EXPECT_EQ(stored.TimeoutsRegulation, 7);

  Open();
  Click("Command4");
  EXPECT_TRUE(Get<QLabel>("Image1")->pixmap().isNull());
  EXPECT_TRUE(StoredRules().LeagueLogo.isBlank());
}

// A first start: the league folder is the Seasons folder, which the window's opening of the league gives
// an empty team file and the rules of no season; the rules are saved there. A folder that holds neither
// file (taken away while the window is open) gets them written by Assign Logo, Delete Logo and Save,
// and Save closes the window.
TEST_F(RulesFormTest, AtAFirstStartTheRulesAreSavedInTheSeasonsFolder) {
  p = std::make_unique<Program>();
  ZQMAINMENU::SetUpFolders(*p, home.file("fresh"), "");
  WriteLogo("Logo.bmp");
  Open();
  const std::string rules = base::JoinPath(p->folders.SeasonsFolder, kRulesFileName);
  ASSERT_TRUE(std::filesystem::exists(rules));
  List("TimeoutList")->setCurrentIndex(2);
  Click("SAVE");
  EXPECT_TRUE(Prompts().Messages().empty());
  EXPECT_EQ(StoredRules().TimeoutsRegulation, p->league.LeagueRules.TimeoutsRegulation);

  Open();
  Get<QListWidget>("File1")->setCurrentRow(0);
  for (const char* command : {"USELOGOCommand", "Command4", "SAVE"}) {
    SCOPED_TRACE(command);
    std::filesystem::remove(rules);
    std::filesystem::remove(base::JoinPath(p->folders.SeasonsFolder, kTeamFileName));
    List("TimeoutList")->setCurrentIndex(3);
    Click(command);
    ASSERT_TRUE(std::filesystem::exists(rules));
  }
  EXPECT_EQ(StoredRules().TimeoutsRegulation, 3);
  EXPECT_TRUE(StoredRules().LeagueLogo.isBlank());
  EXPECT_TRUE(Prompts().Messages().empty());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(RulesFormTest, LogoNamesOutsideTheLogoFolderAreNotShown) {
  WriteLogo("Logo.bmp");
  std::filesystem::copy_file(base::JoinPath(p->folders.LogoFolder, "Logo.bmp"),
                             base::JoinPath(p->folders.DataRoot, "Outside.bmp"));
  WriteLogo("LeagueLogo.jpg", "JPG");
  p->league.LeagueRules.LeagueLogo.set("../Outside.bmp");
  ZQLOAD::SaveRules(*p);
  Open();
  EXPECT_TRUE(Get<QLabel>("Image1")->pixmap().isNull());
}

// The logo list's names are stored as the directory holds them, signs that a path would use included.
TEST_F(RulesFormTest, AssignLogoStoresTheListedNameAsItStands) {
  WriteLogo("Replay: 1986.bmp");
  Open();
  QListWidget* files = Get<QListWidget>("File1");
  ASSERT_EQ(Rows(files), QStringList{"Replay: 1986.bmp"});
  files->setCurrentRow(0);
  Click("USELOGOCommand");
  EXPECT_EQ(StoredRules().LeagueLogo.trimmed(), "Replay: 1986.bmp");
}

// Rules that cannot be written would end the program: Save shows the error and the window stays open
// with the changes, which Cancel then drops.
TEST_F(RulesFormTest, SaveWithRulesThatCannotBeWrittenShowsTheError) {
  Open();
  List("TimeoutList")->setCurrentIndex(3);
  const std::string league = p->folders.LeagueFolder;
  std::filesystem::remove_all(league);
  std::ofstream(league) << "not a folder";
  Click("SAVE");
  EXPECT_EQ(Prompts().shown.size(), 1u);
  EXPECT_EQ(Prompts().shown.back().title, "Rules Menu");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(p->league.LeagueRules.TimeoutsRegulation, 3);
}

TEST_F(RulesFormTest, OffensiveFoulOptionsFollowTheirBox) {
  Open();
  QCheckBox* offensive = Box("OffensiveFoulTeamFoulCheck");
  QCheckBox* oneShot = Box("OneShotOnOffensiveFoulBeforePenalty");
  offensive->click();
  EXPECT_TRUE(oneShot->isEnabled());
  EXPECT_FALSE(oneShot->isChecked());
  oneShot->click();
  offensive->click();
  EXPECT_FALSE(oneShot->isEnabled());
  EXPECT_FALSE(oneShot->isChecked());
  EXPECT_EQ(p->league.LeagueRules.OffensiveFoulOneShot, 0);
}

TEST_F(RulesFormTest, EraWarningInALeagueMixingSeasons) {
  AddTeam(12, "Denver", 1996);
  Open();
  QComboBox* era = List("GameEraList");
  EXPECT_FALSE(Get<QLabel>("HistoricalEraLabel")->isHidden());
  era->setCurrentIndex(4);
  EXPECT_EQ(p->league.LeagueRules.GameEra, 4);
  EXPECT_EQ(era->palette().color(QPalette::Text), QColor(255, 0, 0));
  era->setCurrentIndex(1);
  EXPECT_EQ(era->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(RulesFormTest, TeamCommandsAndAPlayedSeason) {
  p->league.Teams[2].Wins = 1;
  Open();
  EXPECT_FALSE(Box("AlternateRealityCheck")->isEnabled());
  EXPECT_EQ(Box("AlternateRealityCheck")->text(), "Alternate Reality (Season Started!)");

  Click("ClearFavoriteTeamSelectionCommand");
  EXPECT_TRUE(SelectedRows(Get<QListWidget>("TeamList")).isEmpty());
  EXPECT_EQ(p->league.LeagueRules.FavoriteTeams[9], 0);
  Click("SelectAllPauseTeamsCommand");
  EXPECT_EQ(SelectedRows(Get<QListWidget>("PauseTeamList")).size(), 4);
  EXPECT_EQ(p->league.LeagueRules.PauseTeams[720], 255);
}

TEST_F(RulesFormTest, ControlsScaleWithTheWindow) {
  Open();
  QPushButton* save = Get<QPushButton>("SAVE");
  const int width = save->width();
  form->resize(form->width() * 2, form->height() * 2);
  QApplication::processEvents();
  EXPECT_NEAR(save->width(), width * 2, 2);
}

}  // namespace
