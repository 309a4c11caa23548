#include "gamescreen/ui/quick_one_player_sub.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "gamescreen/ui/bench_screen_color.h"
#include "platform/fixed_font.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQquickOnePlayerSub::ZQquickOnePlayerSub(Program& p, Side side, int slot, QWidget* parent)
    : QDialog(parent), p_(p), side_(side), slot_(slot) {
  setObjectName("ZQquickOnePlayerSub");
  setWindowTitle("Quick Sub");
  setFixedSize(520, 420);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAutoFillBackground(true);
  Label1->setGeometry(10, 10, 500, 26);
  PlayerList = new QListWidget(this);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setFont(platform::FixedColumnFont());
  PlayerList->setGeometry(10, 64, 500, 250);
  // The heading stands over the list's last three columns: minutes from character 31, in the list's font.
  Label2 = new QLabel("Min Ave Pf", this);
  Label2->setObjectName("Label2");
  Label2->setFont(PlayerList->font());
  const int column30 = QFontMetrics(PlayerList->font()).horizontalAdvance(QString(30, ' '));
  Label2->setGeometry(10 + PlayerList->frameWidth() + 2 + column30, 42, 180, 20);
  Frame2 = new QGroupBox("Substitution Options", this);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(10, 322, 300, 84);
  AutoSubWhenTiredCheck = new QCheckBox("Auto Sub When Tired", Frame2);
  AutoSubWhenTiredCheck->setObjectName("AutoSubWhenTiredCheck");
  AutoSubWhenTiredCheck->setGeometry(10, 24, 280, 22);
  AutoSubWhenFoulTroubleCheck = new QCheckBox("Auto Sub When In Foul Trouble", Frame2);
  AutoSubWhenFoulTroubleCheck->setObjectName("AutoSubWhenFoulTroubleCheck");
  AutoSubWhenFoulTroubleCheck->setGeometry(10, 50, 280, 22);
  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(400, 360, 110, 32);

  connect(PlayerList, &QListWidget::itemDoubleClicked, this, [this] {
    if (::ZQquickOnePlayerSub::PlayerListDblClick(p_, side_, slot_, view_, PlayerList->currentRow(),
                                                  AutoSubWhenTiredCheck->isChecked(),
                                                  AutoSubWhenFoulTroubleCheck->isChecked())) {
      accept();
    }
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQquickOnePlayerSub::Ok(p_, side_, AutoSubWhenTiredCheck->isChecked(),
                              AutoSubWhenFoulTroubleCheck->isChecked());
    reject();
  });
  SetWindowTexture(*this, p_);
}

void ZQquickOnePlayerSub::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  const int selected = p_.session.game.OnCourt[side_][slot_];
  view_ = ::ZQquickOnePlayerSub::Activate(p_, side_, slot_, RosterPlace{selected});
  setWindowTitle(QString::fromStdString(view_.Caption));
  Label1->setText(QString::fromStdString(view_.Label1));
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::Window, StoredColor(view_.Label1BackColor));
  pal.setColor(QPalette::WindowText, StoredColor(view_.Label1ForeColor));
  Label1->setPalette(pal);
  AutoSubWhenTiredCheck->setChecked(view_.AutoSubWhenTiredCheck == 1);
  AutoSubWhenFoulTroubleCheck->setChecked(view_.AutoSubWhenFoulTroubleCheck == 1);
  PlayerList->clear();
  for (const std::string& line : view_.PlayerList) PlayerList->addItem(QString::fromStdString(line));
}

bool ShowQuickOnePlayerSub(Program& p, Side side, int slot, QWidget* parent) {
  if ((side != Side::Visitor && side != Side::Home) || slot < 1 || slot > 5) return false;
  ZQquickOnePlayerSub window(p, side, slot, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace ui
