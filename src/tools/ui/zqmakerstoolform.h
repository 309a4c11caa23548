// The maker's tools window "ZqMakersToolForm": the maker's data tools grouped in frames. Tools not built
// yet keep their buttons, disabled.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
struct Program;

namespace ui {

class ZqMakersToolForm : public QDialog {
  Q_OBJECT
 public:
  explicit ZqMakersToolForm(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  QGroupBox *ToolsFrame = nullptr, *Frame2 = nullptr, *Frame1 = nullptr, *TestToolsFrame = nullptr;
  std::map<std::string, QPushButton*> Buttons;  // by object name
  QPushButton* ExitCommand = nullptr;

  // The engine test panel in TestToolsFrame: the weight lists by row 1..5 and column 0..5 (Man-Out,
  // Man-In, Help-Out from OUT, Help-Out from IN, Help-In from OUT, Help-In from IN), named
  // "<array>_<row>", its three switches and the button that restores the default weights.
  std::array<std::array<QComboBox*, 6>, 6> TestToolLists{};
  QCheckBox *TeamDefensiveRatingAdjustmentCheck = nullptr, *DefenseRatingsCheck = nullptr,
            *TestShotAdjCheck = nullptr;
  QPushButton* TestDefaultCommand = nullptr;
  // Selects the default weight in each of the 30 lists; the switches keep their values.
  void DefaultTestDefaultCommand();

 private:
  void BuildTestPanel();
  Program& p_;
};

}  // namespace ui
