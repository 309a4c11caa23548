// Picture files of the game screen's displays: a name taken from a record is one file-name component
// inside its folder (a photo may also name a file in a subfolder of the photo folder), found without
// regard to case, and used only when the file reaches its minimum length.
#pragma once

#include <string>

namespace ZqGameDisplay {

// The path of picture `name` (trimmed) in `folder` when it is a bare file name of an existing file of
// at least `minBytes` bytes; empty otherwise.
std::string PictureFile(const std::string& folder, const std::string& name, long minBytes);

// PictureFile for a player's photo, whose name may also name a file in a subfolder of the photo folder
// ("sub\name.jpg": base::PathInFolder).
std::string PhotoFile(const std::string& photoFolder, const std::string& name, long minBytes);

}  // namespace ZqGameDisplay
