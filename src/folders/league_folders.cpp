#include "folders/league_folders.h"

namespace ZQINSTALLFORM {

bool IsStagingFolderName(const std::string& name) { return name.rfind(kStagingFolderPrefix, 0) == 0; }

}  // namespace ZQINSTALLFORM
