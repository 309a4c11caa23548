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
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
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

// Records the generator window's caption as each message is shown over it.
class CaptionAtMessage : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title) override {
    if (window != nullptr) captions.push_back(window->windowTitle().toStdString());
    ScriptedPrompts::Message(text, title);
  }
  const QWidget* window = nullptr;
  std::vector<std::string> captions;
};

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
  auto recorder = std::make_unique<CaptionAtMessage>();
  CaptionAtMessage& captions = *recorder;
  captions.window = form.get();
  p.prompts = std::move(recorder);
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
  // The caption is emptied before the closing message shows.
  EXPECT_EQ(captions.captions.back(), "");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "");
  EXPECT_EQ(gamesInFile(), 10u);
  EXPECT_EQ(p.league.Schedule[1].Month, 9);  // the season starts in September
}

// The hourglass shows from the first pass to the end of the run: not over the question nor over a
// refusal of the inputs, but over the closing message.
TEST_F(ZqComputerScheduleTest, TheHourglassShowsFromTheFirstPassToTheClosingMessage) {
  struct PointerPrompts : base::ScriptedPrompts {
    std::vector<bool> busy;  // the hourglass was shown, at each question and message
    bool AskYesNoStop(const std::string& text, const std::string& title) override {
      busy.push_back(QApplication::overrideCursor() != nullptr);
      return ScriptedPrompts::AskYesNoStop(text, title);
    }
    void Message(const std::string& text, const std::string& title) override {
      busy.push_back(QApplication::overrideCursor() != nullptr);
      ScriptedPrompts::Message(text, title);
    }
  };
  p.prompts = std::make_unique<PointerPrompts>();
  auto& pointer = static_cast<PointerPrompts&>(*p.prompts);
  pointer.yesNo = {true, true};
  form->GAMETEXT->setText("9");
  form->GENERATECommand->click();
  form->GAMETEXT->setText("10");
  form->DIVISIONTEXT->setText("0");
  form->GENERATECommand->click();
  EXPECT_EQ(pointer.Messages().back(), "Schedule complete!\rUnbalanced League.");
  EXPECT_EQ(pointer.busy, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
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

// The run is one computation: a league of six divisions, paired over several passes, is generated
// without a yield to the event loop, and the window holds no controls beyond its own.
TEST_F(ZqComputerScheduleTest, GenerateRunsWithoutYieldingToTheEventLoop) {
  std::vector<int> teams;
  for (int d = 1; d <= 6; ++d)
    for (int t : division(d, 5)) teams.push_back(t);
  useTeams(teams);
  prompts().yesNo = {true};
  form->DIVISIONTEXT->setText("2");
  form->GENERATECommand->click();

  EXPECT_EQ(prompts().Messages().back(), "Schedule complete!");
  EXPECT_EQ(p.league.ScheduleCount, 1230);
  EXPECT_EQ(prompts().yields, 0);
  EXPECT_EQ(form->findChild<QProgressBar*>(), nullptr);
  EXPECT_EQ(form->findChildren<QLabel*>().size(), 3);  // Label1, Label3, Label5
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
