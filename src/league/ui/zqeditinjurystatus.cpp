#include "league/ui/zqeditinjurystatus.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "league/transactions/injury_editor.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

QListWidget* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int x, int y) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(x, y, 130, 160);
  for (const std::string& e : entries) list->addItem(QString::fromStdString(e));
  return list;
}

}  // namespace

ZqEditInjuryStatus::ZqEditInjuryStatus(Program& p, TeamSlot slot, int place, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), place_(place) {
  setObjectName("ZqEditInjuryStatus");
  setWindowTitle("Form1");
  TakeOwnerIcon(*this);
  setModal(true);
  resize(300, 290);
  Label30 = platform::Label(this, "Current Suspension", 10, 10, 130);
  Label30->setObjectName("Label30");
  SuspensionText = new QLineEdit(this);
  SuspensionText->setObjectName("SuspensionText");
  SuspensionText->setGeometry(145, 8, 60, 22);
  Label1 = platform::Label(this, "Select injury return date and click OK.", 10, 40, 280);
  Label1->setObjectName("Label1");
  ReturnMonthList = List(this, "ReturnMonthList", ::ZqEditInjuryStatus::ReturnMonthEntries(p), 10, 65);
  ReturnDayList = List(this, "ReturnDayList", ::ZqEditInjuryStatus::ReturnDayEntries(), 150, 65);
  Command1 = platform::Button(this, "Command1", "Ok", 100, 240, 100);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ZqEditInjuryStatus::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZqEditInjuryStatus::Activate() {
  const auto v = ::ZqEditInjuryStatus::Activate(p_.teamSlots.Player(slot_, place_));
  setWindowTitle(QString::fromStdString(v.Caption));
  SuspensionText->setText(QString::fromStdString(v.SuspensionText));
  ReturnMonthList->setCurrentRow(v.ReturnMonth);
  ReturnDayList->setCurrentRow(v.ReturnDay);
}

void ZqEditInjuryStatus::Command1_Click() {
  hide();
  ::ZqEditInjuryStatus::Ok(p_.teamSlots.Player(slot_, place_), SuspensionText->text().toStdString(),
                           ReturnMonthList->currentRow(), ReturnDayList->currentRow());
  accept();
}

bool ShowEditInjuryStatus(Program& p, TeamSlot slot, int place, QWidget* owner) {
  if (p.session.flags.GameInProgress || place < 1 || place > 30) return false;
  ZqEditInjuryStatus window(p, slot, place, owner);
  window.exec();
  return true;
}

}  // namespace ui
