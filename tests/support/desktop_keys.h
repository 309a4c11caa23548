// A key pressed on the desktop, for window tests: the platform hands it to the window that has the focus
// (an open drop-down list does not take it), first as the shortcut check, then as the key press and
// release.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// The shortcut check the platform makes before it delivers a key press (QtGui).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace testsupport {

inline void PressKeyOn(QWidget& window, int key) {
  QWindow* handle = window.windowHandle();
  if (qt_sendShortcutOverrideEvent(handle, 0, key, Qt::NoModifier, QString(), false, 1)) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(handle, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(handle, &release);
  QApplication::processEvents();
}

}  // namespace testsupport
