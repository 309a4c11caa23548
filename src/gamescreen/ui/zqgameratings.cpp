#include "gamescreen/ui/zqgameratings.h"

#include <QPushButton>
#include <QShowEvent>

#include "gamescreen/strategy/team_ratings.h"
#include "gamescreen/ui/compact_grid.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQGAMERATINGS::ZQGAMERATINGS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQGAMERATINGS");
  setWindowTitle("Team Ratings");
  setFixedSize(350, 300);
  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(10, 10, 330, 240);
  UseCompactGrid(*Grid);
  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(240, 262, 100, 28);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  SetWindowTexture(*this, p_);
}

void ZQGAMERATINGS::ShowForGame(Program& p, QWidget* parent) {
  ZQGAMERATINGS window(p, parent);
  window.exec();
}

void ZQGAMERATINGS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  Refresh();
}

void ZQGAMERATINGS::Refresh() {
  const std::vector<std::vector<std::string>> texts = ::ZQGAMERATINGS::RatingsGrid(p_);
  Grid->SetRows(::ZQGAMERATINGS::kRatingRows + 1);
  Grid->SetCols(3);
  Grid->SetFixedRows(1);
  Grid->SetFixedCols(1);
  Grid->ClearTexts();
  Grid->SetColWidthTwips(0, 1700);
  Grid->SetColWidthTwips(1, 1600);
  Grid->SetColWidthTwips(2, 1600);
  Grid->SetTexts(texts);
}

}  // namespace ui
