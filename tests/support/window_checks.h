// What window tests do with a window: find a control by its object name, count the colours a grab of
// the window shows (a drawn window shows more than its background), and press or release the mouse.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSet>
#include <QWidget>

namespace window_checks {

// The window's control of that object name (a failure when there is none).
template <class T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline int ColoursDrawn(QWidget& window) {
  const QImage image = window.grab().toImage();
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// A press (the left button held) or a release at `at` of a widget.
inline void Mouse(QWidget* viewport, QPoint at, QEvent::Type type) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

}  // namespace window_checks
