// The background picture of the shell's small windows: the program folder's picture named by
// TextureFile. A missing or unreadable picture leaves the window as it is.
#pragma once

class QColor;
class QWidget;
struct Program;

namespace ui {

void SetWindowTexture(QWidget& window, const Program& p);

// The window takes the icon of its owner's window, when it has an owner.
void TakeOwnerIcon(QWidget& window);

// The background of the main window's label of the active league, which some windows' headings and
// labels take; `fallback` when no main window is open.
QColor MainCurrentLabelBack(const QColor& fallback);

}  // namespace ui
