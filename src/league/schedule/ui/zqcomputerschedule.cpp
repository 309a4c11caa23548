#include "league/schedule/ui/zqcomputerschedule.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>

#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQCOMPUTERSCHEDULE::ZQCOMPUTERSCHEDULE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQCOMPUTERSCHEDULE");
  setWindowTitle("Computer Generate  Schedule");
  setFixedSize(330, 290);

  Frame1 = new QGroupBox("Computer Scheduler", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(10, 10, 310, 160);
  Label1 = new QLabel("Start", Frame1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 28, 130, 22);
  MonthList = new QComboBox(Frame1);
  MonthList->setObjectName("MonthList");
  MonthList->setGeometry(150, 26, 100, 24);
  DayList = new QComboBox(Frame1);
  DayList->setObjectName("DayList");
  DayList->setGeometry(254, 26, 46, 24);
  Label3 = new QLabel("Games/Team", Frame1);
  Label3->setObjectName("Label3");
  Label3->setGeometry(10, 66, 130, 22);
  GAMETEXT = new QLineEdit("82", Frame1);
  GAMETEXT->setObjectName("GAMETEXT");
  GAMETEXT->setGeometry(150, 64, 60, 24);
  GAMETEXT->setToolTip(" Schedules must be an even number of games between 10 and 98. ");
  Label5 = new QLabel("Divisional Games/Opp", Frame1);
  Label5->setObjectName("Label5");
  Label5->setGeometry(10, 104, 140, 22);
  DIVISIONTEXT = new QLineEdit("4", Frame1);
  DIVISIONTEXT->setObjectName("DIVISIONTEXT");
  DIVISIONTEXT->setGeometry(150, 102, 60, 24);
  DIVISIONTEXT->setToolTip(" Divisional Games must be zero or an even number between 2 and 20 games. ");

  GENERATECommand = new QPushButton("&Generate Schedule", this);
  GENERATECommand->setObjectName("GENERATECommand");
  GENERATECommand->setGeometry(10, 184, 150, 32);
  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(170, 184, 150, 32);

  connect(GENERATECommand, &QPushButton::clicked, this, [this] { GENERATECommandClick(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });

  // Form_Load, once for the life of the window.
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  for (int m = 1; m <= 12; ++m) MonthList->addItem(QString::fromStdString(p_.phrases.MonthNames.at(m)));
  for (int d = 1; d <= 31; ++d) DayList->addItem(QString::number(d));
  MonthList->setCurrentIndex(1);  // October
  DayList->setCurrentIndex(29);   // the 30th
}

::ZQCOMPUTERSCHEDULE::GeneratorStart ZQCOMPUTERSCHEDULE::Start() const {
  // A list always has an entry selected; should it have none, the season starts on the window's default.
  ::ZQCOMPUTERSCHEDULE::GeneratorStart start;
  if (MonthList->currentIndex() >= 0) start.MonthPosition = MonthList->currentIndex();
  if (DayList->currentIndex() >= 0) start.DayPosition = DayList->currentIndex();
  return start;
}

// Runs the generator; each pass adds a dot to the caption. The hourglass shows from the first pass (the
// question and a refusal of the inputs come before it) until the run has ended, its closing message
// included.
template <class Run>
auto ZQCOMPUTERSCHEDULE::Generate(Run run) {
  titleBeforeRun_ = windowTitle();
  bool busy = false;
  const auto result = run([this, &busy](int pass) {
    setWindowTitle(
        pass > 0 ? QString::fromStdString("Please Wait.." + std::string(static_cast<std::size_t>(pass), '.'))
                 : QString());
    if (!busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    busy = true;
  });
  if (busy) QApplication::restoreOverrideCursor();
  return result;
}

::ZQCOMPUTERSCHEDULE::GeneratorRun ZQCOMPUTERSCHEDULE::COMPUTERGENERATESCHEDULE() {
  const auto run = Generate([this](const ::ZQCOMPUTERSCHEDULE::ProgressHook& progress) {
    return ::ZQCOMPUTERSCHEDULE::COMPUTERGENERATESCHEDULE(p_, Start(), progress);
  });
  Finished(run);
  return run;
}

void ZQCOMPUTERSCHEDULE::Finished(const ::ZQCOMPUTERSCHEDULE::GeneratorRun& run) {
  using ::ZQCOMPUTERSCHEDULE::GeneratorOutcome;
  if (run.Outcome == GeneratorOutcome::Rejected) {  // open for a correction, with its caption as it was
    setWindowTitle(titleBeforeRun_);
    return;
  }
  setWindowTitle(QString::fromStdString(run.Caption));
  if (run.Outcome == GeneratorOutcome::Completed) accept();
}

void ZQCOMPUTERSCHEDULE::GENERATECommandClick() {
  const std::optional<::ZQCOMPUTERSCHEDULE::GeneratorRun> run =
      Generate([this](const ::ZQCOMPUTERSCHEDULE::ProgressHook& progress) {
        return ::ZQCOMPUTERSCHEDULE::GenerateClicked(p_, GAMETEXT->text().toStdString(),
                                                     DIVISIONTEXT->text().toStdString(), Start(), progress);
      });
  if (run) Finished(*run);
}

void ZQCOMPUTERSCHEDULE::Command1Click() {
  ::ZQCOMPUTERSCHEDULE::CancelClicked(p_);
  accept();
}

}  // namespace ui
