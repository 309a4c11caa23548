#include "folders/league_folders.h"

#include "base/paths.h"

namespace ZQMAINMENU {

std::string PlayoffFolderOf(const std::string& folder) {
  return base::WithoutTrailingSeparators(folder) + "-Playoffs";
}

std::string RegularSeasonFolderOf(const std::string& playoffFolder) {
  const std::string f = base::WithoutTrailingSeparators(playoffFolder);
  return f.substr(0, f.size() > 9 ? f.size() - 9 : 0);
}

}  // namespace ZQMAINMENU

namespace ZQINSTALLFORM {

bool IsStagingFolderName(const std::string& name) { return name.rfind(kStagingFolderPrefix, 0) == 0; }

}  // namespace ZQINSTALLFORM
