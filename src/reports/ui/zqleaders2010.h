// The league-leaders window "Veltro! Ruduvadodu Leader Boards": eleven tabs of primary and secondary
// leader lists of the real or replay statistics, a division filter, a highlighted team, the report of
// the ticked tabs and the custom leader boards.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

#include "reports/leaders/league_leaders.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
struct Program;

namespace platform {
class ScaleWithWindow;
}

namespace ui {

class ZQLEADERBOARD;

// The two panels of leader lines, painted from the window's labels: MainLeaderLabel(0..50) on the left
// (0 the header), SecLabel(0..71) in two columns of 36 rows on the right.
class LeaderPanels : public QWidget {
 public:
  LeaderPanels(const ::ZQLeaders2010::LeadersWindow& model, QWidget* parent);

  const ::ZQLeaders2010::PanelLabel& MainLeaderLabel(int i) const;
  const ::ZQLeaders2010::PanelLabel& SecLabel(int i) const;
  // Where a label is drawn, in the panel's pixels.
  QRect MainLeaderRect(int i) const;
  QRectF SecRect(int i) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A place in the panels' design pixels, scaled with the panels' size.
  QRectF Scaled(const QRectF& design) const;
  QFont LabelFont(const ::ZQLeaders2010::PanelLabel& label) const;
  void PaintLabel(QPainter& painter, const ::ZQLeaders2010::PanelLabel& label, const QRectF& at) const;
  const ::ZQLeaders2010::LeadersWindow& model_;
};

class ZQLeaders2010 : public QDialog {
  Q_OBJECT
 public:
  ZQLeaders2010(Program& p, const LeaderBoardsState& tables, QWidget* parent = nullptr);
  ~ZQLeaders2010() override;

  void ShowModal() { exec(); }
  const ::ZQLeaders2010::LeadersWindow& Model() const { return model_; }
  // True once the window's close box closed it ("Exit " only hides it).
  bool Closed() const { return closed_; }

  // How the window shows the custom leader boards modally (a test puts its own).
  std::function<void(QDialog& window)> RunModal = [](QDialog& window) { window.exec(); };

  QTabWidget* SSTab1 = nullptr;
  LeaderPanels* Panels = nullptr;
  QLabel* ComputerOnlyLabel = nullptr;
  QComboBox* ConferenceList = nullptr;
  QComboBox* LeaderZlist = nullptr;
  QComboBox* HighlightList = nullptr;
  QPushButton* Command6 = nullptr;      // "Refresh"
  QPushButton* Command2 = nullptr;      // "Exit "
  std::vector<QCheckBox*> LeaderCheck;  // 1..10 (element 0 unused)
  QPushButton* Command4 = nullptr;      // "Select All Categories"
  QPushButton* Command5 = nullptr;      // "Clear Choices"
  QComboBox* PrimaryList = nullptr;
  QComboBox* SecondaryList = nullptr;
  QPushButton* VIEWCommand = nullptr;
  QPushButton* CustomCommand = nullptr;
  QLabel* Label3 = nullptr;              // the tab computed
  QLabel* Label4 = nullptr;              // its column header
  QListWidget* List1 = nullptr;          // primary lines
  QListWidget* List2 = nullptr;          // lines of the secondary category built last
  QListWidget* List3 = nullptr;          // the tab's secondary categories
  ZQLEADERBOARD* CustomBoard = nullptr;  // made at the first "Custom Leaders"
  platform::ScaleWithWindow* ReSize1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Redraw();
  // Selects an entry of a list without its handler running.
  static void Select(QComboBox* list, int entry);
  void VIEWCommand_Click();

  Program& p_;
  const LeaderBoardsState& tables_;
  ::ZQLeaders2010::LeadersWindow model_;
  bool settingUp_ = false;
  bool closed_ = false;
};

}  // namespace ui
