// The window "Veltro! Ruduvadodu General Managers": for each team of the league, whether the user or
// the computer makes its draft picks, and the computer general manager's four preferences. The changes
// stay in memory until "&Ok" (also Esc) writes the draft files.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QCloseEvent;
class QShowEvent;
struct Program;

namespace ui {

class ZQDRAFTGENERALMANAGERS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQDRAFTGENERALMANAGERS(Program& p, QWidget* parent = nullptr);

  QListWidget* TeamList = nullptr;
  QLabel* TeamLabel = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 3> GMOption{};  // 1 "Human", 2 "Computer"
  std::array<QScrollBar*, 5> Scroll{};      // 1..4: scoring, rebounding, passing, defense
  QPushButton* Command1 = nullptr;
  QMenuBar* MenuBar = nullptr;
  QAction* ALLCOMPUTERGM = nullptr;
  QAction* ALLHUMANGM = nullptr;

  int ShownTeam() const { return shownTeam_; }
  void reject() override;  // Esc presses "&Ok"

 protected:
  void closeEvent(QCloseEvent* event) override;  // the title bar: hides, changes nothing
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayTeam();
  void Command1Click();
  Program& p_;
  std::vector<int> teams_;
  int shownTeam_ = 0;
  bool displaying_ = false;
};

}  // namespace ui
