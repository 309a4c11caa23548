// The schedule name dialog "Enter Schedule Name": the name of a new blank schedule or the new name of the
// schedule in use, without its extension ".skd".
#pragma once

#include <QDialog>

#include "league/schedule/schedule_files.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct Program;

namespace ui {

class ZQNEWSCHEDULE : public QDialog {
  Q_OBJECT
 public:
  ZQNEWSCHEDULE(Program& p, ::ZQNEWSCHEDULE::NameMode mode, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 private:
  void Command1_Click();

  Program& p_;
  ::ZQNEWSCHEDULE::NameMode mode_;
};

}  // namespace ui
