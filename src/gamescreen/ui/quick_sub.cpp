#include "gamescreen/ui/quick_sub.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <string>

#include "gamescreen/ui/bench_screen_color.h"
#include "gamescreen/ui/compact_grid.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQQUICKSUB::ZQQUICKSUB(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQQUICKSUB");
  setWindowTitle("Quick Sub");
  setFixedSize(900, 520);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAutoFillBackground(true);
  Label1->setGeometry(10, 10, 880, 26);
  LineupGrid = new platform::FlexGrid(this);
  LineupGrid->setObjectName("LineupGrid");
  LineupGrid->SetRows(6);
  LineupGrid->SetCols(2);
  LineupGrid->SetFixedRows(1);
  LineupGrid->SetFixedCols(1);
  LineupGrid->setGeometry(10, 44, 200, 150);
  UseCompactGrid(*LineupGrid);
  RosterGrid = new platform::FlexGrid(this);
  RosterGrid->setObjectName("RosterGrid");
  RosterGrid->setGeometry(10, 204, 880, 250);
  UseCompactGrid(*RosterGrid);
  Label3 = new QLabel("Sub For ? Minutes", this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(230, 50, 140, 22);
  MinuteList = new QComboBox(this);
  MinuteList->setObjectName("MinuteList");
  MinuteList->setGeometry(230, 74, 140, 24);
  Frame2 = new QGroupBox("Substitution Options", this);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(400, 44, 300, 84);
  AutoSubWhenTiredCheck = new QCheckBox("Auto Sub When Tired", Frame2);
  AutoSubWhenTiredCheck->setObjectName("AutoSubWhenTiredCheck");
  AutoSubWhenTiredCheck->setGeometry(10, 24, 280, 22);
  AutoSubWhenFoulTroubleCheck = new QCheckBox("Auto Sub When In Foul Trouble", Frame2);
  AutoSubWhenFoulTroubleCheck->setObjectName("AutoSubWhenFoulTroubleCheck");
  AutoSubWhenFoulTroubleCheck->setGeometry(10, 50, 280, 22);
  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(780, 470, 110, 32);

  connect(RosterGrid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int) { ::ZQQUICKSUB::RosterGridClick(p_, view_, row); });
  connect(LineupGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) {
    const ::ZQQUICKSUB::Placing placing = ::ZQQUICKSUB::LineupGridClick(
        p_, view_, row, col, MinuteList->currentIndex(), AutoSubWhenTiredCheck->isChecked(),
        AutoSubWhenFoulTroubleCheck->isChecked());
    if (placing == ::ZQQUICKSUB::Placing::Beep) QApplication::beep();
    DrawLineup();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (::ZQQUICKSUB::Ok(p_, AutoSubWhenTiredCheck->isChecked(), AutoSubWhenFoulTroubleCheck->isChecked()))
      accept();
  });
  SetWindowTexture(*this, p_);
}

void ZQQUICKSUB::DrawLineup() {
  for (int r = 1; r <= 5; ++r) {
    for (int c = 0; c < 2; ++c)
      LineupGrid->SetTextMatrix(r, c,
                                view_.LineupGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  }
}

void ZQQUICKSUB::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  view_ = ::ZQQUICKSUB::Activate(p_);

  LineupGrid->ClearTexts();
  LineupGrid->SetColWidthTwips(0, 1400);
  LineupGrid->SetColWidthTwips(1, 1400);
  LineupGrid->SetTextMatrix(0, 1, "Player");
  DrawLineup();
  AutoSubWhenTiredCheck->setChecked(view_.AutoSubWhenTiredCheck == 1);
  AutoSubWhenFoulTroubleCheck->setChecked(view_.AutoSubWhenFoulTroubleCheck == 1);
  MinuteList->clear();
  for (const std::string& item : view_.MinuteList) MinuteList->addItem(QString::fromStdString(item));
  MinuteList->setCurrentIndex(view_.MinuteRow);
  Label1->setText(QString::fromStdString(view_.Label1));
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::Window, StoredColor(view_.Label1BackColor));
  pal.setColor(QPalette::WindowText, StoredColor(view_.Label1ForeColor));
  Label1->setPalette(pal);

  RosterGrid->clear();
  RosterGrid->SetCols(::ZQQUICKSUB::kRosterColumns);
  RosterGrid->SetRows(static_cast<int>(view_.RosterGrid.size()));
  RosterGrid->SetFixedRows(1);
  RosterGrid->SetFixedCols(1);
  const int width = RosterGrid->WidthTwips();
  RosterGrid->SetColWidthTwips(0, static_cast<int>(std::lround(width * 1.75 / 17)));
  RosterGrid->SetColWidthTwips(1, static_cast<int>(std::lround(width / 17.0)));
  for (int c = 2; c <= 16; ++c) RosterGrid->SetColWidthTwips(c, 520);
  for (int c = 17; c <= 19; ++c) RosterGrid->SetColWidthTwips(c, 550);
  for (std::size_t r = 0; r < view_.RosterGrid.size(); ++r) {
    for (int c = 0; c < ::ZQQUICKSUB::kRosterColumns; ++c)
      RosterGrid->SetTextMatrix(static_cast<int>(r), c, view_.RosterGrid[r][static_cast<std::size_t>(c)]);
  }
}

void ShowQuickSub(Program& p, QWidget* parent) {
  ZQQUICKSUB window(p, parent);
  window.exec();
}

}  // namespace ui
