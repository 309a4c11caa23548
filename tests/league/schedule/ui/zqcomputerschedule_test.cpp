#include "league/schedule/ui/zqcomputerschedule.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "league/schedule/schedule_league.h"
#include "storage/builtin_phrases.h"

namespace {

// True when the image shows more than one colour: something is drawn.
bool Drawn(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return colours.size() > 1;
}

class ZqComputerScheduleTest : public schedule_league::ScheduleLeagueTest {
 protected:
  ZqComputerScheduleTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    useTeams({1, 2});
    form = std::make_unique<ui::ZQCOMPUTERSCHEDULE>(p);
    form->show();
    QApplication::processEvents();
  }
  std::unique_ptr<ui::ZQCOMPUTERSCHEDULE> form;
};

TEST_F(ZqComputerScheduleTest, OpensOnOctoberThirtiethWithEightyTwoGames) {
  EXPECT_EQ(form->windowTitle(), "Computer Generate  Schedule");
  EXPECT_EQ(form->findChild<QGroupBox*>("Frame1")->title(), "Computer Scheduler");
  ASSERT_EQ(form->MonthList->count(), 12);
  EXPECT_EQ(form->MonthList->itemText(0), "September");
  EXPECT_EQ(form->MonthList->currentText(), "October");
  ASSERT_EQ(form->DayList->count(), 31);
  EXPECT_EQ(form->DayList->currentText(), "30");
  EXPECT_EQ(form->findChild<QLineEdit*>("GAMETEXT")->text(), "82");
  EXPECT_EQ(form->findChild<QLineEdit*>("DIVISIONTEXT")->text(), "4");
  EXPECT_EQ(form->GAMETEXT->toolTip(), " Schedules must be an even number of games between 10 and 98. ");
  EXPECT_EQ(form->findChild<QLabel*>("Label5")->text(), "Divisional Games/Opp");
  EXPECT_EQ(form->findChild<QPushButton*>("GENERATECommand")->text(), "&Generate Schedule");
  EXPECT_TRUE(Drawn(form->grab().toImage()));
}

TEST_F(ZqComputerScheduleTest, GenerateMakesTheScheduleAndHidesTheWindow) {
  prompts().yesNo = {true, true};
  form->GAMETEXT->setText("9");
  form->GENERATECommand->click();
  // Refused: the window stays open for a correction.
  EXPECT_EQ(prompts().Messages().back(), "Schedules must be an even number of games between 10 and 98.");
  EXPECT_TRUE(form->isVisible());

  form->GAMETEXT->setText("10");
  form->DIVISIONTEXT->setText("0");
  form->MonthList->setCurrentIndex(0);
  form->DayList->setCurrentIndex(0);
  form->GENERATECommand->click();
  EXPECT_EQ(prompts().Messages().back(), "Schedule complete!\rUnbalanced League.");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "");
  EXPECT_EQ(gamesInFile(), 10u);
  EXPECT_EQ(p.league.Schedule[1].Month, 9);  // the season starts in September
}

TEST_F(ZqComputerScheduleTest, CancelSavesTheScheduleAsItStands) {
  p.league.ScheduleCount = 1;
  p.league.Schedule[1].Teams[1] = 1;
  p.league.Schedule[1].Teams[2] = 2;
  p.league.Schedule[1].Status.set("U");
  form->Command1->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(gamesInFile(), 1u);
}

// Prompts that let a test look at the window each time the generator yields to the event loop.
class WatchingPrompts : public base::ScriptedPrompts {
 public:
  void Yield() override {
    ScriptedPrompts::Yield();
    if (onYield) onYield();
  }
  std::function<void()> onYield;
};

// While the generator works it yields to the event loop and the window shows how far it has come; its
// controls are off and neither Escape nor the title bar closes it. Then it hides as a completed run does.
TEST_F(ZqComputerScheduleTest, GenerateShowsItsProgressAndStaysOpenWhileItWorks) {
  std::vector<int> teams;
  for (int d = 1; d <= 6; ++d)
    for (int t : division(d, 5)) teams.push_back(t);
  useTeams(teams);
  auto watching = std::make_unique<WatchingPrompts>();
  WatchingPrompts& w = *watching;
  p.prompts = std::move(watching);
  w.yesNo = {true};
  std::vector<QString> titles;
  std::vector<int> shares;
  bool controlsOff = true;
  w.onYield = [&] {
    titles.push_back(form->windowTitle());
    shares.push_back(form->GeneratorProgress->value());
    controlsOff = controlsOff && !form->GENERATECommand->isEnabled() && !form->Command1->isEnabled() &&
                  form->GeneratorProgress->isVisible() && form->ProgressLabel->text() == "Pass 1";
    if (titles.size() == 1) {
      form->reject();  // Escape
      form->close();   // the title bar
    }
  };
  form->DIVISIONTEXT->setText("2");
  form->GENERATECommand->click();

  ASSERT_GE(titles.size(), 10u);
  EXPECT_EQ(titles.front(), "Please Wait...");
  EXPECT_EQ(shares.front(), 0);
  EXPECT_EQ(shares.back(), 100);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_TRUE(controlsOff);
  EXPECT_EQ(w.Messages().back(), "Schedule complete!");
  EXPECT_EQ(p.league.ScheduleCount, 1230);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->GENERATECommand->isEnabled());
}

}  // namespace
