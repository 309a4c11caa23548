// The dead-ball bench panel of the game screen: the deciding side's lineup and substitutes per position,
// quick-lineup buttons, strategy lists, substitution options and the free-throw shooter's substitute,
// laid over the court. The game screen owns it and calls ShowBenchScreen at each dead ball the user
// decides. The panel acts on its own controls through the game screen's bench handlers; an accepted
// close of the " X " label hides it and is reported by a signal, with the lineup to send on an internet
// game.
#pragma once

#include <QFrame>
#include <array>

#include "gamescreen/aids/bench_grid.h"
#include "gamescreen/bench/bench_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class DeadBallBenchPanel : public QFrame {
  Q_OBJECT
 public:
  // The panel starts hidden; ShowBenchScreen places it over the court.
  DeadBallBenchPanel(Program& p, QWidget* parent = nullptr);

  // Builds the panel for the deciding side from the game state, lays it out over the court and shows it
  // when the game screen is visible; false when it may not open now.
  bool ShowBenchScreen();
  // The court picture's place, in twips, that the panel covers.
  void SetCourt(const ZqDeadBallBenchScreen::Rect& twips) { court_ = twips; }

  QLabel* DeadBallTeamLabel = nullptr;
  platform::FlexGrid* DeadBallBenchGrid = nullptr;
  std::array<QPushButton*, 8> QuickLineup{};
  QGroupBox* Frame3 = nullptr;  // "Defense"
  QGroupBox* Frame4 = nullptr;  // "Offense"
  QComboBox* TypeList = nullptr;
  QComboBox* PressureList = nullptr;
  QComboBox* HelpList = nullptr;
  QComboBox* InsideOffenseList = nullptr;
  QComboBox* OffPaceCombo = nullptr;
  QComboBox* CrashBoardsList = nullptr;
  QCheckBox* DeadballUseRotationGridCheck = nullptr;
  QCheckBox* DeadballAutoSubWhenFoulTroubleCheck = nullptr;
  QCheckBox* DeadBallAutoSubWhenTiredCheck = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* FreeThrowShooterSubList = nullptr;
  QLabel* TimeoutFocusLabel = nullptr;
  QComboBox* TimeoutFocusList = nullptr;
  QLabel* FatigueWarningLabel = nullptr;
  QLabel* DeadballBenchXlabel = nullptr;
  // The card of the player under the pointer in the grid.
  QFrame* MouseOverGridPicture = nullptr;
  QLabel* BenchMouseOverGridLabel = nullptr;
  std::array<QLabel*, 13> BenchStatLabel{};  // 1..12
  QLabel* BenchPlayingTimeLabel = nullptr;
  QLabel* BenchGridImage = nullptr;
  QLabel* BenchGridAbbrev = nullptr;
  QFrame* BenchGridAccentLine = nullptr;

 signals:
  // The lineup was accepted and the panel hidden; `send` names what goes to the internet peer.
  void BenchClosed(::ZQGAMESCREEN::LineupSend send);
  // The pointer's move over the panel hides the game screen's box-score panel.
  void BoxPanelHidden();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Draw();
  void Place();
  void GridClicked(int row, int col);
  void CloseClicked();
  void BuildCard();
  void GridMouseMoved(const QPoint& at);
  void ShowCard(const ::ZQGAMESCREEN::BenchCardView& v);

  Program& p_;
  ZqDeadBallBenchScreen::Rect court_{0, 0, 11250, 6750};
  ZqDeadBallBenchScreen::PanelLayout layout_{};  // the last layout, for the border and the accent line
};

}  // namespace ui
