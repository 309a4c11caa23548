// Conversions between the logic's values and Qt's: text (UTF-8 in the logic) and stored colours.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>

namespace platform {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A stored colour (red + 256 x green + 65536 x blue) as a Qt colour.
inline QColor StoredColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// A Qt colour as a stored colour.
inline std::int32_t StoredValue(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

}  // namespace platform
