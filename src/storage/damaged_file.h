// A league or settings file that loading finds damaged and repairs is first kept aside.
#pragma once

#include <string>

struct Program;

namespace storage {

inline constexpr const char* kDamagedFileSuffix = ".damaged";

// Copies the file at `path` beside it as "<name>.damaged" (replacing an earlier copy) and gives the
// copy's path. A copy that cannot be made is a base::FileError.
std::string KeepDamagedFileAside(const std::string& path);

// KeepDamagedFileAside, then tells the user which file was damaged and where its copy lies. A copy that
// cannot be made is a base::FileError, and the caller leaves the file as it is.
void KeepDamagedCopy(Program& p, const std::string& path);

}  // namespace storage
