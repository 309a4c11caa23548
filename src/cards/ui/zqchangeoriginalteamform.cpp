#include "cards/ui/zqchangeoriginalteamform.h"

#include <QLineEdit>
#include <QPushButton>

#include "cards/photos/player_photos.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqChangeOriginalTeamForm::ZqChangeOriginalTeamForm(Program& p, TeamSlot slot, int place, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), place_(place) {
  setObjectName("ZqChangeOriginalTeamForm");
  setWindowTitle("Change Original Team");
  TakeOwnerIcon(*this);
  setModal(true);
  resize(320, 110);
  Text1 = new QLineEdit("ABB", this);
  Text1->setObjectName("Text1");
  Text1->setMaxLength(3);
  Text1->setGeometry(120, 15, 80, 24);
  SaveCommand = platform::Button(this, "SaveCommand", "Save", 60, 60, 90);
  CancelCommand = platform::Button(this, "CancelCommand", "Cancel", 170, 60, 90);
  connect(SaveCommand, &QPushButton::clicked, this, [this] {
    ::ZqChangeOriginalTeamForm::Save(p_, slot_, place_, Text1->text().toStdString());
    accept();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });
}

void ZqChangeOriginalTeamForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZqChangeOriginalTeamForm::Activate() {
  setWindowTitle(platform::Q(::ZqChangeOriginalTeamForm::Caption(p_, slot_, place_)));
  Text1->setText(platform::Q(::ZqChangeOriginalTeamForm::Text(p_, slot_, place_)));
}

void ShowChangeOriginalTeam(Program& p, TeamSlot slot, int place, QWidget* owner) {
  ZqChangeOriginalTeamForm window(p, slot, place, owner);
  window.exec();
}

}  // namespace ui
