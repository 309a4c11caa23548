#include "gamescreen/display/display_files.h"

#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "gamescreen/display/display_geometry.h"

namespace ZqGameDisplay {

namespace {

// `inFolder` when it is an existing file of at least `minBytes` bytes (found without regard to case).
std::string FileOfLength(const std::string& inFolder, long minBytes) {
  if (inFolder.empty()) return "";
  const std::string path = base::ExistingPath(inFolder);
  if (path.empty()) return "";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < static_cast<std::uintmax_t>(minBytes)) return "";
  return path;
}

}  // namespace

std::string PictureFile(const std::string& folder, const std::string& name, long minBytes) {
  const std::string trimmed = numtext::Trim(name);
  if (!base::IsBareFileName(trimmed)) return "";
  return FileOfLength(base::JoinPath(folder, trimmed), minBytes);
}

std::string PhotoFile(const std::string& photoFolder, const std::string& name, long minBytes) {
  return FileOfLength(base::PathInFolder(photoFolder, numtext::Trim(name)), minBytes);
}

int BaseFontSize(double windowWidth) {
  const int size = numtext::CInt(windowWidth * 0.00058);
  return size <= 4 ? 10 : size;
}

}  // namespace ZqGameDisplay
