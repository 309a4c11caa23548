#include "exchange/ui/zqcopydatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "base/numtext.h"
#include "exchange/folders/league_copy.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

}  // namespace

ZQCOPYDATABASE::ZQCOPYDATABASE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQCOPYDATABASE");
  setWindowTitle("Copy Database");
  setFixedSize(520, 170);

  Label4 = new QLabel("Copy current database.", this);
  Label4->setObjectName("Label4");
  Label4->setGeometry(10, 10, 500, 20);
  Label3 = new QLabel("Current Folder:", this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(10, 40, 100, 20);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setGeometry(110, 40, 400, 20);
  Label2 = new QLabel("Copy To:", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 72, 100, 20);
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(110, 70, 400, 24);
  Command2 = new QPushButton("Copy &Database", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(10, 120, 150, 32);
  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(170, 120, 120, 32);

  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
}

void ZQCOPYDATABASE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  Label1->setText(Q(numtext::RTrim(p_.folders.LeagueFolder)));
  Text1->setText(Q(::ZQCOPYDATABASE::DefaultTarget(p_)));
}

void ZQCOPYDATABASE::Command2Click() {
  setCursor(Qt::WaitCursor);
  const std::string typed = Text1->text().toStdString();
  std::string shown = typed;
  const bool done = ::ZQCOPYDATABASE::CopyDatabase(p_, typed, &shown);
  Text1->setText(Q(shown));
  unsetCursor();
  if (done) accept();
}

}  // namespace ui
