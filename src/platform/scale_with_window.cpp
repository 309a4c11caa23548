#include "platform/scale_with_window.h"

#include <QEvent>
#include <QLayout>

namespace platform {

ScaleWithWindow::ScaleWithWindow(QWidget* window) : QObject(window), window_(window) {
  captureDesign();
  window->installEventFilter(this);
}

void ScaleWithWindow::captureDesign() {
  design_.clear();
  if (!window_) return;
  designSize_ = window_->size();
  const auto children = window_->findChildren<QWidget*>();
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    // Only direct layout-free children are scaled: widgets inside a layout follow their layout.
    if (child->parentWidget() && child->parentWidget()->layout() &&
        child->parentWidget()->layout()->indexOf(child) >= 0)
      continue;
    design_.insert(child, {child->geometry(), child->font().pointSizeF()});
  }
}

void ScaleWithWindow::apply() {
  if (!window_ || designSize_.width() <= 0 || designSize_.height() <= 0 || applying_) return;
  applying_ = true;
  const qreal sx = static_cast<qreal>(window_->width()) / designSize_.width();
  const qreal sy = static_cast<qreal>(window_->height()) / designSize_.height();
  const qreal sf = qMin(sx, sy);
  for (auto it = design_.begin(); it != design_.end(); ++it) {
    QWidget* child = it.key();
    const Design& d = it.value();
    child->setGeometry(qRound(d.geometry.x() * sx), qRound(d.geometry.y() * sy),
                       qRound(d.geometry.width() * sx), qRound(d.geometry.height() * sy));
    if (d.pointSize > 0) {
      QFont f = child->font();
      f.setPointSizeF(qMax<qreal>(1.0, d.pointSize * sf));
      child->setFont(f);
    }
  }
  applying_ = false;
}

bool ScaleWithWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) apply();
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
