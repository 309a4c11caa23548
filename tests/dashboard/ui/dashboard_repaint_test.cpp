// The dashboard on the shipped sample league after the acts that change what it shows: the first start's
// installation and a choice in the view list. Each time the main window's screen shows the dashboard as
// it now stands: what the screen holds of the view area is what the area draws afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/numtext.h"
#include "base/scripted_prompts.h"
#include "exchange/ui/zqinstallform.h"
#include "program/program.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class DashboardRepaintTest : public ::testing::Test {
 protected:
  DashboardRepaintTest() {
    p->prompts = std::make_unique<base::ScriptedPrompts>();
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
    // Each window a command opens is shown, lets the main window draw behind it as its own event loop
    // would, and is worked by the test's work for it.
    window->Menu->setModalRunner([this](QDialog& dialog, const std::function<void()>&) {
      dialog.show();
      Settle();
      const auto at = work.find(dialog.objectName().toStdString());
      if (at != work.end()) at->second(dialog);
      dialog.hide();
    });
  }

  // The shipped league installed and painted, the window on screen.
  void OpenSampleLeague() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    p->settings.QXsetup.SeasonInstallMarker = 53;  // the first start's installation is behind
    ZQLOAD::SaveSetup(*p);
    p->shell.NewsRefresh = true;
    window->SetNews();
    window->PaintNews();
    window->show();
    Settle();
  }

  static void Settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }

  // What the screen shows of the view area, and what the area draws afresh from what it holds.
  QImage OnScreen() const {
    QWidget* area = window->LeaderPicture;
    const QPoint at = area->mapTo(window.get(), QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), area->width(), area->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage DrawnAfresh() const {
    return window->LeaderPicture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  bool ShownAsItStands() const { return OnScreen() == DrawnAfresh(); }

  // The user picks `entry` in the view list.
  void ChooseView(const std::string& entry) {
    auto* list = window->findChild<QComboBox*>("LeaderPictureList");
    ASSERT_NE(list, nullptr);
    const int index = list->findText(QString::fromStdString(entry));
    ASSERT_GE(index, 0) << entry;
    list->setCurrentIndex(index);
    emit list->activated(index);
    Settle();
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQMAINMENU> window;
  std::map<std::string, std::function<void(QDialog&)>> work;
};

// The first start offers the shipped package; once it is installed the view area shows its leaders,
// not the empty page it drew behind the installation window.
TEST_F(DashboardRepaintTest, TheFirstStartsInstallationShowsItsLeadersInTheViewArea) {
  work["ZQINSTALLFORM"] = [](QDialog& dialog) {
    auto& form = static_cast<ui::ZQINSTALLFORM&>(dialog);
    ASSERT_EQ(form.ZipFileList->count(), 1);
    form.ZipFileList->setCurrentItem(form.ZipFileList->item(0));
    emit form.ZipFileList->itemClicked(form.ZipFileList->item(0));
    form.BeginInstallCommand->click();
  };
  window->show();
  Settle();

  const NewsLabels& news = p->dashboard.News;
  ASSERT_EQ(news.Llab[1].Caption, "          Scoring Leaders");
  ASSERT_EQ(news.Llab[5].Caption, " 1 ");
  EXPECT_TRUE(news.Llab[6].Visible);
  EXPECT_TRUE(ShownAsItStands());
}

// Each view chosen in the list takes the place of the one before on the screen.
TEST_F(DashboardRepaintTest, EachChosenViewIsShownInPlaceOfTheOneBefore) {
  OpenSampleLeague();
  ASSERT_TRUE(ShownAsItStands());
  const std::string team = p->dashboard.LeaderPictureList.at(7);
  // Before any game the team tables, the best performances and the analysis give way to a notice.
  const std::pair<std::string, std::string> views[] = {{team, "Recent Games"},
                                                       {"Team Statistics", "No Games Played"},
                                                       {"Scoring", "Scoring Leaders"},
                                                       {"The Best", "No Games Played"},
                                                       {"League Analysis", "No Games Played"},
                                                       {"Snapshot", "Scoring Leaders"}};
  QImage before = OnScreen();
  for (const auto& [view, caption] : views) {
    SCOPED_TRACE(view);
    ChooseView(view);
    bool captioned = false;
    const NewsLabels& news = p->dashboard.News;
    for (int i = 1; i <= news.LabelIndex; ++i)
      captioned = captioned || numtext::Trim(news.Llab[static_cast<std::size_t>(i)].Caption) == caption;
    EXPECT_TRUE(captioned) << caption;
    const QImage shown = OnScreen();
    EXPECT_TRUE(shown == DrawnAfresh());
    EXPECT_FALSE(shown == before);
    before = shown;
  }
}

}  // namespace
