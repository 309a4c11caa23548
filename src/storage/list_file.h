// The text lists of the program folder (the colleges list, the fictional name lists).
#pragma once

#include <optional>
#include <string>

struct Program;

namespace storage {

// The whole list file `name` of the program folder, created empty when it is missing (a folder where it
// cannot be created gives no bytes). When something in its place cannot be read (a folder, a file
// without read permission), the result is nullopt and, with `tellUser`, the user is told which file.
std::optional<std::string> ReadProgramListFile(Program& p, const std::string& name, bool tellUser = true);

}  // namespace storage
