#include "gamescreen/ui/zqdefense_picture.h"

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <system_error>

namespace ui {

namespace {

constexpr std::uintmax_t kMaxPictureBytes = 8u << 20;
constexpr int kMaxDecodeMegabytes = 64;

}  // namespace

QPixmap LoadStrategyPicture(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxPictureBytes) return {};
  QImageReader reader(QString::fromStdString(path));
  reader.setAllocationLimit(kMaxDecodeMegabytes);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace ui
