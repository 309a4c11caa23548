#include "gamescreen/display/display_files.h"

#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "gamescreen/display/display_geometry.h"

namespace ZqGameDisplay {

std::string PictureFile(const std::string& folder, const std::string& name, long minBytes) {
  const std::string trimmed = numtext::Trim(name);
  if (!base::IsBareFileName(trimmed)) return "";
  const std::string path = base::ExistingPath(base::JoinPath(folder, trimmed));
  if (path.empty()) return "";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < static_cast<std::uintmax_t>(minBytes)) return "";
  return path;
}

int BaseFontSize(double windowWidth) {
  const int size = numtext::CInt(windowWidth * 0.00058);
  return size <= 4 ? 10 : size;
}

}  // namespace ZqGameDisplay
