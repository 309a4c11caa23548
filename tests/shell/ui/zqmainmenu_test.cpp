#include "shell/ui/zqmainmenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplashScreen>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "dashboard/ui/news_view.h"
#include "engine/flow/game_tools.h"
#include "exchange/folders/folder_maintenance.h"
#include "folders/active_season.h"
#include "gamescreen/play/play_methods.h"
#include "program/head_to_head_link.h"
#include "program/program.h"
#include "shell/main_window_layout.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/records/rules_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/temp_folder.h"

// Delivers a key press the way the platform does, so that shortcuts and access keys see it (QtGui).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

class ZqMainMenuTest : public ::testing::Test {
 protected:
  ZqMainMenuTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
    window->SetEndProgram([this] { ++ends; });
    // The menu's windows are looked at, not run modally.
    window->Menu->setModalRunner(
        [this](QDialog& w, const std::function<void()>&) { modalWindows.push_back(w.objectName()); });
  }

  template <class W>
  W* Find(const QString& name) const {
    return window->findChild<W*>(name);
  }
  QPushButton* Command(int i) const { return Find<QPushButton>(QString("MainCommand_%1").arg(i)); }
  bool Inverted(int i) const { return Command(i)->styleSheet().contains("background-color: #000000"); }
  std::string SettingsBytes() const {
    std::ifstream in(base::JoinPath(p->folders.ProgramFolder, "ZqSetup2020.dat"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    qt_sendShortcutOverrideEvent(window.get(), 0, key, mods);
  }
  // Another window takes the focus and the user returns to the main window.
  void ReturnFromAnotherWindow() {
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    window->activateWindow();
    QApplication::processEvents();
  }
  // Whether the splash panel closes once the window's events run on (its closing timer fires).
  bool SplashCloses() const {
    QDeadlineTimer deadline(5000);
    while (!window->SplashPicture->isHidden() && !deadline.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return window->SplashPicture->isHidden();
  }
  void AddPhotos(int count) const {
    QImage image(6, 9, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int i = 0; i < count; ++i)
      image.save(
          QString::fromStdString(base::JoinPath(p->folders.PhotoFolder, "p" + std::to_string(i) + ".jpg")),
          "JPG");
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
  std::unique_ptr<ui::ZQMAINMENU> window;
  int ends = 0;
  std::vector<QString> modalWindows;
};

TEST_F(ZqMainMenuTest, StartsTheProgramAsItIsCreated) {
  EXPECT_EQ(window->windowTitle(), "Ruduvadodu");
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p->folders.ProgramFolder, "ZqSetup2020.dat")));
  EXPECT_TRUE(p->dashboard.NewsRefresh);
  EXPECT_EQ(p->shell.MainCommandColor, 255 + 256 * 128);
  EXPECT_NE(window->menuBar(), nullptr);
  EXPECT_EQ(window->menuBar(), window->Menu);
  // A game being started asks its preferences and is played on the game screen over this window.
  EXPECT_TRUE(p->gameStart.ShowGamePreferences);
  EXPECT_TRUE(p->gameStart.ShowGameScreen);
  // The control arrays, each created once.
  // The dashboard's label arrays and leaders' logos are one painted view.
  ASSERT_NE(Find<ui::NewsView>("NewsView"), nullptr);
  EXPECT_EQ(window->findChildren<QLabel*>(QRegularExpression("^StandingsLabel_\\d+$")).size(), 100);
  EXPECT_EQ(window->findChildren<QLabel*>(QRegularExpression("^SplashPlayerImage_\\d+$")).size(), 16);
  EXPECT_TRUE(Find<QLabel>("ScoringLeaderImage")->isHidden());
  EXPECT_TRUE(Find<QLabel>("CurrentLabel")->isHidden());
}

TEST_F(ZqMainMenuTest, CommandRowCaptionsPlacesAndDisabledCommands) {
  const char* captions[] = {"Play",         "Exhibition", "Rosters",  "Standings",    "Compare",
                            "Team Reports", "Leaders",    "Database", "Encyclopedia", "Rules",
                            "Tools",        "Setup",      "Season",   "Exit"};
  QWidget* area = window->centralWidget();
  // One row above the dashboard, left to right with a pixel between neighbours.
  for (int i = 0; i < 14; ++i) {
    QPushButton* b = Command(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->text(), captions[i]);
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->parentWidget(), area) << captions[i];
    EXPECT_EQ(b->geometry().top(), Command(0)->geometry().top()) << captions[i];
    EXPECT_NEAR(b->height(), 33, 1) << captions[i];  // 495 twips, edges rounded to pixels
    EXPECT_LT(b->geometry().bottom(), window->NewsPicture->y()) << captions[i];
    const int before = i == 0 ? 0 : Command(i - 1)->geometry().right() + 1;
    EXPECT_EQ(b->x() - before, 1) << captions[i];
  }
  // Every command of the row has its window: the league organisation window, the standings and the
  // league reports window, the database and the encyclopedia among them.
  EXPECT_TRUE(Command(2)->isEnabled());
  EXPECT_TRUE(Command(8)->isEnabled());  // the encyclopedia
  EXPECT_TRUE(Command(3)->isEnabled());
  EXPECT_TRUE(Command(4)->isEnabled());
  EXPECT_TRUE(Command(7)->isEnabled()) << "Database";
  // These follow the menu entries they run or share.
  EXPECT_EQ(Command(0)->isEnabled(), window->Menu->entry("SCHEDULEDGAME")->isEnabled());
  EXPECT_TRUE(Command(1)->isEnabled());
  EXPECT_EQ(Command(1)->isEnabled(), window->Menu->entry("EXHIBITIONGAME")->isEnabled());
  EXPECT_TRUE(Command(5)->isEnabled());
  EXPECT_EQ(Command(5)->isEnabled(), window->Menu->entry("TEAMREPORTS")->isEnabled());
  EXPECT_TRUE(Command(6)->isEnabled());
  EXPECT_EQ(Command(6)->isEnabled(), window->Menu->entry("LEAGUELEADERS")->isEnabled());
  EXPECT_EQ(Command(9)->isEnabled(), window->Menu->entry("RULES")->isEnabled());
  EXPECT_EQ(Command(10)->isEnabled(), window->Menu->entry("LEAGUETOOLSMENU")->isEnabled());
  EXPECT_EQ(Command(11)->isEnabled(), window->Menu->entry("GAMEPREFERENCES")->isEnabled());
  EXPECT_EQ(Command(12)->isEnabled(), window->Menu->entry("SETUP")->isEnabled());
  EXPECT_TRUE(Command(13)->isEnabled());

  // The row follows the window's width.
  window->resize(1400, window->height());
  QApplication::processEvents();
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(Command(13)->geometry().right() + 1, area->width() - 1);
}

TEST_F(ZqMainMenuTest, ExitEscapeAndClosingEndTheProgramWritingNothing) {
  window->Form_Activate();  // the first run's season installation stores its marker once
  const std::string before = SettingsBytes();
  Command(13)->click();
  EXPECT_EQ(ends, 1);

  Press(Qt::Key_Escape);
  EXPECT_EQ(ends, 2);

  p->teamSlots.CurrentTeam = 12;
  window->close();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(p->teamSlots.CurrentTeam, 0);

  emit window->Menu->exitRequested();  // the Exit menu, after closing what it has to close
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(SettingsBytes(), before);
}

// While a game is being played, Escape ends the program at once too.
TEST_F(ZqMainMenuTest, EscapeDuringAGameEndsTheProgramWithoutAQuestion) {
  window->Form_Activate();
  const std::string league = base::JoinPath(home.path(), "Fixture League");
  std::filesystem::create_directories(league);
  fixture_league::OpenFixtureLeague(*p, p->folders.ProgramFolder, league);
  p->session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(*p);
  p->session.game.Controllers = {Controller::Human, Controller::Human};
  ZQGAMETOOLS::StartGame(*p);
  // Continue until the opening tip is played.
  for (int press = 0; press < 6 && !p->session.flow.GameUnderway; ++press) ZQGAMESCREEN::ContinueChosen(*p);
  ASSERT_TRUE(p->session.flow.GameUnderway);
  prompts->shown.clear();

  Press(Qt::Key_Escape);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(ZqMainMenuTest, OffScreenButtonsKeepTheirCaptionsAndKeys) {
  struct Button {
    const char* name;
    const char* caption;
    int key;
  };
  for (const Button& b : {Button{"MakersToolsCommand", "&Makers Tools Alt-D", Qt::Key_D},
                          Button{"Command1", "&L Test", Qt::Key_L},
                          Button{"ImportPlayerBioCommand", "&Import Player Bio", Qt::Key_I}}) {
    QPushButton* button = Find<QPushButton>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->pos(), QPoint(-667, -667));
    EXPECT_FALSE(button->isHidden());
    // No maker folder here (and the maker's windows are not built): the buttons do not work...
    EXPECT_FALSE(button->isEnabled()) << b.name;
    // ...but their keys reach them where they do.
    button->setEnabled(true);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    Press(b.key, Qt::AltModifier);
    // An access key clicks its button as an animated click, which ends shortly after.
    QDeadlineTimer deadline(5000);
    while (clicks == 0 && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(clicks, 1) << b.name;
  }
  EXPECT_EQ(Find<QPushButton>("EndCommand")->pos(), QPoint(-667, -667));
  EXPECT_EQ(Find<QPushButton>("EndCommand")->text(), "End");
  // The speech test lies off screen too; its Test button speaks the box's text (here, with no sound
  // output, it is synthesized and not heard).
  auto* speech = Find<QGroupBox>("SpeechFrame");
  ASSERT_NE(speech, nullptr);
  EXPECT_EQ(speech->title(), "Speech Test Frame");
  EXPECT_EQ(speech->pos(), QPoint(-667, -667));
  EXPECT_EQ(Find<QPushButton>("SpeechTestCommand")->text(), "Test");
  Find<QLineEdit>("SpeechText")->setText("  Rivertown 54 , Lakeside 50  ");
  Find<QPushButton>("SpeechTestCommand")->click();
}

// Tab never lands on the maker's two off-screen buttons (a click or their keys still reach them), and the
// tools button is green.
TEST_F(ZqMainMenuTest, TheMakersButtonsAreOutOfTheTabOrder) {
  window->show();
  auto* tools = Find<QPushButton>("MakersToolsCommand");
  auto* report = Find<QPushButton>("Command1");
  ASSERT_NE(tools, nullptr);
  ASSERT_NE(report, nullptr);
  for (QPushButton* b : {tools, report}) b->setEnabled(true);
  // The widgets a Tab moves to, in the window's focus chain.
  std::vector<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window.get()))
      stops.push_back(w);
  }
  EXPECT_FALSE(stops.empty());
  for (QPushButton* b : {tools, report}) {
    EXPECT_EQ(std::count(stops.begin(), stops.end(), b), 0) << b->objectName().toStdString();
    EXPECT_TRUE(b->focusPolicy() & Qt::ClickFocus) << b->objectName().toStdString();
  }
  EXPECT_EQ(tools->palette().color(QPalette::Button), QColor(0, 255, 0));
}

TEST_F(ZqMainMenuTest, HoverInvertsOneButtonAndTheBackgroundRestoresAllButPlay) {
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(Command(0), &enter);
  EXPECT_TRUE(Inverted(0));
  QApplication::sendEvent(Command(4), &enter);
  EXPECT_FALSE(Inverted(0));
  EXPECT_TRUE(Inverted(4));

  QApplication::sendEvent(Command(0), &enter);
  QMouseEvent move(QEvent::MouseMove, QPointF(500, 300), QPointF(500, 300), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(window->centralWidget(), &move);
  EXPECT_TRUE(Inverted(0));  // "Play" keeps its colours
  for (int i = 1; i < 14; ++i) EXPECT_FALSE(Inverted(i));
  Command(13)->click();
  QApplication::sendEvent(Command(13), &enter);
  Command(13)->click();
  EXPECT_FALSE(Inverted(13));  // a click restores the normal colours
}

// The buttons are labels: orange to their edges, with no frame drawn around them.
TEST_F(ZqMainMenuTest, TheRowsButtonsAreOrangeToTheirEdges) {
  window->show();
  QApplication::processEvents();
  const QColor orange(255, 128, 0);
  for (int i = 0; i < 14; ++i) {
    const QImage image = Command(i)->grab().toImage();
    ASSERT_FALSE(image.isNull()) << i;
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
      EXPECT_EQ(image.pixelColor(corner).name(), orange.name()) << i;
    }
  }
}

TEST_F(ZqMainMenuTest, ActivationShowsTheStatusTextsAndPaintsTheDashboard) {
  p->gameStart.ResumedGame = true;
  p->exchange.NetHostSide = true;
  window->Form_Activate();
  QLabel* current = Find<QLabel>("CurrentLabel");
  EXPECT_EQ(current->text().toStdString(), " " + p->folders.LeagueFolder + " ");
  EXPECT_FALSE(current->isHidden());
  EXPECT_EQ(current->font().pointSizeF(), 10);  // designed in 12 points
  EXPECT_EQ(Find<QLabel>("WinsockLabel")->text(), "Hosting Internet Game Session");
  EXPECT_FALSE(Find<QLabel>("WinsockLabel")->isHidden());
  EXPECT_FALSE(p->gameStart.ResumedGame);
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_TRUE(Find<QLabel>("LoadingLeagueLabel")->isHidden());
  // The splash panel closes shortly after, by a timer: nothing sleeps.
  EXPECT_TRUE(SplashCloses());
  EXPECT_EQ(prompts->sleptMs, 0);
  // Without a session the label is hidden.
  p->exchange.NetHostSide = false;
  window->Form_Activate();
  EXPECT_TRUE(Find<QLabel>("WinsockLabel")->isHidden());
}

// Eats the window's activation changes: on an X server without a window manager nothing activates
// the window.
class NoActivation : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ActivationChange; }
};

TEST_F(ZqMainMenuTest, StartUpEndsWhenTheWindowShowsThoughNothingActivatesIt) {
  int installs = 0;
  window->FirstRunServices.ShowInstallForm = [&] { ++installs; };
  NoActivation noActivation;
  window->installEventFilter(&noActivation);
  window->show();
  QApplication::processEvents();

  EXPECT_TRUE(SplashCloses());
  EXPECT_TRUE(Find<QLabel>("LoadingLeagueLabel")->isHidden());
  EXPECT_FALSE(Find<QLabel>("CurrentLabel")->isHidden());
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_EQ(installs, 1);
  EXPECT_EQ(static_cast<unsigned char>(SettingsBytes().at(13100)), 53);
  window->removeEventFilter(&noActivation);
}

// A first start on a fresh home offers the shipped sample league in the installation window, once.
TEST_F(ZqMainMenuTest, AFirstStartOffersTheShippedSeasonPackage) {
  ASSERT_TRUE(base::PathExists(base::JoinPath(p->folders.ProgramFolder, "ZQSampleLeague.zip")));
  window->Form_Activate();
  EXPECT_EQ(modalWindows, std::vector<QString>{"ZQINSTALLFORM"});
  EXPECT_TRUE(prompts->Messages().empty());
  window->Form_Activate();
  EXPECT_EQ(modalWindows.size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(SettingsBytes().at(13100)), 53);
}

// Without any package the first start still asks the court and sound question and shows the
// installation window, once each; a package that is not there unpacks nothing, without a word.
TEST_F(ZqMainMenuTest, AFirstStartWithoutPackagesStillAsksAndShowsTheInstallationWindow) {
  for (const char* package : {"ZQSampleLeague.zip", ZQMAINMENU::kLogoPackage, ZQMAINMENU::kCourtPackage})
    std::filesystem::remove(base::JoinPath(p->folders.ProgramFolder, package));
  const std::string question = "Would you like to install court graphics and sound effects at this time?";
  prompts->yesNo = {true};
  window->Form_Activate();
  window->Form_Activate();
  ASSERT_EQ(prompts->shown.size(), 2u);
  EXPECT_EQ(prompts->shown[0].kind, "yesno");
  EXPECT_EQ(prompts->shown[0].text, question);
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Installation complete!"});
  EXPECT_EQ(modalWindows, std::vector<QString>{"ZQINSTALLFORM"});
  EXPECT_EQ(static_cast<unsigned char>(SettingsBytes().at(13093)), 199);
  EXPECT_EQ(static_cast<unsigned char>(SettingsBytes().at(13100)), 53);
}

// A logo package that cannot be unpacked is told before the question: "Installation complete!" alone
// would report the failure as success.
TEST_F(ZqMainMenuTest, AFirstStartTellsALogoPackageThatCannotBeUnpacked) {
  std::ofstream(base::JoinPath(p->folders.ProgramFolder, ZQMAINMENU::kLogoPackage)) << "not a package";
  window->Form_Activate();
  ASSERT_GE(prompts->shown.size(), 2u);
  EXPECT_EQ(prompts->shown[0].kind, "message");
  EXPECT_NE(prompts->shown[0].text.find(ZQMAINMENU::kLogoPackage), std::string::npos)
      << prompts->shown[0].text;
  EXPECT_EQ(prompts->shown[1].kind, "yesno");
}

TEST_F(ZqMainMenuTest, ThePlatformsFirstActivationRepeatsNothingOfTheStartUps) {
  int installs = 0;
  // Set after the activation has cleared it: a second run of the steps would clear it again.
  window->FirstRunServices.ShowInstallForm = [&] {
    ++installs;
    p->gameStart.ResumedGame = true;
  };
  window->show();
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_EQ(installs, 1);
  EXPECT_TRUE(SplashCloses());
  EXPECT_TRUE(p->gameStart.ResumedGame);

  // Every later return to the window runs the activation steps.
  ReturnFromAnotherWindow();
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_FALSE(p->gameStart.ResumedGame);
  EXPECT_EQ(installs, 1);
}

// Another window that takes the focus after the start-up's activation and before the platform first
// activates the main window: returning from it is an activation like any other.
TEST_F(ZqMainMenuTest, AWindowFocusedBeforeThePlatformsFirstActivationMakesItRun) {
  window->FirstRunServices.ShowInstallForm = [&] { p->gameStart.ResumedGame = true; };
  NoActivation noActivation;
  window->installEventFilter(&noActivation);
  window->show();
  QApplication::processEvents();
  ASSERT_TRUE(p->gameStart.ResumedGame);
  window->removeEventFilter(&noActivation);

  ReturnFromAnotherWindow();
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_FALSE(p->gameStart.ResumedGame);
}

TEST_F(ZqMainMenuTest, SplashShowsSixteenPhotosOnlyWithMoreThanTwentyFiles) {
  AddPhotos(20);
  window->LoadSplashScreen();
  EXPECT_FALSE(window->SplashPicture->isHidden());
  for (QLabel* slot : window->SplashPlayerImage) EXPECT_TRUE(slot->isHidden());

  AddPhotos(21);
  window->LoadSplashScreen();
  EXPECT_EQ(window->SplashPhotoList.size(), 21u);
  for (QLabel* slot : window->SplashPlayerImage) {
    EXPECT_FALSE(slot->isHidden());
    EXPECT_FALSE(slot->pixmap().isNull());
  }
  for (QFrame* shape : window->PlayerPhotoShape) EXPECT_TRUE(shape->isHidden());
  // Slot 8 lies straight below slot 0.
  EXPECT_EQ(window->SplashPlayerImage[8]->x(), window->SplashPlayerImage[0]->x());
  EXPECT_GT(window->SplashPlayerImage[8]->y(), window->SplashPlayerImage[0]->y());

  // A file gone since it was listed leaves its slot hidden; a tiny one leaves it shown and empty.
  window->SplashPlayerImage[3]->hide();
  window->LoadOneSplashPicture(3, "gone.jpg");
  EXPECT_TRUE(window->SplashPlayerImage[3]->isHidden());
  std::ofstream(base::JoinPath(p->folders.PhotoFolder, "tiny.jpg")) << "0123456789";
  window->SplashPlayerImage[3]->clear();
  window->LoadOneSplashPicture(3, "tiny.jpg");
  EXPECT_FALSE(window->SplashPlayerImage[3]->isHidden());
  EXPECT_TRUE(window->SplashPlayerImage[3]->pixmap().isNull());

  // A click on the panel hides it.
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window->SplashPicture, &click);
  EXPECT_TRUE(window->SplashPicture->isHidden());
}

// The splash draws on the data root's photos, also while the open league keeps its own photos in a
// sub-folder (its rules' private photo folder).
TEST_F(ZqMainMenuTest, SplashTakesTheDataRootsPhotosWhateverTheLeaguesPhotoFolder) {
  const std::string root = p->folders.PhotoFolder;
  AddPhotos(21);
  p->folders.PhotoFolder = base::JoinPath(root, "Alpha") + "/";
  ASSERT_TRUE(base::EnsureFolder(p->folders.PhotoFolder));
  window->LoadSplashScreen();
  EXPECT_EQ(window->SplashPhotoList.size(), 21u);
  for (QLabel* slot : window->SplashPlayerImage) {
    EXPECT_FALSE(slot->isHidden());
    EXPECT_FALSE(slot->pixmap().isNull());
  }
}

TEST_F(ZqMainMenuTest, SeasonShowsTheActiveSeasonWindowThenRepaints) {
  if (!Command(12)->isEnabled()) GTEST_SKIP() << "the active season window is not built";
  std::vector<QString> shown;
  window->Menu->setModalRunner(
      [&](QDialog& dialog, const std::function<void()>&) { shown.push_back(dialog.objectName()); });
  p->dashboard.NewsRefresh = false;
  Command(12)->click();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(p->dashboard.NewsRefresh);  // not asked for: painted, not recomputed
  EXPECT_TRUE(Find<QLabel>("LoadingLeagueLabel")->isHidden());
}

// The dashboard's "Playoff Brackets" runs the bracket command that the league registers, through the
// menu's modal runner.
// The hourglass shows from the bracket's loading to its saving.
TEST_F(ZqMainMenuTest, ThePlayoffBracketsButtonOpensTheBracket) {
  ASSERT_TRUE(window->PlayoffBracketsCommand->isEnabled());
  window->Menu->setModalRunner([this](QDialog& w, const std::function<void()>&) {
    modalWindows.push_back(w.objectName());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
  });
  window->PlayoffBracketsCommand->click();
  EXPECT_EQ(modalWindows, std::vector<QString>{"ZqPlayoffs2011"});
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

// "Setup" shows the game preferences and has the dashboard recomputed, but not while a game is in
// progress: then the click only restores the button's colours.
TEST_F(ZqMainMenuTest, SetupShowsTheGamePreferencesOutsideAGame) {
  p->session.flags.GameInProgress = true;
  p->dashboard.NewsRefresh = false;
  Command(11)->click();
  EXPECT_TRUE(modalWindows.empty());
  EXPECT_TRUE(p->session.flags.GameInProgress);
  EXPECT_FALSE(p->dashboard.NewsRefresh);

  p->session.flags.GameInProgress = false;
  Command(11)->click();
  EXPECT_EQ(modalWindows, std::vector<QString>{"ZQGAMEsetup"});
  EXPECT_FALSE(p->session.flags.GameInProgress);
  EXPECT_TRUE(p->dashboard.NewsRefresh);
}

// "Rosters" on the row lets the dashboard paint again, asks for fresh news and ends a game in
// preparation before it shows the league organisation window.
TEST_F(ZqMainMenuTest, RostersOnTheRowUnblocksTheDashboardBeforeTheWindow) {
  bool checked = false;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    EXPECT_EQ(dialog.objectName(), "ZQTEAMORG");
    EXPECT_EQ(p->dashboard.DashboardPaintBlocked, 0);
    EXPECT_TRUE(p->dashboard.NewsRefresh);
    EXPECT_FALSE(p->session.flags.GameInProgress);
    checked = true;
  });
  p->dashboard.DashboardPaintBlocked = 1;
  p->dashboard.NewsRefresh = false;
  p->session.flags.GameInProgress = true;
  Command(2)->click();
  EXPECT_TRUE(checked);
}

TEST_F(ZqMainMenuTest, CreatingFictionalPlayersRefreshesTheNews) {
  std::vector<QString> shown;
  window->Menu->setModalRunner(
      [&](QDialog& dialog, const std::function<void()>&) { shown.push_back(dialog.objectName()); });
  Find<QLabel>("LoadingLeagueLabel")->show();
  p->dashboard.NewsRefresh = false;
  EXPECT_TRUE(window->Menu->runCommand("CreateFictionalPlayersMenu"));
  EXPECT_EQ(shown, std::vector<QString>{"ZqCreateFictionalPlayer"});
  EXPECT_FALSE(p->dashboard.NewsRefresh);  // not asked for: painted, not recomputed
  EXPECT_TRUE(Find<QLabel>("LoadingLeagueLabel")->isHidden());
}

// A league folder of the seasons folder: a team file with one team and rules naming the league.
std::string MakeSeasonLeague(const Program& p, const std::string& name, const std::string& leagueName) {
  const std::string folder = base::JoinPath(p.folders.SeasonsFolder, name);
  std::filesystem::create_directories(folder);
  TeamRecord team{};
  team.SeasonYear = 2019;
  team.TeamType.set("P");
  base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).writeRecord(1, team);
  RulesRecord rules{};
  rules.LeagueName.set(leagueName);
  base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
  return folder;
}

void Click(QWidget* widget) {
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// "Rosters" of the Organize menu reads the league's teams again before the organisation window shows;
// the command row's "Rosters" shows the teams as they are held.
TEST_F(ZqMainMenuTest, TheOrganizeMenusRostersReloadsTheTeamsAndTheRowsDoesNot) {
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, MakeSeasonLeague(*p, "Alpha", "Alpha League")));
  std::vector<int> shownYears;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    if (dialog.objectName() == "ZQTEAMORG") shownYears.push_back(p->league.Teams[1].SeasonYear);
  });
  p->league.Teams[1].SeasonYear = 1999;  // what the file does not hold
  window->Menu->runCommand(ZQMAINMENU::command::Teams);
  p->league.Teams[1].SeasonYear = 1999;
  Command(2)->click();
  EXPECT_EQ(shownYears, (std::vector<int>{2019, 1999}));
}

// The season chooser lists the league folders of the seasons folder, shows the open league's folder
// name without choosing it, lies right-aligned with the view area level with the league label, and a
// pick opens that league at once.
TEST_F(ZqMainMenuTest, TheSeasonChooserListsTheLeaguesAndAPickOpensOne) {
  MakeSeasonLeague(*p, "Beta", "Beta League");
  const std::string alpha = MakeSeasonLeague(*p, "Alpha", "Alpha League");
  std::ofstream(base::JoinPath(p->folders.SeasonsFolder, "notes.txt")) << "not a league";
  p->dashboard.NewsRefresh = true;
  window->SetNews();
  window->PaintNews();
  QComboBox* list = window->OpeningSeasonList;
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  const int alphaEntry = list->findText("Alpha");
  ASSERT_GE(alphaEntry, 0);
  EXPECT_GE(list->findText("Beta"), 0);
  EXPECT_EQ(list->currentText(), "");  // the seasons folder itself is open
  EXPECT_EQ(window->Label1->text(), "Seasons");
  EXPECT_FALSE(window->OpeningPicture->isHidden());
  EXPECT_EQ(window->OpeningPicture->geometry().right(), window->LeaderPicture->geometry().right());
  EXPECT_EQ(window->OpeningPicture->y(), window->CurrentLabel->y());

  // A pick puts its name behind the open league folder's first characters: from a league of the
  // seasons folder, that folder's path.
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, base::JoinPath(p->folders.SeasonsFolder, "Beta")));
  list->setCurrentIndex(alphaEntry);
  emit list->activated(alphaEntry);
  EXPECT_EQ(p->folders.LeagueFolder, alpha);
  EXPECT_EQ(window->CurrentLabel->text().toStdString(), " " + alpha + " ");
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(list->currentIndex(), -1);  // rebuilt: the open league's name, no entry chosen
  EXPECT_EQ(list->currentText(), "Alpha");
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  SetupRecord stored{};
  base::RecordFile(base::JoinPath(p->folders.ProgramFolder, kSetupFileName), kSetupRecordLength)
      .readRecord(1, stored);
  EXPECT_EQ(stored.LastLeagueFolder.rtrimmed(), alpha);
}

// The league label opens the active season window and the edition label the about window; the label
// "Seasons" ends the program, closing an internet game's connection first.
TEST_F(ZqMainMenuTest, TheLabelsOpenTheirWindowsAndSeasonsEndsTheProgram) {
  EXPECT_EQ(window->YearLabel->text(), "2020 Edition");
  Click(window->CurrentLabel);
  Click(window->YearLabel);
  EXPECT_EQ(modalWindows, (std::vector<QString>{"ZQSETUPFORM", "ZqAbout"}));

  struct Link : HeadToHeadLink {
    void Send(std::string_view) override {}
    void Close() override { ++closes; }
    int closes = 0;
  } link;
  p->headToHead = &link;
  p->exchange.NetClientSide = true;
  int closesAtEnd = -1;
  window->SetEndProgram([&] { closesAtEnd = link.closes; });
  Click(window->Label1);
  EXPECT_EQ(closesAtEnd, 1);
  p->headToHead = nullptr;
}

// What the user sees of the command row, with the splash panel up as before the first paint: each
// caption is drawn inside its button (the pixels there differ from the same window with the captions
// emptied), and nothing covers them.
TEST_F(ZqMainMenuTest, CommandRowCaptionsAreDrawn) {
  AddPhotos(24);
  window->LoadSplashScreen();
  window->show();
  QApplication::processEvents();
  window->SplashPicture->show();
  const QImage shown = window->grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 1.0);

  std::vector<QString> captions;
  for (int i = 0; i < 14; ++i) {
    captions.push_back(Command(i)->text());
    Command(i)->setText("");
  }
  QApplication::processEvents();
  const QImage blank = window->grab().toImage();

  for (int i = 0; i < 14; ++i) {
    QPushButton* b = Command(i);
    EXPECT_FALSE(captions[static_cast<std::size_t>(i)].isEmpty()) << i;
    const QRect r = QRect(b->mapTo(window.get(), QPoint(0, 0)), b->size()) & shown.rect();
    ASSERT_FALSE(r.isEmpty()) << i;
    int drawn = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) drawn += shown.pixel(x, y) != blank.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GE(drawn, 20) << captions[static_cast<std::size_t>(i)].toStdString();
  }
}

}  // namespace
