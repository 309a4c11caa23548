#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "platform/qt_conversions.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/team_record.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"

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
  prompts->yesNo = {true};
  work = [&](QDialog& w) {
    EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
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

}  // namespace
