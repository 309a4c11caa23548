#include "gamescreen/ui/zqdefense_picture.h"

#include <QImage>
#include <QImageReader>

namespace ui {

namespace {

// Guard (d): a small file that declares a huge picture would take the memory of its decoding; a picture
// that would need more than this is shown empty, as one that cannot be read.
constexpr int kMaxDecodeMegabytes = 64;

}  // namespace

QPixmap LoadStrategyPicture(const std::string& path) {
  if (path.empty()) return {};
  QImageReader reader(QString::fromStdString(path));
  reader.setAllocationLimit(kMaxDecodeMegabytes);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace ui
