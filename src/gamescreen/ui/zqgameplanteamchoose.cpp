#include "gamescreen/ui/zqgameplanteamchoose.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "platform/fixed_font.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqGamePlanTeamChoose::ZqGamePlanTeamChoose(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqGamePlanTeamChoose");
  setWindowTitle("Choose Opponent For Game Plan");
  setFixedSize(320, 420);
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(10, 10, 300, 360);
  TeamList->setFont(platform::FixedColumnFont());
  Command1 = new QPushButton("Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(210, 380, 100, 28);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  connect(TeamList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (::ZqGamePlanTeamChoose::Choose(p_, choice_, TeamList->row(item))) accept();
  });
}

void ZqGamePlanTeamChoose::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  Refresh();
}

void ZqGamePlanTeamChoose::Refresh() {
  choice_ = ::ZqGamePlanTeamChoose::BuildChoice(p_);
  setWindowTitle(QString::fromStdString(choice_.Caption));
  TeamList->clear();
  for (const std::string& item : choice_.Items) TeamList->addItem(QString::fromStdString(item));
}

}  // namespace ui
