// The custom leader boards window: the mouse buttons on its grid, its report name box and its frames.
#include "reports/ui/zqleaderboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "reports/leaders/key_reports.h"
#include "storage/stat_names.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

using window_checks::Find;

class LeaderBoardWindowTest : public ::testing::Test {
 protected:
  LeaderBoardWindowTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
    p->folders.ProgramFolder = home.path();
    ZQLOAD::LoadStatNames(*p);
    for (int n = 1; n <= 50; ++n) p->settings.QXsetup.LeaderLayoutNames[n].set("Custom");
  }

  // The window opened and shown on report `report`.
  std::unique_ptr<ui::ZQLEADERBOARD> Open(int report) {
    p->settings.QXsetup.LeaderLayout = static_cast<std::uint8_t>(report);
    auto window = std::make_unique<ui::ZQLEADERBOARD>(*p, p->leaderBoards);
    window->show();
    QApplication::processEvents();
    return window;
  }

  static void Press(ui::ZQLEADERBOARD& window, int row, int col, Qt::MouseButton button) {
    QWidget* viewport = window.LeaderGrid->viewport();
    const QPoint at = window.LeaderGrid->visualRect(window.LeaderGrid->model()->index(row, col)).center();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(LeaderBoardWindowTest, EveryMouseButtonOnADefaultReportsGridIsRefusedAndOnlyLeftAndRightEditOthers) {
  std::unique_ptr<ui::ZQLEADERBOARD> builtIn = Open(3);
  Press(*builtIn, 2, 2, Qt::MiddleButton);
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"You may not change default reports 1 thru 7"});
  builtIn.reset();

  p->settings.QXsetup.LeaderLayoutColumns(9, 5) = 7;
  std::unique_ptr<ui::ZQLEADERBOARD> own = Open(9);
  Press(*own, 2, 2, Qt::MiddleButton);
  EXPECT_EQ(p->settings.QXsetup.LeaderLayoutColumns(9, 5), 7);
  EXPECT_EQ(own->LeaderGrid->TextMatrix(2, 2), p->settings.StatisticNames[7]);
  Press(*own, 2, 2, Qt::RightButton);
  EXPECT_EQ(p->settings.QXsetup.LeaderLayoutColumns(9, 5), 0);
  EXPECT_EQ(own->LeaderGrid->TextMatrix(2, 2), "");
  EXPECT_EQ(prompts->Messages().size(), 1u);
}

TEST_F(LeaderBoardWindowTest, TheNameBoxRenamesTheReportWhenItLosesTheFocusWhileReturnPressesNoButton) {
  std::unique_ptr<ui::ZQLEADERBOARD> window = Open(9);
  QComboBox* reports = Find<QComboBox>(*window, "ReportList");
  EXPECT_EQ(reports->itemText(0).toStdString(), "1 Custom              ");
  auto loseFocus = [&] {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->ReportText, &out);
  };
  // Leaving the box unchanged lists the bare names.
  loseFocus();
  EXPECT_EQ(reports->itemText(0).toStdString(), "Custom              ");
  EXPECT_EQ(reports->currentIndex(), 8);

  window->ReportText->setText("Scorers");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window->ReportText, &enter);
  EXPECT_EQ(p->settings.QXsetup.LeaderLayoutNames[9].str(), "Custom              ");
  EXPECT_EQ(window->ReportText->text().toStdString(), "Scorers");  // no button pressed
  loseFocus();
  EXPECT_EQ(p->settings.QXsetup.LeaderLayoutNames[9].str(), "Scorers             ");
  EXPECT_EQ(reports->itemText(8).toStdString(), "Scorers             ");
  EXPECT_EQ(window->Frame2->title().toStdString(), "Current Leader Report:Scorers");
}

TEST_F(LeaderBoardWindowTest, TheCommandButtonsStandInFrame1WithAnEmptyCombo1AndImage2) {
  std::unique_ptr<ui::ZQLEADERBOARD> window = Open(9);
  QGroupBox* frame1 = Find<QGroupBox>(*window, "Frame1");
  EXPECT_EQ(frame1->title().toStdString(), "");
  for (const char* name : {"Command1", "BuildViewCommand", "Command2"})
    EXPECT_EQ(Find<QPushButton>(*window, name)->parentWidget(), frame1) << name;
  EXPECT_EQ(Find<QComboBox>(*window, "Combo1")->count(), 0);
  EXPECT_TRUE(Find<QLabel>(*window, "Image2")->pixmap().isNull());
}

}  // namespace
