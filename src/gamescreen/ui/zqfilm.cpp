#include "gamescreen/ui/zqfilm.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>

#include "gamescreen/ui/tool_controls.h"
#include "platform/form_kit.h"
#include "platform/scale_with_window.h"
#include "shell/ui/window_texture.h"

namespace ui {

using tool::NamedLabel;
using tool::Q;

ZQFILM::ZQFILM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQFILM");
  setWindowTitle("Game Film");
  resize(540, 560);
  QFont print("Arial");
  print.setPointSizeF(9.75);
  print.setBold(true);
  setFont(print);
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);

  // The printed lines lie under the header labels: four blank lines come first.
  FilmText = NamedLabel(this, "FilmText", "", 10, 4, 520, 426);
  FilmText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (Side side : kSides) {
    const int y = 8 + (SideNumber(side) - 1) * 22;
    TeamLabel[side] = NamedLabel(this, side == Side::Visitor ? "TeamLabel_1" : "TeamLabel_2", "", 10, y, 150);
    TeamScore[side] = NamedLabel(this, side == Side::Visitor ? "TeamScore_1" : "TeamScore_2", "", 165, y, 40);
  }
  QuarterLabel = NamedLabel(this, "QuarterLabel", "Q", 220, 8, 50);
  ClockLabel = NamedLabel(this, "ClockLabel", "Clock", 220, 30, 70);

  FirstPlayCommand = platform::Button(this, "FirstPlayCommand", "&First Play", 10, 440, 125);
  PreviousPlayCommand = platform::Button(this, "PreviousPlayCommand", "&Previous Play", 140, 440, 125);
  NextPlayCommand = platform::Button(this, "NextPlayCommand", "&Next Play", 270, 440, 125);
  LastPlayCommand = platform::Button(this, "LastPlayCommand", "&Last Play", 400, 440, 125);
  PlayLabel = NamedLabel(this, "PlayLabel", "", 10, 470, 250);
  HScroll = new QScrollBar(Qt::Horizontal, this);
  HScroll->setObjectName("HScroll");
  HScroll->setGeometry(10, 494, 515, 18);
  HScroll->setRange(0, 0);
  Command1 = platform::Button(this, "Command1", "&Cancel", 205, 522, 125);

  connect(HScroll, &QScrollBar::valueChanged, this, [this](int position) {
    ::ZQFILM::HScroll_Change(p_, v_, position);
    Draw();
  });
  auto button = [this](QPushButton* b, void (*act)(Program&, ::ZQFILM::FilmViewer&)) {
    connect(b, &QPushButton::clicked, this, [this, act] {
      act(p_, v_);
      Draw();
    });
  };
  button(FirstPlayCommand, ::ZQFILM::FirstPlayCommand_Click);
  button(PreviousPlayCommand, ::ZQFILM::PreviousPlayCommand_Click);
  button(NextPlayCommand, ::ZQFILM::NextPlayCommand_Click);
  button(LastPlayCommand, ::ZQFILM::LastPlayCommand_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  ReSize1 = new platform::ScaleWithWindow(this);
}

ZQFILM& ZQFILM::For(Program& p, QWidget* owner) { return tool::Kept<ZQFILM>(p, owner); }
void ZQFILM::ShowFor(Program& p, QWidget* owner) { For(p, owner).ShowModal(); }

void ZQFILM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  ::ZQFILM::Form_Activate(p_, v_);
  Draw();
}

void ZQFILM::ShowPlay() {
  ::ZQFILM::ShowPlay(p_, v_);
  Draw();
}

void ZQFILM::Draw() {
  const ::ZQFILM::FilmView& view = v_.View;
  QStringList lines;
  for (const std::string& line : view.Lines) lines << Q(line);
  FilmText->setText(lines.join('\n'));
  for (Side side : kSides) {
    TeamLabel[side]->setText(Q(view.TeamLabel[static_cast<std::size_t>(side)]));
    TeamScore[side]->setText(Q(view.TeamScore[static_cast<std::size_t>(side)]));
  }
  QuarterLabel->setText(Q(view.QuarterLabel));
  ClockLabel->setText(Q(view.ClockLabel));
  PlayLabel->setText(Q(view.PlayLabel));
  {
    const QSignalBlocker quiet(HScroll);
    HScroll->setRange(0, view.ScrollMax);
    HScroll->setValue(view.ScrollValue);
  }
  for (QPushButton* b : {FirstPlayCommand, PreviousPlayCommand, NextPlayCommand, LastPlayCommand})
    b->setEnabled(view.ButtonsEnabled);
  HScroll->setEnabled(view.ButtonsEnabled);
}

}  // namespace ui
