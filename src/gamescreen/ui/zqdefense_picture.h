// Pictures of the strategy windows (coach picture, team logo), read with a cap on the memory their
// decoding may take.
#pragma once

#include <QPixmap>
#include <string>

namespace ui {

// The picture in `path`; a null pixmap when the path is empty, the file not a picture or its picture too
// large to decode.
QPixmap LoadStrategyPicture(const std::string& path);

}  // namespace ui
