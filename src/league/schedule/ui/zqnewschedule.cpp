#include "league/schedule/ui/zqnewschedule.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQNEWSCHEDULE::ZQNEWSCHEDULE(Program& p, ::ZQNEWSCHEDULE::NameMode mode, QWidget* parent)
    : QDialog(parent), p_(p), mode_(mode) {
  setObjectName("ZQNEWSCHEDULE");
  setWindowTitle("Enter Schedule Name");
  setFont(QFont("Arial", 9));
  TakeOwnerIcon(*this);
  setFixedSize(330, 110);

  Label1 = new QLabel("Schedule Name", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(12, 14, 120, 20);
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(12, 36, 250, 24);
  Text1->setText(QString::fromStdString(::ZQNEWSCHEDULE::StartingText(p_, mode_)));
  Label2 = new QLabel(".skd", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(268, 36, 50, 24);
  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(120, 72, 95, 28);
  Command1->setDefault(true);
  Command2 = new QPushButton("&Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(222, 72, 95, 28);

  connect(Command1, &QPushButton::clicked, this, &ZQNEWSCHEDULE::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void ZQNEWSCHEDULE::Command1_Click() {
  if (::ZQNEWSCHEDULE::Command1_Click(p_, mode_, Text1->text().toStdString())) accept();
}

}  // namespace ui
