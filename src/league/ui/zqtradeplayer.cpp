#include "league/ui/zqtradeplayer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQTRADEPLAYER::ZQTRADEPLAYER(Program& p, int sourceTeam, int selectedPlayer, QWidget* parent)
    : QDialog(parent), p_(p), sourceTeam_(sourceTeam), selectedPlayer_(selectedPlayer) {
  setObjectName("ZQTRADEPLAYER");
  setWindowTitle("Trade Players");
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  resize(330, 400);
  Label1 = platform::Label(this, "", 10, 10, 310);
  Label1->setObjectName("Label1");
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(10, 35, 310, 310);
  TRADECommand = platform::Button(this, "TRADECommand", "&Trade", 10, 360, 200);
  CANCELCommand = platform::Button(this, "CANCELCommand", "&Cancel", 220, 360, 100);
  connect(TRADECommand, &QPushButton::clicked, this, [this] { TradeCommand_Click(); });
  connect(CANCELCommand, &QPushButton::clicked, this, &QDialog::reject);
}

bool ZQTRADEPLAYER::Trade(Program& p, int sourceTeam, int selectedPlayer, QWidget* owner) {
  ZQTRADEPLAYER window(p, sourceTeam, selectedPlayer, owner);
  return window.exec() == QDialog::Accepted;
}

void ZQTRADEPLAYER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ZQTRADEPLAYER::Form_Activate() {
  view_ = ::ZQTRADEPLAYER::Form_Activate(p_, selectedPlayer_);
  Label1->setText(QString::fromStdString(view_.Question));
  setWindowTitle(QString::fromStdString(view_.Question));
  TRADECommand->setText(QString::fromStdString(view_.TradeCaption));
  TeamList->clear();
  for (const std::string& name : view_.TeamNames) TeamList->addItem(QString::fromStdString(name));
}

void ZQTRADEPLAYER::TradeCommand_Click() {
  const int row = TeamList->currentRow();
  const int newTeam = row >= 0 && row < static_cast<int>(view_.RowTeam.size())
                          ? view_.RowTeam[static_cast<std::size_t>(row)]
                          : 0;
  if (::ZQTRADEPLAYER::TradeCommand_Click(p_, sourceTeam_, RosterPlace{selectedPlayer_}, newTeam) ==
      ::ZQTRADEPLAYER::TradeOutcome::Traded)
    accept();
}

}  // namespace ui
