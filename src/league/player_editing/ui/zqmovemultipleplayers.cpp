#include "league/player_editing/ui/zqmovemultipleplayers.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

using platform::Q;

ZqMoveMultiplePlayers::ZqMoveMultiplePlayers(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), logic_(p) {
  setObjectName("ZqMoveMultiplePlayers");
  setWindowTitle("Move Multiple Players");
  TakeOwnerIcon(*this);
  resize(560, 470);
  TeamLabel = platform::Label(this, "", 10, 10, 540);
  TeamLabel->setObjectName("TeamLabel");
  PlayerList = new QListWidget(this);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setSelectionMode(QAbstractItemView::MultiSelection);
  PlayerList->setGeometry(10, 40, 300, 420);
  TeamList = new QComboBox(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(320, 40, 230, 24);
  TradeCommand = platform::Button(this, "TradeCommand", "Trade Players", 320, 70, 230);
  DeleteCommand = platform::Button(this, "DeleteCommand", "Delete Players", 320, 140, 230);
  ReleaseCommand =
      platform::Button(this, "ReleaseCommand", "Release Players To Free Agent Pool", 320, 175, 230);
  ExitCommand = platform::Button(this, "ExitCommand", "Exit", 320, 434, 230);
  connect(TeamList, &QComboBox::activated, this, [this](int row) { logic_.TeamList_Click(row); });
  connect(TradeCommand, &QPushButton::clicked, this, [this] { logic_.TradeCommand_Click(); });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] {
    if (logic_.DeleteCommand_Click(SelectedRows())) accept();
  });
  connect(ReleaseCommand, &QPushButton::clicked, this, [this] {
    if (logic_.ReleaseCommand_Click(SelectedRows())) accept();
  });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { accept(); });
}

void ZqMoveMultiplePlayers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  logic_.Form_Activate(slot_, team_, teamLabel_);
  Draw();
}

void ZqMoveMultiplePlayers::Draw() {
  const ::ZqMoveMultiplePlayers::View& v = logic_.view();
  TeamLabel->setText(Q(v.TeamLabel));
  TeamLabel->setStyleSheet("background-color: " + platform::CssColor(v.LabelBackColor) +
                           "; color: " + platform::CssColor(v.LabelForeColor) + ";");
  PlayerList->clear();
  for (const std::string& row : v.PlayerRows) PlayerList->addItem(Q(row));
  const QSignalBlocker block(TeamList);
  TeamList->clear();
  for (const std::string& row : v.TeamRows) TeamList->addItem(Q(row));
  TeamList->setCurrentIndex(0);
}

std::vector<int> ZqMoveMultiplePlayers::SelectedRows() const {
  std::vector<int> rows;
  for (int r = 0; r < PlayerList->count(); ++r)
    if (PlayerList->item(r)->isSelected()) rows.push_back(r);
  return rows;
}

}  // namespace ui
