// The generic player pictures shown where a player has no usable photo: a neutral player silhouette,
// one drawing for each playing position 1 (point guard) to 5 (center) and one (0) for no position.
#pragma once

#include <QPixmap>
#include <QSize>

namespace platform {

inline constexpr int kGenericPictures = 6;  // drawings 0..5

// The drawing of `index` (0..5; another index draws 0) at `size` (at least 8 by 8 pixels).
QPixmap GenericPlayerPicture(int index, QSize size = QSize(66, 100));

}  // namespace platform
