// The schedule generator window "Computer Generate  Schedule": the first day of the season, the games
// per team and the divisional games per rival, and the button that generates the schedule. Hidden, not
// destroyed, by Cancel and by a completed run: the owner keeps it, and a later opening finds the
// choices of the last one. While the generator works, the caption reads "Please Wait.." and a dot per
// pass, under the hourglass pointer; the run does not yield to the event loop.
#pragma once

#include <QDialog>

#include "league/schedule/schedule_generator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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

 private:
  ::ZQCOMPUTERSCHEDULE::GeneratorStart Start() const;
  void Finished(const ::ZQCOMPUTERSCHEDULE::GeneratorRun& run);
  void GENERATECommandClick();
  void Command1Click();
  template <class Run>
  auto Generate(Run run);

  Program& p_;
  QString titleBeforeRun_;  // the caption a refused run puts back
};

}  // namespace ui
