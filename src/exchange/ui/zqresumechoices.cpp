#include "exchange/ui/zqresumechoices.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "engine/control/setup_calls.h"
#include "exchange/folders/resume_list.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQRESUMECHOICES::ZQRESUMECHOICES(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQRESUMECHOICES");
  setWindowTitle("Resume Game");
  setFixedSize(360, 380);

  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(10, 10, 340, 270);
  File1->viewport()->installEventFilter(this);
  Label1 = new QLabel("Double click to resume game.", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 288, 340, 20);
  ClearCommand = new QPushButton("&Clear Saved Games", this);
  ClearCommand->setObjectName("ClearCommand");
  ClearCommand->setGeometry(10, 330, 170, 32);
  CancelCommand = new QPushButton("Exit", this);
  CancelCommand->setObjectName("CancelCommand");
  CancelCommand->setGeometry(230, 330, 120, 32);

  connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ZQGAMECALLS::SetBoxFileName(p_, item->text().toStdString());
    accept();
  });
  connect(ClearCommand, &QPushButton::clicked, this, [this] {
    if (!::ZQRESUMECHOICES::ClearSavedGames(p_)) return;
    RefreshList();
    accept();
  });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });
  SetWindowTexture(*this, p_, kDefaultTextureFile);  // this window's own picture, not TextureFile's
}

void ZQRESUMECHOICES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  RefreshList();
}

void ZQRESUMECHOICES::RefreshList() {
  File1->clear();
  for (const std::string& name : ::ZQRESUMECHOICES::ListSavedGames(p_))
    File1->addItem(QString::fromStdString(name));
}

// A mouse button on the list: with no game highlighted a beep; the right button on a highlighted game
// asks to delete it.
bool ZQRESUMECHOICES::eventFilter(QObject* watched, QEvent* event) {
  if (watched == File1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QListWidgetItem* highlighted = File1->currentItem();
    if (highlighted == nullptr) {
      QApplication::beep();
    } else if (mouse->button() == Qt::RightButton) {
      ::ZQRESUMECHOICES::AskDeleteSavedGame(p_, highlighted->text().toStdString());
      RefreshList();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
