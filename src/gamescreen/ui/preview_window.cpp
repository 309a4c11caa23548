#include "gamescreen/ui/preview_window.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "base/index.h"
#include "gamescreen/setup/preview.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

QColor Color(std::int32_t value) { return QColor(value & 255, (value >> 8) & 255, (value >> 16) & 255); }

QLabel* MakeLabel(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

ZqUpcomingGamePreview::ZqUpcomingGamePreview(Program& p, int gridRow, QWidget* parent)
    : QDialog(parent), p_(p), gridRow_(gridRow) {
  setObjectName("ZqUpcomingGamePreview");
  setWindowTitle("Game Preview");
  setFixedSize(420, 300);
  for (Side side : kSides) {
    TeamLabel[side] = MakeLabel(this, QString("TeamLabel_%1").arg(SideNumber(side)), 10,
                                10 + 50 * (SideNumber(side) - 1), 400, 40);
    TeamLabel[side]->setAutoFillBackground(true);
  }
  ArenaLabel = MakeLabel(this, "ArenaLabel", 10, 120, 400, 24);
  PointspreadLabel = MakeLabel(this, "PointspreadLabel", 10, 150, 400, 24);
  GameDateLabel = MakeLabel(this, "GameDateLabel", 10, 180, 400, 24);
  PlayNowCommand = new QPushButton("Play Now!", this);
  PlayNowCommand->setObjectName("PlayNowCommand");
  PlayNowCommand->setGeometry(10, 240, 190, 40);
  OkCommand = new QPushButton("Cancel", this);
  OkCommand->setObjectName("OkCommand");
  OkCommand->setGeometry(220, 240, 190, 40);
  connect(PlayNowCommand, &QPushButton::clicked, this, [this] {
    ::ZqUpcomingGamePreview::PlayNow(p_);
    hide();
  });
  connect(OkCommand, &QPushButton::clicked, this, [this] { hide(); });
  SetWindowTexture(*this, p_);
}

void ZqUpcomingGamePreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  const ::ZqUpcomingGamePreview::PreviewView v = ::ZqUpcomingGamePreview::Activate(p_, gridRow_);
  for (Side side : kSides) {
    TeamLabel[side]->setText(Q(v.TeamLabel[base::Ix(SideNumber(side))].Caption));
    QPalette palette = TeamLabel[side]->palette();
    palette.setColor(QPalette::WindowText, Color(v.TeamLabel[base::Ix(SideNumber(side))].ForeColor));
    palette.setColor(QPalette::Window, Color(v.TeamLabel[base::Ix(SideNumber(side))].BackColor));
    TeamLabel[side]->setPalette(palette);
  }
  ArenaLabel->setText(Q(v.ArenaLabel));
  PointspreadLabel->setText(Q(v.PointspreadLabel));
  GameDateLabel->setText(Q(v.GameDateLabel));
  // Without a game the window closes as soon as it has opened.
  if (v.CloseAtOnce) QTimer::singleShot(0, this, [this] { hide(); });
}

}  // namespace ui
