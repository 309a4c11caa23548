// A league file that loading finds damaged and repairs is first kept aside.
#pragma once

#include <string>

namespace storage {

inline constexpr const char* kDamagedFileSuffix = ".damaged";

// Copies the file at `path` beside it as "<name>.damaged" (replacing an earlier copy) and gives the
// copy's path. A copy that cannot be made is a base::FileError.
std::string KeepDamagedFileAside(const std::string& path);

}  // namespace storage
