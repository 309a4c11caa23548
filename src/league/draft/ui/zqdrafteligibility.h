// The window "Set Draft Eligibility": the least and most base year, age, games and minutes of a
// draftable player. "Ok" (also Enter and Esc) stores the corrected ranges in the league's rules.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QCloseEvent;
class QShowEvent;
struct Program;

namespace ui {

class ZqDraftEligibility : public QDialog {
  Q_OBJECT
 public:
  explicit ZqDraftEligibility(Program& p, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QLineEdit* YearMinText = nullptr;
  QLineEdit* YearMaxText = nullptr;
  QLineEdit* AgeMinText = nullptr;
  QLineEdit* AgeMaxText = nullptr;
  QLineEdit* GMinText = nullptr;
  QLineEdit* GMaxText = nullptr;
  QLineEdit* MMinText = nullptr;
  QLineEdit* MMaxText = nullptr;
  QPushButton* Command1 = nullptr;

  void reject() override;  // Esc presses "Ok"

 protected:
  void closeEvent(QCloseEvent* event) override;  // the title bar: hides, changes nothing
  void showEvent(QShowEvent* event) override;

 private:
  void Command1Click();
  Program& p_;
};

}  // namespace ui
