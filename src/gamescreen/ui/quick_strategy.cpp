#include "gamescreen/ui/quick_strategy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <string>
#include <utility>

#include "gamescreen/ui/bench_screen_color.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

QComboBox* List(QWidget* parent, const char* name, const char* caption, int x, int y) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(x, y, 110, 22);
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(x + 110, y, 150, 24);
  return list;
}

void Fill(QComboBox* list, const BenchListView& v) {
  list->clear();
  for (const std::string& item : v.Items) list->addItem(QString::fromStdString(item));
  list->setCurrentIndex(v.Row);
}

}  // namespace

ZQQUICKSTRATEGY::ZQQUICKSTRATEGY(Program& p, Side side, QWidget* parent)
    : QDialog(parent), p_(p), side_(side) {
  setObjectName("ZQQUICKSTRATEGY");
  setWindowTitle("Quick Strategy");
  setFixedSize(600, 300);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  Label1->setGeometry(10, 10, 580, 28);

  Frame3 = new QGroupBox("Defense", this);
  Frame3->setObjectName("Frame3");
  Frame3->setGeometry(10, 50, 285, 125);
  TypeList = List(Frame3, "TypeList", "Type", 10, 22);
  PressureList = List(Frame3, "PressureList", "Pressure", 10, 55);
  HelpList = List(Frame3, "HelpList", "Help", 10, 88);
  PaceList = List(this, "PaceList", "Offense Pace", 315, 72);
  InsideOffenseList = List(this, "InsideOffenseList", "Inside Players", 315, 105);
  CrashBoardsList = List(this, "CrashBoardsList", "Crash Boards", 315, 138);

  AutoSubWhenTiredCheck = new QCheckBox("Auto Sub When Tired", this);
  AutoSubWhenTiredCheck->setObjectName("AutoSubWhenTiredCheck");
  AutoSubWhenTiredCheck->setGeometry(20, 190, 260, 22);
  AutoSubWhenFoulTroubleCheck = new QCheckBox("Auto Sub When In Foul Trouble", this);
  AutoSubWhenFoulTroubleCheck->setObjectName("AutoSubWhenFoulTroubleCheck");
  AutoSubWhenFoulTroubleCheck->setGeometry(20, 215, 260, 22);
  UseRotationGridCheck = new QCheckBox("Use Rotation Grid", this);
  UseRotationGridCheck->setObjectName("UseRotationGridCheck");
  UseRotationGridCheck->setGeometry(20, 240, 260, 22);
  Command1 = new QPushButton("Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(470, 250, 110, 32);

  // A choice stores the code of its item at once.
  const std::pair<QComboBox*, bench::SideList> lists[] = {
      {TypeList, bench::SideList::Type},
      {PressureList, bench::SideList::Pressure},
      {HelpList, bench::SideList::Help},
      {PaceList, bench::SideList::Pace},
      {InsideOffenseList, bench::SideList::InsideOffense},
      {CrashBoardsList, bench::SideList::CrashBoardsOffense}};
  for (const auto& [list, which] : lists) {
    connect(list, &QComboBox::activated, this, [this, which](int row) {
      const BenchListView* v = nullptr;
      switch (which) {
        case bench::SideList::Type:
          v = &view_.TypeList;
          break;
        case bench::SideList::Pressure:
          v = &view_.PressureList;
          break;
        case bench::SideList::Help:
          v = &view_.HelpList;
          break;
        case bench::SideList::Pace:
          v = &view_.PaceList;
          break;
        case bench::SideList::InsideOffense:
          v = &view_.InsideOffenseList;
          break;
        case bench::SideList::CrashBoardsOffense:
          v = &view_.CrashBoardsList;
          break;
        case bench::SideList::CrashBoardsDefense:
          return;  // not offered here
      }
      if (row < 0 || row >= static_cast<int>(v->Codes.size())) return;
      ::ZQQUICKSTRATEGY::ListClick(p_, side_, which, v->Codes[static_cast<std::size_t>(row)]);
    });
  }
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQQUICKSTRATEGY::Ok(p_, side_, AutoSubWhenTiredCheck->isChecked(),
                          AutoSubWhenFoulTroubleCheck->isChecked(), UseRotationGridCheck->isChecked());
    accept();
  });
  SetWindowTexture(*this, p_);
}

void ZQQUICKSTRATEGY::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  view_ = ::ZQQUICKSTRATEGY::Activate(p_, side_);
  Label1->setText(QString::fromStdString(view_.Label1));
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::Window, StoredColor(view_.Label1BackColor));
  pal.setColor(QPalette::WindowText, StoredColor(view_.Label1ForeColor));
  Label1->setPalette(pal);
  Fill(TypeList, view_.TypeList);
  Fill(PaceList, view_.PaceList);
  Fill(InsideOffenseList, view_.InsideOffenseList);
  Fill(HelpList, view_.HelpList);
  Fill(PressureList, view_.PressureList);
  Fill(CrashBoardsList, view_.CrashBoardsList);
  AutoSubWhenTiredCheck->setChecked(view_.AutoSubWhenTiredCheck == 1);
  AutoSubWhenFoulTroubleCheck->setChecked(view_.AutoSubWhenFoulTroubleCheck == 1);
  UseRotationGridCheck->setChecked(view_.UseRotationGridCheck == 1);
}

void ShowQuickStrategy(Program& p, Side side, QWidget* parent) {
  ZQQUICKSTRATEGY window(p, side, parent);
  window.exec();
}

}  // namespace ui
