// The auto-play window "Veltro! Ruduvadodu Scheduled Games": one day of the schedule as game panels in a
// scrolling area beside the schedule grid, the range buttons, the selection lists and calendar, the
// standings, the leaders, the highlights and the now-playing frame. What it shows and does is the logic
// of league/autoplay/; the window draws it, forwards the user's acts, and is the driver's AutoPlayWindow.
//
// Runs: a range button or a panel's Auto or Play starts the first game inside the click; the poll timer
// (every millisecond) starts each next one, so that the window answers between games (Pause and Exit
// act within one game). A computer game played without the game screen is followed in the now-playing
// frame; at a key play the frame holds the game in a nested event loop until Continue, Next, Finish,
// Join, Exit or the count-down releases it. Join hands the game to the game screen, with both sides
// coached by the user, once its loop reaches the user's first call.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "league/autoplay/bulk_test.h"
#include "program/side.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QTabWidget;
class QTimer;
class QWidget;
class AutoPlayWindow;
class GamePresentation;
struct Program;

namespace ZQAUTOPLAY {
struct GamePanelView;
struct ShownWindows;
}  // namespace ZQAUTOPLAY
namespace ZqNowPlayingFrame {
struct NowPlayingView;
}
namespace platform {
class FlexGrid;
}

namespace ui {

// One game panel of the pool: the frame, the two team boxes with names, records and logos, the coach
// buttons, Play, Auto and Box, and the status line. Children are named with the panel's index
// ("VisitorLabel_3").
class AutoPlayGamePanel : public QWidget {
  Q_OBJECT
 public:
  AutoPlayGamePanel(int index, QWidget* parent);
  void Show(const ::ZQAUTOPLAY::GamePanelView& view);
  // Highlights the panel as the game being played: light yellow with a thin black border, the
  // "***** Now Playing *****" caption near its bottom, Play and Auto hidden and Box shown disabled.
  void ShowNowPlaying();

  int Index = 0;
  QPushButton* VisitorGameCoachCommand = nullptr;
  QPushButton* HomeGameCoachCommand = nullptr;
  QLabel* VisitorLabel = nullptr;
  QLabel* VisitorRecordLabel = nullptr;
  QLabel* HomeLabel = nullptr;
  QLabel* HomeRecordLabel = nullptr;
  QLabel* GameShapeVisitorImage = nullptr;
  QLabel* GameShapeHomeImage = nullptr;
  QPushButton* GamePlayCommand = nullptr;
  QPushButton* GameBoxCommand = nullptr;
  QPushButton* GameAutoCommand = nullptr;
  QLabel* GameLabel = nullptr;
  bool NowPlaying = false;  // highlighted as the game being played

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int fill_ = 0, border_ = 0, borderWidth_ = 2;
  // The summary label's place, font and colours when the panel is not highlighted.
  QRect summaryPlace_;
  QFont summaryFont_;
  QPalette summaryPalette_;
  int visitorFill_ = 0, visitorBorder_ = 0, homeFill_ = 0, homeBorder_ = 0;
};

class ZQAUTOPLAY : public QDialog {
  Q_OBJECT
 public:
  explicit ZQAUTOPLAY(Program& p, QWidget* parent = nullptr);
  ~ZQAUTOPLAY() override;

  // Shows the window modally, activated; returns when it is hidden (Cancel, Exit, the window's close).
  int ShowModal();
  // The window's activation: options restored, league read again, the day chosen and drawn.
  void Activate();

  // What the driver asks of the window.
  void DisplaySked();
  void DisplayStandings();
  void ShowGameNowPlaying(int panel);
  // The calendar goes to the shown day, in the season of team 1 unless `keepYear` keeps its own year.
  void ShowDate(bool keepYear = false);
  void EnablePanelButtons();
  void ShowNowPlayingFrame(bool visible);
  // The calendar's date becomes the shown day (unless a window over this one holds it off): the rules
  // are written, the day redrawn, the range captions, the range lists and the date label follow it, and
  // the next mouse move over the range frame gives the standings the keyboard focus.
  void UpdateAutoplayCalendarDates();
  void HideWindow();
  // The game screen of a joined game, shown modally over the hidden window.
  void ShowJoinedGameScreen();
  // A new highlight line on top of the highlights list, while the window is shown.
  void AddHighlight(const std::string& text);
  // The highlights list cleared to one empty row.
  void ClearHighlights();

  // The frame's check after each play of a computer game without the game screen: refresh, and at a key
  // play the hold (a nested event loop) until the run is released.
  void CheckKeyPlay();
  // The play presentation's feed of the frame's list ends here: its last row selected, the frame shown.
  void SelectLastPlayLine();
  bool Holding() const { return holdLoop_ != nullptr; }

  // The timers' handlers (the timers call them; tests tick them by hand).
  void Timer1_Timer();
  void NowPlayingTimer_Timer();

  // The panels in use for the shown day (the pool may hold more, hidden).
  int PanelsShown() const { return panelsShown_; }
  AutoPlayGamePanel* Panel(int index) const;

  // Controls, by the names tests look for.
  platform::FlexGrid* Grid = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::vector<QPushButton*> PlayDayCommand;  // 1..4; element 0 unused
  QPushButton* Command1 = nullptr;           // "Cancel"
  QPushButton* PauseCommand = nullptr;
  QLabel* ProgressLabel = nullptr;  // the run's games played of marked and its date
  QFrame* DatePicture = nullptr;
  QLabel* DateLabel = nullptr;  // on DatePicture
  QLabel* SeasonCompleteLabel = nullptr;
  QLabel* NotAvailableLabel = nullptr;  // "  No Games Selected  ", hidden
  QLabel* LeagueNameLabel = nullptr;
  QListWidget* SelectList = nullptr;
  QListWidget* UnselectList = nullptr;
  QListWidget* SelectTeamList = nullptr;
  QListWidget* UnselectTeamList = nullptr;
  QCalendarWidget* MonthView = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* InstantOption = nullptr;
  QRadioButton* RegularOption = nullptr;
  QGroupBox* StandingsFrame = nullptr;
  std::vector<QRadioButton*> StandingsOption;  // 0 "Total Record", 1 "Conference"
  QCheckBox* TickerCheck = nullptr;
  QTabBar* SSTab1 = nullptr;
  platform::FlexGrid* StandingsGrid = nullptr;
  QTabWidget* SSTab2 = nullptr;
  std::vector<platform::FlexGrid*> LeaderGrid;  // 1..8
  std::vector<QLabel*> LeaderImage;             // 1..5: points, rebounds, assists, steals, blocks
  QListWidget* HighlightGrid = nullptr;
  QWidget* AutoplayOutsidePicture = nullptr;  // the visible window onto the panel area
  QScrollBar* AutoPlayScroll = nullptr;       // at its right edge: one step a panel's height and a gap
  QWidget* AutoplayInsidePicture = nullptr;   // the panel area, moved up as the scroll bar goes down
  QFrame* MouseBox = nullptr;
  QLabel* MouseVisitorLabel = nullptr;
  QLabel* MouseHomeLabel = nullptr;
  QLabel* MouseVisitorRecord = nullptr;
  QLabel* MouseHomeRecord = nullptr;
  std::vector<QLabel*> MouseImage;        // 1, 2
  std::vector<QLabel*> GameBoxStatLabel;  // 1..30
  QLabel* MouseBoxX = nullptr;
  // The now-playing frame.
  QGroupBox* NowPlayingFrame = nullptr;
  std::vector<QLabel*> TeamLabel;   // 1, 2
  std::vector<QLabel*> ScoreLabel;  // 1, 2
  std::vector<QLabel*> TeamImage;   // 1, 2
  QLabel* QuarterLabel = nullptr;
  QLabel* ClockLabel = nullptr;
  QLabel* ScoreboardZQ = nullptr;  // the possession marker
  QListWidget* PbpList = nullptr;
  QPushButton* ExitCommand = nullptr;
  QPushButton* NextPlayCommand = nullptr;
  QPushButton* FinishGameCommand = nullptr;
  QPushButton* BoxCommand = nullptr;
  QPushButton* JoinGameCommand = nullptr;
  QPushButton* ContinueCommand = nullptr;
  QLabel* NowPlayingTimerLabel = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* NowPlayingTimer = nullptr;
  // The bulk replay test's frame, opened by Alt+L in a developer build.
  QPushButton* AltLCommand = nullptr;  // "Alt&L", out of sight
  QGroupBox* BulkFrame = nullptr;
  QComboBox* BulkList = nullptr;  // "1 Seasons" .. "99 Seasons"
  QPushButton* BulkRunCommand = nullptr;
  QLabel* BulkCompletedLabel = nullptr;
  QPushButton* BulkXLabel = nullptr;
  QMenuBar* MenuBar = nullptr;
  // 1 after a date change, until the next mouse move over Frame1 moves the focus to StandingsGrid.
  int CalendarFocusPending = 0;
  QAction* SetAAllCoachesComputerMenu = nullptr;
  QAction* SetAllCoachesHumanMenu = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class DriverCall;
  void BuildControls();
  void BuildNowPlayingFrame(QWidget* page);
  void BuildHoverBox();
  void TakeLeaderPicture();
  void EnsurePanels(int count);
  void PaintFrame(const ZqNowPlayingFrame::NowPlayingView& view);
  void ShowProgress();
  void RefreshDateTexts();
  void ReleaseHold();
  void SetHoldButtons(bool enabled, bool gameEnded, bool exitClosed);
  void MouseBoxDisplay(int panel);
  void LayoutLeaders();
  void LayoutLeaderCells();
  void LayoutDayGrid();

  void BuildBulkFrame(QWidget* column);
  void AltLCommand_Click();
  void BulkRunCommand_Click();

  void PlayDayCommand_Click(int index);
  void GameAutoCommand_Click(int panel, bool play);
  void GameCoachCommand_Click(int panel, Side side);
  void GameBoxCommand_Click(int panel);
  void Grid_Click(int row, int column);
  ::ZQAUTOPLAY::ShownWindows Shown() const;
  void AutoPlayScroll_Change(int value);
  void MonthView_DateClick();
  void MonthView_SelChange();
  void PauseCommand_Click();
  void Command1_Click();
  void ExitCommand_Click();

  Program& p_;
  std::unique_ptr<AutoPlayWindow> previousWindow_;
  std::vector<AutoPlayGamePanel*> panels_;
  std::vector<QObject*> backgrounds_;  // the window's background areas: a move over them closes the hover box
  int panelsShown_ = 0;
  QSize openingSize_;  // the window's size when first shown: the leaders page scales from it
  ::ZQAUTOPLAY::BulkTotals bulkTotals_;  // the sums of the last bulk run
  QEventLoop* holdLoop_ = nullptr;
  int driverDepth_ = 0;            // driver calls on the stack (a step, with the game it plays)
  bool pbpScrollPending_ = false;  // the play-by-play list scrolls to its end at the next event pass
};

}  // namespace ui
