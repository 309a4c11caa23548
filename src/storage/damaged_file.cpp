#include "storage/damaged_file.h"

#include "base/paths.h"
#include "base/record_file.h"

namespace storage {

std::string KeepDamagedFileAside(const std::string& path) {
  const std::string damaged = base::ResolveCase(path);
  const std::string copy = damaged + kDamagedFileSuffix;
  base::CopyFileSafely(damaged, copy);
  return copy;
}

}  // namespace storage
