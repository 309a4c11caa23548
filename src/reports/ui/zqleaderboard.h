// The custom leader-board window "Veltro! Ruduvadodu Leader Boards": up to 50 key reports, each a
// primary average list and a grid of 15 sections of three statistics, edited and built into a report.
#pragma once

#include <QDialog>

#include "reports/leaders/key_reports.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQLEADERBOARD : public QDialog {
  Q_OBJECT
 public:
  ZQLEADERBOARD(Program& p, const LeaderBoardsState& tables, QWidget* parent = nullptr);

  void ShowModal() { exec(); }
  const ::ZQLEADERBOARD::LeaderBoard& Model() const { return model_; }

  QGroupBox* Frame2 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Clear Grid"
  QPushButton* BuildViewCommand = nullptr;
  QPushButton* Command2 = nullptr;  // "E&xit"
  QListWidget* TeamList = nullptr;
  QListWidget* Zlist = nullptr;
  QComboBox* MainDisplay = nullptr;
  QComboBox* MainList = nullptr;
  QComboBox* SubList = nullptr;
  QComboBox* ReportList = nullptr;
  QLineEdit* ReportText = nullptr;
  QComboBox* KeyList = nullptr;
  platform::FlexGrid* LeaderGrid = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // Each time the window becomes active (shown, or back from the report viewer): the main window's
  // icon, the settings file read again and the current report shown.
  void Activate();
  // Shows the model: the grid, the captions and the lists' choices, without their handlers running.
  void Redraw();
  void FillReportList();

  Program& p_;
  const LeaderBoardsState& tables_;
  ::ZQLEADERBOARD::LeaderBoard model_;
  bool settingUp_ = false;
};

}  // namespace ui
