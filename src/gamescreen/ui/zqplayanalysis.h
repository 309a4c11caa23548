// The play analysis window "Veltro! Ruduvadodu Play Analysis": two teams of the open league on a half
// court, one attacking and one defending, with the user's choices of players, shots, open status,
// defence, coverage, double teams, matchups, pace, fatigue and usage; after every change it shows each
// offensive player's expected rates. Made once and shown modally from the main menu; "Exit" hides it,
// and what the tool set in the game state stays there.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "gamescreen/analysis/play_analysis.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZqPlayAnalysis : public QDialog {
  Q_OBJECT
 public:
  explicit ZqPlayAnalysis(Program& p, QWidget* parent = nullptr);

  // Sets the window up for this opening (unless a game is in progress) and shows it modally.
  void ShowModal();
  // The window of `owner`, made on its first opening and kept (hidden) between openings.
  static ZqPlayAnalysis& For(Program& p, QWidget* owner);
  static void ShowFor(Program& p, QWidget* owner);

  // The player card of the offensive player (roster place) double-clicked in the result grid; the
  // window keeps its state when the card closes. The player card unless a test puts another.
  std::function<void(Program&, int player, QWidget* owner)> ShowPlayerCard;

  // Sets the window up for this opening and shows it without waiting (the modal showing's first half).
  void Open();
  const ::ZqPlayAnalysis::AnalysisWindow& view() const { return w_; }

  using SlotCombos = std::array<QComboBox*, 6>;  // court slots 1..5

  QComboBox* OffenseTeamList = nullptr;
  QComboBox* DefenseTeamList = nullptr;
  std::array<QLabel*, 3> TeamLabel{};                // 1 offense, 2 defense
  std::array<QLabel*, 6> PosLabel{}, DefPosLabel{};  // court slots 1..5
  SlotCombos OffensePlayerList{}, LocationList{}, OpenList{}, TiredList{}, UsageList{};
  SlotCombos DefensePlayerList{}, DefTiredList{}, DefUsageList{};
  QComboBox* PaceList = nullptr;
  QPushButton* NewCourtSetupCommand = nullptr;
  QComboBox* TypeList = nullptr;
  QComboBox* PressureList = nullptr;
  QComboBox* HelpList = nullptr;
  std::array<QComboBox*, 3> CoverageLists{};  // InsideList, OutsideList, ThreeList
  std::array<QComboBox*, 3> DoubleLists{};    // DoubleInList, DoubleOutList, DoubleThreeList
  platform::FlexGrid* DefGrid = nullptr;
  QListWidget* OffenseMatchupList = nullptr;
  QListWidget* DefenseMatchupList = nullptr;
  QPushButton* MatchByPositionCommand = nullptr;
  QPushButton* ComputerSuggestMatchupsCommand = nullptr;
  QCheckBox* ComputerMatchupCheck = nullptr;
  QTabBar* PlayTab = nullptr;
  platform::FlexGrid* ResultGrid = nullptr;
  QLabel* LineupWarningLabel = nullptr;
  QPushButton* ExitCommand = nullptr;

 public slots:
  // Closing by the title bar or Escape leaves as "Exit" does.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The title bar's close ends this window: the next opening starts from a window made anew.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTeamRows();
  void BuildStrategyFrames();
  void BuildResults();
  // Runs one act of the logic and draws the window again.
  void Act(const std::function<void()>& act);
  void Draw();
  void ResultGrid_DblClick(int row);
  // After the title bar's close, the window's own state as made anew.
  void MadeAgainAfterClose();

  Program& p_;
  ::ZqPlayAnalysis::AnalysisWindow w_;
  bool closedByTitleBar_ = false;
};

}  // namespace ui
