// The main window: the program's start-up object. Its creation and loading run the start-up, every
// activation refreshes its status texts and the dashboard, and closing it ends the program.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "dashboard/click_actions.h"
#include "shell/startup.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSplashScreen;
class QWindow;
struct Program;

namespace platform {
class FlexGrid;
}
namespace ZQMAINMENU {
struct NewsFrame;
}

namespace ui {

class MainMenuBar;
class NewsView;

class ZQMAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window on a Program that needs no start-up (one already started, or a test's).
  explicit ZQMAINMENU(Program& p, QWidget* parent = nullptr);
  // Builds the window and runs the program's start-up with it: the folders when the window object is
  // created, then the settings, the window's controls, the league and the splash as it loads.
  ZQMAINMENU(Program& p, const ::ZQMAINMENU::StartupOptions& startup, QWidget* parent = nullptr);
  ~ZQMAINMENU() override;

  // Every time the window becomes the active window: the status texts, the logo, the dashboard and the
  // first-run steps. The first time runs as the window is first shown, whether or not the platform ever
  // activates it (see FirstActivation). Public so that it can be run where the platform does not
  // activate windows.
  void Form_Activate();

  // The dashboard: SetNews recomputes its aggregates (while NewsRefresh is set and no game is in
  // progress), PaintNews paints it and hides the loading label and, shortly after, the splash panel.
  void SetNews();
  void PaintNews();

  // The windows the dashboard's labels open: the roster window, the player card and a game's box score
  // (none until those windows are installed).
  ::ZQMAINMENU::DashboardWindows DashboardWindows;
  // The dashboard's label clicks and control handlers.
  void Llab_Click(int index);
  void Slab_Click(int index);
  void LeaderPicture_Click();
  void SeasonModeLabel_Click();
  void LeaderPictureList_Click(int index);
  void StandingsScroll_Change(int value);

  // The dashboard's pictures: the league logo left of ActionImageShape, the current team's logo in the
  // view area; the coach and uniform pictures change nothing.
  void DisplayCoachImage();
  void DisplayLogo();
  void DisplayUniformImage();
  void DisplayLeagueLogo();

  // The splash panel with random player photos; LoadOneSplashPicture fills one photo slot from a file
  // of the photo folder.
  void LoadSplashScreen();
  void LoadOneSplashPicture(int slot, const std::string& fileName);

  // The season chooser: the league folders of the seasons folder, rebuilt at the start of every
  // recompute of the dashboard; a pick opens that league. The label "Seasons" above it ends the
  // program, closing an internet game's connection first.
  void SetOpeningSeasonList();
  void OpeningSeasonList_Click(int index);
  void Label1_Click();
  // A click on the league label opens the active season window; one on the edition label the about
  // window.
  void CurrentLabel_Click();
  void YearLabel_Click();

  // Ends the program at once, writing nothing.
  void ExitRoutine();
  // Replaces what ending the program does (the default leaves the event loop), for tests.
  void SetEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

  // The services of the first-run steps: the season installation, and the picture and sound packages
  // when the program folder holds all three.
  ::ZQMAINMENU::FirstRunServices FirstRunServices;
  // The first run's season installation: the installation window when a season package is there to
  // install, the league shown afresh after it; with no package and no league, how to make one.
  void ShowFirstInstallation();

  MainMenuBar* Menu = nullptr;

  // The main command row, index 0..13.
  std::vector<QPushButton*> MainCommand;
  // Buttons kept off screen, reached by their keys: Alt+D, Alt+L, Alt+I and Escape.
  QPushButton* MakersToolsCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* ImportPlayerBioCommand = nullptr;
  QPushButton* EndCommand = nullptr;
  // "Speech Test Frame", off screen with the other test commands: its Test button speaks the box's
  // text with the narrator's voice.
  QGroupBox* SpeechFrame = nullptr;
  QLineEdit* SpeechText = nullptr;
  QPushButton* SpeechTestCommand = nullptr;
  void SpeechTestCommand_Click();

  // The dashboard and the leaders panel.
  QFrame* NewsPicture = nullptr;
  QFrame* LeaderPicture = nullptr;
  // Label arrays 1..n (entry 0 unused) that the dashboard fills.
  std::vector<QLabel*> StandingsLabel;  // 1..100, stacked
  std::vector<QLabel*> LeadersLabel;    // 1..100
  // The news panel's and the views' labels (Slab, Llab) and the division leaders' logos, painted.
  NewsView* NewsLabelsView = nullptr;
  // The view area's labels (Llab), painted on LeaderPicture under its list, buttons and pictures.
  NewsView* ViewLabelsView = nullptr;
  platform::FlexGrid* RecentGamesGrid = nullptr;
  platform::FlexGrid* UpcomingGamesGrid = nullptr;
  QScrollBar* StandingsScroll = nullptr;   // the first standings group shown, 1..36
  QComboBox* LeaderPictureList = nullptr;  // the view list
  QLabel* SeasonModeLabel = nullptr;       // the league's name and season mode
  QFrame* SeasonModeLabelShape = nullptr;
  QLabel* AlternateRealityModeLabel = nullptr;
  QPushButton* PlayoffBracketsCommand = nullptr;
  QFrame* ActionImageShape = nullptr;  // the league label's mark; the league logo stands left of it
  QLabel* LeagueLogoImage = nullptr;
  QLabel* TeamImage = nullptr;  // the current team's logo in the view area
  // A team's page: its title bar and its coach.
  QLabel* TeamLabel = nullptr;
  QLabel* CoachLabel = nullptr;
  QLabel* ScoringLeaderImage = nullptr;
  QLabel* ReboundingLeaderImage = nullptr;
  QLabel* AssistsLeaderImage = nullptr;
  QLabel* StealsLeaderImage = nullptr;
  QLabel* BlocksLeaderImage = nullptr;
  QLabel* LoadingLeagueLabel = nullptr;

  QLabel* CurrentLabel = nullptr;  // the active league folder
  QLabel* WinsockLabel = nullptr;  // the internet game session
  // The season chooser with its label "Seasons", placed by the dashboard's paint.
  QFrame* OpeningPicture = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* OpeningSeasonList = nullptr;
  QLabel* YearLabel = nullptr;     // "2020 Edition"
  QLabel* VeltroImage = nullptr;   // the product logo, with its frame
  QFrame* VeltroImageShape = nullptr;

  // The splash panel: a splash screen over the window, closed shortly after the first complete paint.
  QSplashScreen* SplashPicture = nullptr;
  QLabel* SplashVLTImage = nullptr;
  std::vector<QFrame*> MainMenuShape;  // element 0 frames the logo
  QLabel* SplashLoadingLabel = nullptr;
  std::vector<QLabel*> SplashPlayerImage;  // 0..15, the photo slots
  std::vector<QFrame*> PlayerPhotoShape;   // 0..15, kept hidden
  // The photo folder's picture files, in list order (the hidden file list of the panel).
  std::vector<std::string> SplashPhotoList;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Initialize(const ::ZQMAINMENU::StartupOptions* startup);
  void Form_Load(const ::ZQMAINMENU::StartupOptions* startup);
  void BuildControls();
  void BuildDashboard();
  void ShowNewsFrame(const ::ZQMAINMENU::NewsFrame& frame);
  void ShowGameLists();
  void ShowLeaderImages();
  void ShowTeamPageLabels();
  void BuildSeasonChooser();
  void BuildMainCommandRow();
  void LayOutMainCommandRow();
  void LayOutLogo();
  void SetMainCommandColors(int index, bool inverted);
  void ConnectButtonCommands();
  int StandingsLabelIndex(const QObject* watched) const;  // 1..100, 0 for another object

  // Event handlers.
  void MainCommand_Click(int index);
  void MainCommand_MouseMove(int index);
  void Form_MouseMove();

  void ShowInternetLabel();
  void SetUpFirstRunServices();

  // The start-up ends with the first activation, queued when the window is first shown: the start-up
  // completes even where nothing activates the window (an X server without a window manager). When
  // the platform activated the window first, that activation was the first one and nothing runs.
  void FirstActivation();
  void FocusWindowChanged(QWindow* focus);

  Program& p_;
  QWidget* form_ = nullptr;  // the window's client area, on which the controls lie
  std::vector<bool> inverted_;
  bool activating_ = false;
  bool shown_ = false;      // the window has been shown (the first activation is queued)
  bool activated_ = false;  // the activation steps have run at least once
  // Set while the start-up's first activation stands for the platform's: the platform's first
  // activation then repeats nothing. Another window taking the focus ends it, so that returning from
  // that window runs the activation steps as every return does.
  bool firstActivationStands_ = false;
  std::function<void()> endProgram_;
};

}  // namespace ui
