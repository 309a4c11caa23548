// The game screen ZQGAMESCREEN ("PLAYING"): the scoreboard, the court, the play box with its play
// buttons and the offense and defence panels, the play-by-play box, the statistics tabs, the two box
// grids and the dead-ball bench panel, with its menus. It is the game's presentation while it is shown:
// the engine's redraws and plays come here, the window draws what the display logic works out and
// forwards each click and key to the logic that runs it.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/internet/head_to_head.h"
#include "gamescreen/display/key_pictures.h"
#include "gamescreen/display/layout.h"
#include "gamescreen/panels/stat_panels.h"
#include "gamescreen/play/play_grid.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "program/game_tables.h"
#include "program/presentation.h"
#include "program/side.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QCheckBox;
class QLineEdit;
class QObject;
struct GameScreenModel;
struct Program;
struct ScreenButton;
struct ScreenLabel;

namespace platform {
class FlexGrid;
}

namespace ZQGAMESCREEN {
struct CardRequest;
}

namespace platform {
class GameSound;
}

namespace ui {

class DeadBallBenchPanel;
class CourtScene;
class GameScreenPbp;
class GameStatPanels;
class ZqStarPlayer;

// One row of the table through which the game screen draws its model: a control, the property of it
// that the row sets, and the setting, from one field of the model (or a field with its companion: a
// list with its selected index, a picture's file with its visibility).
struct GameScreenModelRow {
  const QObject* Control = nullptr;
  const char* Property = "";
  std::function<void(const GameScreenModel&)> Apply;
  bool PlayBox = false;  // drawn also when the play box alone is drawn again
};

// The presentation while no game screen is shown: nothing is drawn, but each play is recorded into the
// game's film (a game of the computer's played without a screen keeps its film); the play-by-play list
// that a resumed game puts in, and the play grid of a user's call it stops at, are kept for the game
// screen that shows the game; what a head-to-head game sends goes to the peer.
class IdlePresentation final : public ZQINTERNET::SendsToPeer<NullPresentation> {
 public:
  void ShowPlayByPlay(Program& p) override { capture_.ShowPlayByPlay(p); }
  void ShowOffensePlayGrid(Program& p) override { ZqSetOffensePlayGrid::ShowOffensePlayGrid(p); }
  std::vector<std::string> PlayByPlayListLines(const Program&) const override { return lines_; }
  void SetPlayByPlayListLines(Program&, const std::vector<std::string>& lines) override { lines_ = lines; }
  void ClearPlayByPlay(Program&) override { lines_.clear(); }

 private:
  ZQshowPBP::FilmCapturePresentation capture_;
  std::vector<std::string> lines_;
};

class ZQGAMESCREEN : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGAMESCREEN(Program& p, QWidget* parent = nullptr);
  ~ZQGAMESCREEN() override;

  // Shows the screen modally for the game being played, as its presentation, and returns when it
  // closes (the end of the game, or the user's confirmed close). The screen's list starts with the
  // play-by-play lines the presentation in place before holds; that presentation is put back, emptied.
  static void ShowFor(Program& p, QWidget* parent = nullptr);
  void ShowModal();

  // Public methods of the screen.
  void CourtLayout();
  void RefreshGameScreen();
  // The scoreboard with the side panels, drawn also after the final buzzer; the box grid and the
  // statistics label panel wait for the next refresh.
  void UpdateScoreboard();
  // Rebuilds the hidden box grids from the game statistics (the refresh, and the game's end).
  void FillGameGrid();
  void ShowPlayByPlay();
  void HideGameScreen();
  void BoxScoreView();
  // Places the court markers from the game state and draws them; a glide runs to its end first.
  void PlaceCourtMarkers();
  // The ball marker placed again with the ball handler, drawn at once.
  void PlaceBallMarker();
  // Loads the court picture of the home team's record (a file of the courts folder or the built-in one).
  void LoadCourtImage();
  // Repaints the play buttons and boxes at once, before a long play.
  void RepaintPlayButtons();
  // Puts the keyboard focus on the play grid when it shows lines, else on the play-call list.
  void FocusPlayList();
  // The play-by-play list (PbpState::ReplayList), first line to last, which ReplayList shows.
  std::vector<std::string> PlayByPlayLines() const;
  void SetPlayByPlayLines(const std::vector<std::string>& lines);
  // Empties the list and the play-by-play box.
  void ClearPlayByPlay();
  // Brings ReplayList up to the play-by-play list.
  void SyncReplayList();
  // The presentation's screen: its pauses, box and banner.
  GameScreenPbp& PbpScreen() { return *pbpScreen_; }
  // The screen's three media players and the narrator's voice.
  platform::GameSound& Sound() { return *sound_; }
  // Pacing of the presentation (a test seam): every pause lasts `scale` times its length, glide steps
  // included; at 0 each pause still returns through the event loop, at once.
  void SetPacingScale(double scale);
  // The presentation disables the screen while it shows a play: play input, clicks and menus are
  // refused then.
  void SetPlayInputEnabled(bool enabled);
  // A side's scoreboard label colours as last drawn (background or text).
  std::int32_t ScoreLabelColor(Side side, bool back) const;
  // The game screen model asks for the busy pointer.
  bool BusyFromModel() const;
  // The star-player pop-up the presentation opens (made on first use).
  ZqStarPlayer& StarPlayer();

  // How a finished game's window is shown (ZQGAMEDONE unless a test puts another).
  std::function<void(Program&, QWidget*)> ShowGameDone;
  // How a player card a court marker's click asks for is shown (the player card unless a test puts
  // another).
  std::function<void(Program&, QWidget*)> ShowPlayerCard;
  // How the roster screen of team slot SlotIndex a team heading's click asks for is shown (ZQROSTER
  // unless a test puts another).
  std::function<void(Program&, QWidget*)> ShowRosterScreen;

  // --- regions
  QMenuBar* MenuBar = nullptr;
  QWidget* Form = nullptr;  // the client area, in which the layout places the regions
  QFrame* ScoreBoardPicture = nullptr;
  QFrame* CourtPicture = nullptr;
  QFrame* PlayPicture = nullptr;
  QFrame* PBPPicture = nullptr;
  QTabWidget* GamescreenTab = nullptr;
  BySide<platform::FlexGrid*> GameGrid{};  // by side
  DeadBallBenchPanel* DeadBallBenchPicture = nullptr;

  // --- scoreboard, by side 1 and 2
  BySide<QLabel*> ScoreLabel{}, POINTSLabel{}, PfToLabel{}, BonusLabel{}, TeamImage{}, ThirdColorShape{};
  QLabel* TIMELabel = nullptr;
  QLabel* QUARTERLabel = nullptr;
  QLabel* ShotclockLabel = nullptr;
  QLabel* BasketballShape = nullptr;
  QLabel* MouseOverBoxPicture = nullptr;  // the box score of the game so far, under the pointer on the clock

  // --- court
  QLabel* CourtImage = nullptr;
  QLabel* ZOOMLabel = nullptr;
  QLabel* DefenseLabel = nullptr;
  QLabel* MouseOverPicture = nullptr;     // the player card under the pointer on a marker
  QLabel* MouseOverGridHeader = nullptr;  // the card grid's header row
  QLabel* MouseOverGrid = nullptr;        // the card grid's rows of the real season, replay and this game
  QLabel* MouseOverGridBack = nullptr;    // the card grid's background beyond its cells
  CourtScene* Court = nullptr;  // the markers, the ball and the players' pictures over the court image

  // --- the statistics panels: the label columns over the box grids and the tabs' contents
  std::unique_ptr<GameStatPanels> StatPanels;

  // --- play box
  std::array<QPushButton*, ::ZQGAMESCREEN::kPlayButtons> Buttons{};  // by ::ZQGAMESCREEN::PlayButton
  QPushButton* ShootCommand = nullptr;
  QPushButton* DriveCommand = nullptr;
  QPushButton* PASSCommand = nullptr;
  QPushButton* ContinueCommand = nullptr;
  QPushButton* DefenseCommand = nullptr;
  QPushButton* BoxCommand = nullptr;
  QPushButton* FastbreakCommand = nullptr;
  QPushButton* FreeThrowCommand = nullptr;
  QPushButton* ComputerCommand = nullptr;
  QPushButton* ReplayCommand = nullptr;
  QPushButton* TimeoutCommand = nullptr;
  QPushButton* PbpCommand = nullptr;
  QPushButton* BurnCommand = nullptr;
  QPushButton* PauseCommand = nullptr;
  QPushButton* BenchCommand = nullptr;
  QLabel* PlayLabel = nullptr;
  QLabel* DeadballLabel = nullptr;
  QLabel* OvgImage = nullptr;    // the logo banner of the play box
  QLabel* ArenaImage = nullptr;  // the home arena's picture in its place, where the settings ask for it
  // At dead balls, beside the arena picture (else the banner): the deciding side's coach on its right,
  // that side's logo on its left.
  QLabel* CoachImage = nullptr;
  QLabel* DeadballTeamImage = nullptr;
  QLabel* KeyPlayerImage = nullptr;
  QLabel* ExtraKeyPlayerImage = nullptr;
  QFrame* OffenseFrame = nullptr;
  QLabel* PlayerLabel = nullptr;
  QLabel* ShooterLabel = nullptr;
  QLabel* RatingLabel = nullptr;
  QLabel* TimeLabel2 = nullptr;
  QLabel* ShotClockLabel2 = nullptr;
  QFrame* DefenseFrame = nullptr;
  QLabel* DefCallLabel = nullptr;
  QComboBox* DefenseList = nullptr;
  QComboBox* DefenseHelpList = nullptr;
  QListWidget* MasterPlayCallList = nullptr;
  QCheckBox* IntentionalMissFtCheck = nullptr;
  QPushButton* DefenseShape = nullptr;  // the defence box's "Ok"
  QComboBox* QuickFoulList = nullptr;
  QLabel* QuickFoulLabel = nullptr;
  QCheckBox* StealFoulCheck = nullptr;
  QCheckBox* TimeoutDefenseCheck = nullptr;
  QCheckBox* NoFoulCheck = nullptr;

  // --- the offense panel: the play grid, the custom play box and the offense options
  QListWidget* PlayerChoiceList = nullptr;
  QLabel* PlayCallHelpLabel = nullptr;  // the play list's column heading
  QLabel* BoxBall = nullptr;
  QComboBox* ChoosePlayList = nullptr;
  QComboBox* ChoosePlayerList = nullptr;
  QPushButton* Command4 = nullptr;  // "Call Play!"
  QFrame* CustomPlayFrame = nullptr;
  QPushButton* CustomInsideCommand = nullptr;
  QPushButton* CustomOutsideCommand = nullptr;
  QPushButton* CustomThreeCommand = nullptr;
  QPushButton* CustomDriveCommand = nullptr;
  QPushButton* CustomGoToCommand = nullptr;
  QPushButton* Force3Command = nullptr;
  QPushButton* HoldBallCommand = nullptr;
  QFrame* CustomPlayerPicture = nullptr;
  QLabel* CustomTeamLabel = nullptr;
  std::array<QPushButton*, 7> CustomPlayerCommand{};  // 1..6
  QLabel* CustomPlayerX = nullptr;
  QFrame* OffenseOptionsFrame = nullptr;
  QComboBox* PaceList = nullptr;
  QCheckBox* QuickShotCheck = nullptr;
  QCheckBox* LastShotCheck = nullptr;
  QCheckBox* TimeoutOffenseCheck = nullptr;

  // --- the defensive matchups panel on the "Match" tab
  QFrame* MatchUpFrame = nullptr;
  QLabel* Label5 = nullptr;  // "Not Available", under the frame
  QLabel* MatchOffenseTeamLabel = nullptr;
  QLabel* MatchDefenseTeamLabel = nullptr;
  QCheckBox* ComputerMatchupCheck = nullptr;
  QListWidget* DefenseMatchupList = nullptr;
  QListWidget* OffenseMatchupList = nullptr;
  QPushButton* ComputerSuggestMatchupsCommand = nullptr;
  QPushButton* MatchByPositionCommand = nullptr;

  // --- the replay frame and the chat of an internet game
  QGroupBox* ReplayFrame = nullptr;
  QListWidget* ReplayList = nullptr;
  QPushButton* HideReplayCommand = nullptr;
  QFrame* ChatFrame = nullptr;
  QListWidget* ChatList = nullptr;
  QLineEdit* ChatSendText = nullptr;
  QPushButton* SendCommand = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* HideCommand = nullptr;

  // --- play-by-play: the box's lines with their result icons, the box background, the result banner
  std::array<QLabel*, 51> PBPlabel{};  // lines 0..50
  std::array<QLabel*, 51> PbpIconLabel{};
  QFrame* ThirdColorPbpShape = nullptr;
  QLabel* PopupPlayResultLabel = nullptr;
  QLabel* PopupPlayResultLabelShape = nullptr;

  // --- the alternating-possession arrows beside the shot clock, elements 1 ("<") and 2 (">")
  BySide<QLabel*> PossesionArrowLabel{};

  // --- menus
  QAction* BenchMenu = nullptr;
  QAction* FullHalfCourtMenu = nullptr;
  QMenu* FullCourtIconsMenu = nullptr;  // "Full Court Icons", holding FullCourtIconSubMenu
  std::array<QAction*, 5> FullCourtIconSubMenu{};
  QAction* ShotVideoMenu = nullptr;
  QMenu* VideoChalkBoardIconsMAINMENU = nullptr;  // "Video Chalkboard Icons"
  std::array<QAction*, 5> VideoChalkboardIconMenu{};
  std::array<QAction*, 5> IconSizeSubMenu{};
  QAction* QuickSoundEffectsMenu = nullptr;
  QAction* QuickNarratorMenu = nullptr;
  QAction* EditNarratorTranslationsMenu = nullptr;
  std::array<QAction*, 17> ZoomMenu{};
  QAction* QuickBoxMenu = nullptr;
  QAction* SetupMenu = nullptr;
  QAction* BoxMenu = nullptr;
  QAction* PlayByPlayMenu = nullptr;
  QAction* ScoringPlaysMenu = nullptr;
  QAction* ShotChartMenu = nullptr;
  QAction* ScoringByQuarterMenu = nullptr;
  QAction* AnalysisMenu = nullptr;
  QAction* ChatMenu = nullptr;
  QAction* GameManualMenu = nullptr;
  QAction* StrategyGuideMenu = nullptr;

  // --- the maker's test controls (debug builds)
  QPushButton* AltLCommand = nullptr;
  QFrame* TestFrame = nullptr;
  QLineEdit* TestPlayboxText = nullptr;
  QListWidget* TestPlayBoxList = nullptr;
  QLineEdit* FakeResultsText = nullptr;
  QCheckBox* FakeDriveNowCheck = nullptr;
  QPushButton* Command1 = nullptr;  // "X": hides the frame

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The regions whose pointer moves hide the mouse-over panels (the window's background aside).
  std::vector<QWidget*> MouseOverRegions() const;
  void BuildScoreboard();
  void BuildCourt();
  void BuildPlayBox();
  void BuildPbpBox();
  void BuildMenus();
  void BuildTestFrame();
  void BuildOffensePanel();
  void BuildDefenseBox();
  void BuildReplayAndChat();
  void BuildMatchupPanel();
  void PlaceMatchupPanel();
  void ConnectPlayButtons();
  // The model's table, made once the controls are.
  void BuildModelTable();
  // Draws the play box's rows of the model's table.
  void ApplyPlayBoxModel();
  void KeyPressed(int keyAscii, bool playGrid);
  void ShowReplay();
  void Form_Activate();
  // A new size: the layout, then the screen's refresh.
  void Form_Resize();
  // Draws every row of the model's table, in its order.
  void ApplyModel();
  // The court's ball hidden while the play box's "Select A Play." prompt stands, over the placement.
  void HidePlayBoxBall();
  // The fast break's pop-up of `side` with `caption`, over its shape (shown when `shape`).
  void ShowFastbreakPopup(Side side, const std::string& caption, bool shape);
  void PlaceDeadBallPictures();
  // `always`: the board is drawn whatever the game is doing (after a layout, which puts its labels
  // back at their design places).
  void DrawScoreboard(bool always = false);
  void DrawKeyPictures();
  void DrawJumpBallPictures();
  ZqGameDisplay::KeyPictureMeasures KeyMeasures() const;
  // The side panels (game box, lineups, analysis, ticker, matchups); the refresh fills the box grid
  // and the statistics label panel before them.
  void DrawStatPanels();
  void FillStatLabelPanel();
  void DrawMatchups(const ZqGameDisplay::MatchupView& m);
  // The pointer on the court: the card of the marker under it, or none.
  void CourtMouseMove(const QPoint& at);
  // A click on the court: a marker's card request, else the court's own menu.
  void CourtMousePress(const QMouseEvent& mouse);
  // Whether play input waits: the markers glide, or the screen is disabled.
  bool PlayInputWaits() const;
  // The presentation has the screen disabled, or one of its pauses runs.
  bool ScreenDisabled() const;
  // A click on a statistics label, a box grid row or a lineup grid row: the windows the logic asks for.
  void StatLabelClicked(Side side, int label);
  // A click on a side's team name over the scoreboard: the roster screen of that side's team.
  void ScoreLabelClicked(Side side);
  void OpenCard(const ::ZQGAMESCREEN::CardRequest& card);
  void ApplyMenuChoice(int act);
  void Gated(int gate, const std::function<void()>& run);
  // Runs a click's logic, then draws the screen from the game state as the logic left it.
  void Act(const std::function<void()>& act);
  // Shows a modal window over the screen, then activates the screen again.
  void Modal(const std::function<void()>& show);
  double WidthTwips() const;
  double HeightTwips() const;

  Program& p_;
  // The model reaches the window only through these rows: a field has one row.
  std::vector<GameScreenModelRow> modelTable_;
  ZqStarPlayer* starPlayer_ = nullptr;
  std::unique_ptr<GameScreenPbp> pbpScreen_;
  platform::GameSound* sound_ = nullptr;
  bool inputEnabled_ = true;
  BySide<std::int32_t> scoreFore_{}, scoreBack_{};
  ::ZQGAMESCREEN::LayoutResult layout_{};
  BySide<std::string> logos_{};       // each side's logo as the scoreboard last found it
  std::string arenaFile_;             // the arena picture ArenaImage holds
  std::string coachFile_;             // the coach photo CoachImage holds
  bool started_ = false;              // the activation started the watched computer game
  bool closing_ = false;              // the game's end hides the screen without asking
  bool fastbreakPopupDrawn_ = false;  // the play box's fast-break pop-up is up
  bool displayed_ = false;            // the screen was shown once
};

}  // namespace ui
