#include "gamescreen/ui/zqgamesetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <set>
#include <string>

#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;

using platform::Q;

// A left click with the mouse, press and release over the control's box.
void MouseClick(QWidget* w) {
  const QPointF at(6, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

class GameSetupWindowTest : public FixtureLeagueTest {
 protected:
  // Team 1 is read afresh with the rules at each opening in a game: the sides are teams 3 and 2.
  GameSetupWindowTest() : FixtureLeagueTest(3, 2) {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
  }

  template <class T>
  T* find(const ui::ZQGAMEsetup& w, const char* name) const {
    T* control = w.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  int onDisk(int offset) const {
    const record_bytes::Bytes bytes =
        record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
    return static_cast<std::size_t>(offset) < bytes.size() ? bytes[static_cast<std::size_t>(offset)] : -1;
  }
  void setUpGame() {
    ZQGAMETOOLS::NewGameSession(p);
    p.session.flags.GameInProgress = true;
  }
};

TEST_F(GameSetupWindowTest, OutsideAGameTheWindowShowsTheSettingsTabsAndIsDrawn) {
  p.settings.QXsetup.NotablesPause = 2;
  ui::ZQGAMEsetup window(p);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Veltro! Ruduvadodu Preferences");
  ASSERT_EQ(window.SSTab1->count(), 4);
  EXPECT_EQ(window.SSTab1->tabText(0), "Game Setup");
  EXPECT_EQ(window.SSTab1->tabText(3), "Misc");
  EXPECT_EQ(window.SSTab1->currentIndex(), 1);  // "Game Screen" at the first showing
  EXPECT_FALSE(window.TodaysGameFrame->isVisibleTo(&window));
  EXPECT_FALSE(window.CoachFrame[Side::Visitor]->isVisibleTo(&window));
  EXPECT_FALSE(window.ZoomOption[2]->isEnabled());
  EXPECT_FALSE(window.ZoomList->isEnabled());
  EXPECT_EQ(window.GameFolderLabel->text(), Q("  Game Folder: " + p.folders.ProgramFolder + "  "));
  auto* notables = find<QComboBox>(window, "NotablesPopupList");
  ASSERT_EQ(notables->count(), 12);
  EXPECT_EQ(notables->currentText(), "2 Seconds");
  EXPECT_EQ(find<QComboBox>(window, "MoveUpList_1")->count(), 21);
  EXPECT_EQ(find<QComboBox>(window, "NameLengthList_0")->itemText(0), " 0");
  EXPECT_EQ(find<QComboBox>(window, "OpeningFontList")->itemText(15), "16");

  // The full-court column of roster boxes starts level with the half-court one, under "Full Court".
  QCheckBox* half1 = find<QCheckBox>(window, "GameGridStatCheck_1");
  QCheckBox* full1 = find<QCheckBox>(window, "GameGridStatCheck_14");
  QCheckBox* full9 = find<QCheckBox>(window, "GameGridStatCheck_22");
  EXPECT_EQ(full1->y(), half1->y());
  EXPECT_EQ(full1->x(), window.FullCourtLabel->x());
  EXPECT_EQ(full9->text(), "Pf");
  EXPECT_GT(find<QCheckBox>(window, "GameGridStatCheck_2")->y(), half1->y());

  // Drawn: the picture of the window holds more than one colour.
  const QImage image = window.grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 2u);
}

// The texts beside the controls of a frame, sorted.
QStringList FrameTexts(const ui::ZQGAMEsetup& window, const char* frame) {
  QStringList texts;
  for (const QLabel* label : window.findChild<QWidget*>(frame)->findChildren<QLabel*>())
    texts << label->text();
  texts.sort();
  return texts;
}

TEST_F(GameSetupWindowTest, ThePlayerDisplaysAndNarratorFramesLabelTheirControls) {
  ui::ZQGAMEsetup window(p);
  window.show();
  EXPECT_EQ(FrameTexts(window, "Frame13"),
            QStringList({" Full Court", " Half Court", "Chalkboard", "Full Court Icons", "Icon Colors",
                         "Play Calling", "Size", "Uniform N/A:"}));
  EXPECT_EQ(FrameTexts(window, "Frame17"),
            QStringList({"Fast", "Slow ", "Speed", "Starting Lineups", "Voice", "Volume"}));
}

TEST_F(GameSetupWindowTest, BeforeTheTipTheUserSetsCoachesAndPreferencesAndOkAppliesThem) {
  setUpGame();
  p.session.game.Controllers = {Controller::Human, Controller::Computer};
  p.settings.QXsetup.ComputerCoachBothOffenses = 1;
  ui::ZQGAMEsetup window(p);
  window.show();
  EXPECT_EQ(window.SSTab1->currentIndex(), 0);
  EXPECT_TRUE(window.TodaysGameFrame->isVisibleTo(&window));
  EXPECT_EQ(window.TeamLabel[Side::Visitor]->text(), Q(teamOf(Side::Visitor).City.rtrimmed()));
  // The coach frames carry no caption of their own: their team labels name the sides.
  EXPECT_EQ(window.CoachFrame[Side::Visitor]->title(), "");
  EXPECT_EQ(window.CoachFrame[Side::Home]->title(), "");
  EXPECT_TRUE(window.HumanOption[Side::Visitor]->isChecked());
  EXPECT_TRUE(window.ComputerOption[Side::Home]->isChecked());
  EXPECT_EQ(window.PeriodList->currentRow(), 0);
  EXPECT_EQ(window.PlayCallLabel->text(),
            Q(std::to_string(10 * p.settings.QXsetup.PlayCallPercent(1, 1)) + "%"));

  // Checking "Both Defenses" with the mouse clears "Both Offenses"; the keyboard's toggle would not.
  auto* offenses = find<QCheckBox>(window, "BothOffensesCheck");
  auto* defenses = find<QCheckBox>(window, "BothDefensesCheck");
  ASSERT_TRUE(offenses->isChecked());
  MouseClick(defenses);
  EXPECT_TRUE(defenses->isChecked());
  EXPECT_FALSE(offenses->isChecked());
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(offenses, &space);
  QApplication::sendEvent(offenses, &spaceUp);
  EXPECT_TRUE(offenses->isChecked());
  EXPECT_TRUE(defenses->isChecked());
  MouseClick(offenses);  // cleared with the mouse: "Both Defenses" is cleared too
  EXPECT_FALSE(offenses->isChecked());
  EXPECT_FALSE(defenses->isChecked());
  MouseClick(defenses);

  // The user coaches the home side, zooms to a point, picks a font and a pace of play-by-play.
  window.ComputerOption[Side::Visitor]->click();
  window.HumanOption[Side::Home]->click();
  window.ZoomOption[2]->click();
  EXPECT_TRUE(window.ZoomList->isEnabled());
  window.ZoomList->setCurrentIndex(16);
  EXPECT_EQ(p.session.game.ComputerPlaysUntil, StopPoint::Period4ThirtySeconds);
  find<QComboBox>(window, "PbpFontSize")->setCurrentIndex(4);
  find<QScrollBar>(window, "PBPscroll")->setValue(40);
  EXPECT_EQ(window.PlaySpeedLabel->text(), "40");
  window.Command2->click();  // "Use Default"
  window.PeriodList->setCurrentRow(3);
  window.TimeList->setCurrentRow(1);
  EXPECT_EQ(window.PlayCallLabel->text(), "50%");
  p.session.game.DefensePressure[Side::Home] = 2;

  window.Command1->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Computer);
  EXPECT_EQ(p.session.game.Controllers[Side::Home], Controller::Human);
  EXPECT_EQ(p.session.game.FastMode, 0);
  EXPECT_EQ(p.session.game.DefensePressure[Side::Home], 0);  // zoomed: both defenses start afresh
  EXPECT_EQ(onDisk(13081), 4);
  EXPECT_EQ(onDisk(71), 40);
  EXPECT_EQ(onDisk(13082), 0);
  EXPECT_EQ(onDisk(13083), 1);
  EXPECT_EQ(onDisk(12993 + 3 + 5), 5);  // 4th period, less than 6 minutes
}

// The neutral-court box keeps its state for the next game, until the user clears it.
TEST_F(GameSetupWindowTest, NeutralCourtBoxStaysCheckedForTheNextGame) {
  teamOf(Side::Visitor).PowerValue = 50;
  teamOf(Side::Home).PowerValue = 50;
  const QString homeBy3 = Q(teamOf(Side::Home).City.trimmed() + " by 3");
  setUpGame();
  ui::ZQGAMEsetup window(p);
  window.show();
  EXPECT_EQ(window.PointSpreadLabel->text(), homeBy3);
  window.NeutralCheck->click();
  EXPECT_EQ(window.PointSpreadLabel->text(), "No Line");
  window.Command1->click();
  EXPECT_TRUE(p.session.possession.NeutralCourt);

  setUpGame();
  window.show();
  EXPECT_TRUE(window.NeutralCheck->isChecked());
  EXPECT_EQ(window.PointSpreadLabel->text(), "No Line");
  window.NeutralCheck->click();
  EXPECT_EQ(window.PointSpreadLabel->text(), homeBy3);
  window.Command1->click();
  EXPECT_FALSE(p.session.possession.NeutralCourt);
}

TEST_F(GameSetupWindowTest, TodaysGameShowsTheArenaAndTheLogosThatExist) {
  testsupport::TempFolder pictures;
  p.folders.ArenasFolder = pictures.path() + "/";
  p.folders.LogoFolder = pictures.path() + "/";
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(Q(pictures.file("garden.bmp")), "BMP"));
  ASSERT_TRUE(picture.save(Q(pictures.file("home.bmp")), "BMP"));
  teamOf(Side::Home).ArenaPicture.set("garden.bmp");
  teamOf(Side::Home).ArenaName.set(" Boston Garden ");
  teamOf(Side::Home).LogoFile.set("home.bmp");
  teamOf(Side::Visitor).LogoFile.set("none.bmp");
  setUpGame();
  ui::ZQGAMEsetup window(p);
  window.show();
  EXPECT_EQ(window.ArenaLabel->text(), "Boston Garden");
  EXPECT_TRUE(window.ArenaImage->isVisibleTo(&window));
  EXPECT_FALSE(window.ArenaImage->pixmap().isNull());
  EXPECT_FALSE(window.TeamImage[Side::Visitor]->isVisibleTo(&window));
  EXPECT_TRUE(window.TeamImage[Side::Home]->isVisibleTo(&window));
  // The logo is centred on its coach frame, 30 twips (2 pixels) lower.
  const QWidget* frame = window.CoachFrame[Side::Home];
  const QLabel* logo = window.TeamImage[Side::Home];
  const int frameTop = frame->mapTo(&window, QPoint(0, 0)).y();
  EXPECT_EQ(logo->mapTo(&window, QPoint(0, 0)).y(), frameTop + frame->height() / 2 - logo->height() / 2 + 2);
}

TEST_F(GameSetupWindowTest, TheMenuCommandShowsThePreferencesOutsideAGame) {
  p.session.flags.GameInProgress = true;  // left over: the command shows the window outside a game
  QWidget mainWindow;
  ui::MainMenuBar bar(p, &mainWindow);
  std::vector<QDialog*> shown;
  bar.setModalRunner([&](QDialog& w, const std::function<void()>&) {
    shown.push_back(&w);
    auto* window = qobject_cast<ui::ZQGAMEsetup*>(&w);
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_FALSE(p.session.flags.GameInProgress);
    EXPECT_FALSE(window->TodaysGameFrame->isVisibleTo(window));
    window->Command1->click();
  });
  EXPECT_TRUE(bar.runCommand("GAMEPREFERENCES"));
  EXPECT_TRUE(bar.runCommand("GAMEPREFERENCES"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]);  // made once and kept
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)));
}

// A game starter shows the owner's window modally and goes on when Ok hides it.
TEST_F(GameSetupWindowTest, ShowForGameReturnsWhenOkHidesTheWindow) {
  setUpGame();
  p.session.game.Controllers = {Controller::Human, Controller::Human};
  QWidget owner;
  int oks = 0;
  for (int showing = 0; showing < 2; ++showing) {
    QTimer::singleShot(0, [&] {
      auto* window = owner.findChild<ui::ZQGAMEsetup*>("ZQGAMEsetup");
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(window->isVisible());
      window->ComputerOption[Side::Home]->click();
      window->Command1->click();
      ++oks;
    });
    ui::ZQGAMEsetup::ShowForGame(p, &owner);
  }
  EXPECT_EQ(oks, 2);
  EXPECT_EQ(owner.findChildren<ui::ZQGAMEsetup*>().size(), 1);
  EXPECT_EQ(p.session.game.Controllers[Side::Home], Controller::Computer);
}

}  // namespace
