// The schedule generator window "Computer Generate  Schedule": the first day of the season, the games
// per team and the divisional games per rival, and the button that generates the schedule. Hidden, not
// destroyed, by Cancel and by a completed run: the owner keeps it, and a later opening finds the
// choices of the last one. While the generator works, the window stays painted and shows how far it
// has come: "Please Wait.." and a dot per pass in its caption, the pass and a bar of that pass's
// share done; its controls are disabled and it cannot be closed until the run ends.
#pragma once

#include <QDialog>

#include "league/schedule/schedule_generator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
struct Program;

namespace ui {

class ZQCOMPUTERSCHEDULE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQCOMPUTERSCHEDULE(Program& p, QWidget* parent = nullptr);

  // The generator with the start the lists select, as the Generate button runs it after the question.
  ::ZQCOMPUTERSCHEDULE::GeneratorRun COMPUTERGENERATESCHEDULE();

  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* MonthList = nullptr;
  QComboBox* DayList = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* GAMETEXT = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* DIVISIONTEXT = nullptr;
  QPushButton* GENERATECommand = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* ProgressLabel = nullptr;            // "Pass 2", while the generator works
  QProgressBar* GeneratorProgress = nullptr;  // the share of the pass done

  // Escape: hides the window, except while the generator works.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ::ZQCOMPUTERSCHEDULE::GeneratorStart Start() const;
  void Finished(const ::ZQCOMPUTERSCHEDULE::GeneratorRun& run);
  void GENERATECommandClick();
  void Command1Click();
  // Runs the generator with the window showing its progress; the window's controls are off meanwhile.
  template <class Run>
  auto Generate(Run run);
  void ShowProgress(const ::ZQCOMPUTERSCHEDULE::GeneratorProgress& progress);

  Program& p_;
  bool generating_ = false;
  QString titleBeforeRun_;  // the caption a refused run puts back
};

}  // namespace ui
