// A stored colour (red + 256 x green + 65536 x blue) as a Qt colour.
#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

inline QColor StoredColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace ui
