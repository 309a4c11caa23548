#include "platform/generic_player_picture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace platform {

QPixmap GenericPlayerPicture(int index, QSize size) {
  static constexpr std::array<const char*, kGenericPictures> kPositions{"", "PG", "SG", "SF", "PF", "C"};
  if (index < 0 || index >= kGenericPictures) index = 0;
  const int w = std::max(size.width(), 8), h = std::max(size.height(), 8);
  QPixmap picture(w, h);
  picture.fill(QColor(214, 218, 224));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Head and shoulders, in a darker grey; the jersey carries the position.
  painter.setBrush(QColor(120, 126, 136));
  const double head = std::min(w * 0.36, h * 0.26);
  painter.drawEllipse(QRectF(w / 2.0 - head / 2, h * 0.14, head, head));
  QPainterPath body;
  const double top = h * 0.14 + head * 1.08;
  body.moveTo(w * 0.08, h);
  body.cubicTo(w * 0.08, top + h * 0.05, w * 0.3, top, w / 2.0, top);
  body.cubicTo(w * 0.7, top, w * 0.92, top + h * 0.05, w * 0.92, h);
  body.closeSubpath();
  painter.drawPath(body);
  const char* position = kPositions[static_cast<std::size_t>(index)];
  if (*position != '\0') {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(h * 0.16)));
    painter.setFont(font);
    painter.setPen(QColor(240, 242, 245));
    painter.drawText(QRectF(0, top + (h - top) * 0.2, w, (h - top) * 0.6), Qt::AlignCenter, position);
  }
  painter.setPen(QColor(150, 155, 165));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  return picture;
}

}  // namespace platform
