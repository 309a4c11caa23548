// The small form kit windows build their controls with: each control made with its object name,
// caption and place (pixels), so that no window repeats its set-up code.
#pragma once

#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

namespace platform {

// A stored colour (red + 256 green + 65536 blue) as a style-sheet colour name.
QString CssColor(std::int32_t color);

// A frame with a caption.
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h);
// A one-line label of plain text, 20 pixels high.
QLabel* Label(QWidget* parent, const char* caption, int x, int y, int w);
// A command button, 26 pixels high.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w);

// Gives the tabs of `bar` less room beside their captions than the style's own, so that a bar laid out
// for tabs as narrow as their captions shows each of them whole.
void CompactTabs(QTabBar& bar);

}  // namespace platform
