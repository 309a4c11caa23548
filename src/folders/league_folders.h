// The names of the folders that lie beside the leagues in the seasons folder: the staging folders of
// season installations, which no list offers as a league.
#pragma once

#include <string>

namespace ZQINSTALLFORM {

// The staging folders of installations in the seasons folder: named with this prefix (hidden, and
// never listed as a league).
inline constexpr const char* kStagingFolderPrefix = ".install-";

// Whether `name` is the name of a staging folder.
bool IsStagingFolderName(const std::string& name);

}  // namespace ZQINSTALLFORM
