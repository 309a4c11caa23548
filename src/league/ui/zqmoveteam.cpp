#include "league/ui/zqmoveteam.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "league/organisation/move_team.h"
#include "platform/fixed_font.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

using platform::Q;

ZQMOVETEAM::ZQMOVETEAM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQMOVETEAM");
  setWindowTitle("Move Team");
  SetWindowTexture(*this, p_);
  resize(460, 520);
  Frame1 = platform::Frame(this, "Frame1", "", 10, 5, 440, 420);
  List1 = new QListWidget(Frame1);
  List1->setObjectName("List1");
  List1->setGeometry(10, 25, 420, 385);
  List1->setFont(platform::FixedColumnFont(9));
  Label1 = platform::Label(this, "Double-click a blank location for the team.", 10, 435, 440);
  Label1->setObjectName("Label1");
  Command1 = platform::Button(this, "Command1", "&Cancel", 340, 470, 110);
  connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
  connect(List1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
}

bool ZQMOVETEAM::ShowFor(int secondTeam) {
  secondTeam_ = secondTeam;
  moved_ = false;
  exec();
  return moved_;
}

void ZQMOVETEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TakeOwnerIcon(*this);
  Form_Activate();
}

void ZQMOVETEAM::Form_Activate() {
  Frame1->setTitle(Q(::ZQMOVETEAM::FrameCaption(p_, secondTeam_)));
  List1->clear();
  for (const std::string& line : ::ZQMOVETEAM::ListLines(p_)) List1->addItem(Q(line));
}

void ZQMOVETEAM::List1_DblClick(int line) {
  if (!::ZQMOVETEAM::List1_DblClick(p_, secondTeam_, line)) return;
  moved_ = true;
  hide();
}

}  // namespace ui
