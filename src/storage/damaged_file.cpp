#include "storage/damaged_file.h"

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace storage {

std::string KeepDamagedFileAside(const std::string& path) {
  const std::string damaged = base::ResolveCase(path);
  const std::string copy = damaged + kDamagedFileSuffix;
  base::CopyFileSafely(damaged, copy);
  return copy;
}

void KeepDamagedCopy(Program& p, const std::string& path) {
  const std::string damaged = base::ResolveCase(path);
  const std::string copy = KeepDamagedFileAside(damaged);
  p.prompts->Message("The file \"" + damaged +
                         "\" was damaged and has been repaired. The damaged file was kept as \"" + copy +
                         "\".",
                     "Damaged file");
}

}  // namespace storage
