// A stored colour (red + 256 x green + 65536 x blue) as a Qt colour.
#pragma once

#include <QColor>
#include <cstdint>

#include "platform/qt_conversions.h"

namespace ui {

using platform::StoredColor;

}  // namespace ui
