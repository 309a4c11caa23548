#include "postgame/ui/zqgamerecaps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "postgame/box_files.h"
#include "storage/builtin_phrases.h"
#include "storage/records/setup_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "support/cursor_noting_prompts.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using fixture_league::FixtureLeagueTest;

class GameRecapsWindowTest : public FixtureLeagueTest {
 protected:
  GameRecapsWindowTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    // The window saves the settings file in the program folder: a folder of the test's own.
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    p.league.LeagueRules.LeagueName = "  Test League ";
    ZQLOAD::SaveRules(p);
    // Two played games: team 1 at team 2 (BOX1.BOX), then team 3 at team 4 (BOX2.BOX, no file).
    p.league.ResultCount = 2;
    for (int i = 1; i <= 2; ++i) {
      ScheduleGameRecord& r = p.league.Results[static_cast<std::size_t>(i)];
      r.Teams[1] = static_cast<std::int16_t>(2 * i - 1);
      r.Teams[2] = static_cast<std::int16_t>(2 * i);
      r.Month = 10;
      r.Day = static_cast<std::uint8_t>(i);
      r.Scores[1] = 98;
      r.Scores[2] = 95;
      r.BoxFile = "BOX" + std::to_string(i) + ".BOX";
    }
    ZQLOAD::SaveScores(p);
    BoxScoreRecord box{};
    box.TeamNumbers[1] = 1;
    box.TeamNumbers[2] = 2;
    box.FinalScore[1] = 98;
    box.FinalScore[2] = 95;
    box.TextLineCount = 65;
    for (int i = 1; i <= 65; ++i) box.TextLines[i] = "line " + std::to_string(i);
    const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX"), kBoxRecordLength);
    file.write(1, bytes.data(), bytes.size());
  }
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
};

TEST_F(GameRecapsWindowTest, TheChosenGamesAreWrittenToTheNamedFileAndOpened) {
  ui::ZqGameRecaps window(p);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Game Recaps");
  EXPECT_TRUE(window.RecapText->text().startsWith("Recap-Test League "));
  EXPECT_EQ(window.TeamList->itemText(0), "All Teams");
  ASSERT_EQ(window.BoxList->count(), 2);
  EXPECT_TRUE(window.BoxList->item(1)->text().startsWith("October  1 "));
  EXPECT_TRUE(window.LeadersCheck->isChecked());
  EXPECT_FALSE(window.BoxScoreCheck->isChecked());

  window.RecapFileTypeList->setCurrentIndex(1);
  EXPECT_EQ(window.FileExtLabel->text(), ".htm");
  EXPECT_EQ(p.settings.QXsetup.RecapFileType, 1);
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)));
  window.RecapFileTypeList->setCurrentIndex(0);
  window.RecapText->setText("x.txt");
  window.BoxList->item(1)->setSelected(true);
  window.CreateRecapReportCommand->click();
  const std::string path = base::JoinPath(p.folders.LeagueFolder, "x.txt.txt");
  EXPECT_EQ(windows.calls, std::vector<std::string>{"open " + path});
  const std::vector<std::string> lines = postgame::ReadTextLines(path);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(numtext::Trim(lines[2]), "line 1");
}

// The name and the selection are checked before the hourglass shows; the rest of the command runs
// under it, and it is gone when the command ends.
TEST_F(GameRecapsWindowTest, TheHourglassShowsOnceTheNameAndTheSelectionAreChecked) {
  auto owned = std::make_unique<testsupport::CursorNotingPrompts>();
  testsupport::CursorNotingPrompts& prompts = *owned;
  p.prompts = std::move(owned);
  prompts.yesNo.push_back(false);
  std::ofstream(base::JoinPath(p.folders.LeagueFolder, "Recap.txt")) << "old";
  ui::ZqGameRecaps window(p);
  window.show();
  window.RecapText->setText("ab");
  window.BoxList->item(1)->setSelected(true);
  window.CreateRecapReportCommand->click();
  window.RecapText->setText("Recap");
  window.BoxList->clearSelection();
  window.CreateRecapReportCommand->click();
  window.BoxList->item(1)->setSelected(true);
  window.CreateRecapReportCommand->click();
  EXPECT_EQ(prompts.noted, (std::vector<std::string>{"Please specify a recap file name!",
                                                     "You must select at least one game!",
                                                     "Overwrite existing file? (hourglass)"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GameRecapsWindowTest, ExitKeepsTheChoicesInTheRules) {
  ui::ZqGameRecaps window(p);
  window.show();
  window.TeamList->setCurrentIndex(2);
  EXPECT_EQ(window.BoxList->count(), 1);
  window.BoxScoreCheck->setChecked(true);
  window.LeadersCheck->setChecked(false);
  window.ExitCommand->click();
  EXPECT_FALSE(window.isVisible());
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice1, 2);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice2, 0);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice3, 1);
}

}  // namespace
