#include "league/player_editing/ui/zqpositions.h"

#include <QPushButton>
#include <QTableWidgetItem>

#include "league/player_editing/roster_grids.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQPOSITIONS::ZQPOSITIONS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQPOSITIONS");
  setWindowTitle("Real Life Positions Played");
  SetWindowTexture(*this, p_);
  resize(430, 500);
  PlayerList = new platform::FlexGrid(this);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setGeometry(10, 10, 410, 440);
  Command1 = platform::Button(this, "Command1", "&Clear Positions", 10, 462, 150);
  OKCOMMAND = platform::Button(this, "OKCOMMAND", "&OK", 320, 462, 100);
  connect(PlayerList, &platform::FlexGrid::CellPressed, this, [this](int row, int col) {
    if (::ZQPOSITIONS::PlayerList_Click(p_, slot_, row, col)) DisplayGrid();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQPOSITIONS::Command1_Click(p_, slot_);
    DisplayGrid();
  });
  connect(OKCOMMAND, &QPushButton::clicked, this, [this] { accept(); });
}

void ZQPOSITIONS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TakeOwnerIcon(*this);
  DisplayGrid();
}

void ZQPOSITIONS::DisplayGrid() {
  const GridEditing::GridView view = ::ZQPOSITIONS::DisplayGrid(p_, slot_);
  PlayerList->ClearTexts();
  PlayerList->SetRows(static_cast<int>(view.Cells.size()));
  PlayerList->SetCols(4);
  PlayerList->SetFixedRows(1);
  PlayerList->SetFixedCols(1);
  for (int c = 0; c < 4; ++c) PlayerList->SetColWidthTwips(c, view.ColWidths[static_cast<std::size_t>(c)]);
  PlayerList->SetTexts(view.Cells);
  // Every cell of the four columns reads from its left, top corner.
  for (int r = 0; r < PlayerList->rowCount(); ++r)
    for (int c = 0; c < 4; ++c)
      if (QTableWidgetItem* cell = PlayerList->item(r, c)) cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace ui
