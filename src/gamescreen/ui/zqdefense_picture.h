// Pictures of the strategy windows (coach picture, team logo), read with a cap on the file's size and on
// the memory its decoding may take.
#pragma once

#include <QPixmap>
#include <string>

namespace ui {

// The picture in `path`; a null pixmap when the path is empty, the file too large or not a picture.
QPixmap LoadStrategyPicture(const std::string& path);

}  // namespace ui
