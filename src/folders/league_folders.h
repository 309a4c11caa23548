// The names of the folders that lie beside the leagues in the seasons folder: a league's playoff module,
// and the staging folders of season installations, which no list offers as a league.
#pragma once

#include <string>

namespace ZQMAINMENU {

// The playoff folder of a regular-season folder: the folder without a trailing separator, then
// "-Playoffs".
std::string PlayoffFolderOf(const std::string& folder);
// The regular-season folder of a playoff folder: the folder without a trailing separator and without its
// last nine characters.
std::string RegularSeasonFolderOf(const std::string& playoffFolder);

}  // namespace ZQMAINMENU

namespace ZQINSTALLFORM {

// The staging folders of installations in the seasons folder: named with this prefix (hidden, and
// never listed as a league).
inline constexpr const char* kStagingFolderPrefix = ".install-";

// Whether `name` is the name of a staging folder.
bool IsStagingFolderName(const std::string& name);

}  // namespace ZQINSTALLFORM
