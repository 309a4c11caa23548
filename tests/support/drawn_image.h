// Whether a window's grab shows something drawn: more than one colour among its pixels.
#pragma once

#include <QImage>

namespace testsupport {

inline bool Drawn(const QImage& image) {
  if (image.isNull()) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != first) return true;
  return false;
}

}  // namespace testsupport
