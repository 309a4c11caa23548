#include "storage/encyclopedia_file.h"

#include "base/paths.h"
#include "program/program.h"
#include "storage/records/player_record.h"

namespace ZQLOAD {

std::string EncyclopediaName(const Program& p) {
  const SetupRecord& setup = p.settings.QXsetup;
  const int current = setup.CurrentEncyclopedia;
  if (current < 1 || current > 10) return "";
  const std::string name = setup.EncName[current].trimmed();
  return base::IsBareFileName(name) ? name : "";
}

std::string EncyclopediaPlayerFilePath(const Program& p) {
  const std::string name = EncyclopediaName(p);
  if (name.empty() || p.folders.DataRoot.empty()) return "";
  return base::ResolveCase(base::JoinPath(p.folders.DataRoot, name));
}

std::int64_t EncyclopediaRecordCount(std::uint64_t length) {
  return static_cast<std::int64_t>((length + kPlayerRecordLength / 2) / kPlayerRecordLength);
}

}  // namespace ZQLOAD
