// Whether a control is shown whole in its window: its rectangle lies inside its parent's, the parent's
// inside its own parent's, and so on up to the window. A page scrolled inside a scroll area needs only to
// fit the area's width, since it scrolls up and down.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

// The first widget, from the control up to `window`, that cuts the control; nullptr when it is shown
// whole.
inline const QWidget* CutBy(const QWidget* control, const QWidget* window) {
  QRect r = control->rect();
  const QWidget* w = control;
  while (w != window && w->parentWidget() != nullptr) {
    const QWidget* parent = w->parentWidget();
    r.translate(w->pos());
    const auto* area =
        parent->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    const bool scrolled = area != nullptr && area->viewport() == parent;
    if (scrolled) {
      if (r.left() < 0 || r.right() > parent->width() - 1) return parent;
      // Inside the scrolled page the control keeps the place the page gives it.
      r = QRect(r.left(), 0, r.width(), 1);
    } else if (!parent->rect().contains(r)) {
      return parent;
    }
    w = parent;
  }
  return nullptr;
}

// Every button of `window` that is visible, other than those named in `outOfSight`, shown whole; the
// message names the ones cut and by what.
inline QString ButtonsCut(const QWidget& window, const QStringList& outOfSight = {}) {
  QString cut;
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || outOfSight.contains(b->objectName())) continue;
    if (const QWidget* by = CutBy(b, &window))
      cut += b->objectName() + " \"" + b->text() + "\" by " + by->objectName() + "; ";
  }
  return cut;
}

// A click as the user makes it: at the middle of the control's visible part of the window, on whatever
// widget is there. Returns the widget that took the click.
inline QWidget* ClickAt(QWidget& window, const QWidget* control) {
  const QPoint at = control->mapTo(&window, control->rect().center());
  QWidget* hit = window.childAt(at);
  if (hit == nullptr) return nullptr;
  const QPointF local = hit->mapFrom(&window, at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, hit->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(hit, &event);
  }
  return hit;
}

}  // namespace testsupport
