// Paths of the open league's files.
#pragma once

#include <string>

#include "base/paths.h"
#include "base/record_file.h"

namespace ZQLOAD {

// The file `name` in a folder that code chose (the league folder, or the data root for the all-time
// record book). An empty folder is refused (FileError): the current directory is never used in its
// place.
inline std::string LeagueFilePath(const std::string& folder, const std::string& name) {
  if (folder.empty()) throw base::FileError("no league folder for " + name);
  return base::JoinPath(folder, name);
}

}  // namespace ZQLOAD
