// The background picture of the shell's small windows: the program folder's picture named by
// TextureFile. A missing or unreadable picture leaves the window as it is.
#pragma once

#include <QColor>
#include <string>

class QWidget;
struct Program;

namespace ui {

void SetWindowTexture(QWidget& window, const Program& p);
// The same with the program folder's picture named `file`.
void SetWindowTexture(QWidget& window, const Program& p, const std::string& file);

// The background colour of the main window's label of the active league; `fallback` when no main window
// is open.
QColor MainCurrentLabelBack(const QColor& fallback);
// The background colour of the main window's season-mode label; `fallback` when no main window is open.
QColor MainSeasonModeLabelBack(const QColor& fallback);

// The window takes the icon of its owner's window, when it has an owner.
void TakeOwnerIcon(QWidget& window);

}  // namespace ui
