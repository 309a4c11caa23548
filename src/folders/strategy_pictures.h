// The coach picture and team logo the defense window and the game plan window show.
#pragma once

#include <string>

struct Program;

namespace ZQDEFENSE {

// The file of a stored picture name in `folder`: a bare file name of at least six characters ending in
// ".JPG", ".JPE", ".JPEG", ".GIF", ".BMP" or ".WMF" (any case) that exists there; "" otherwise.
std::string PictureFile(const std::string& folder, const std::string& storedName);

// The coach picture of `team`'s game plan in the photo folder, and the team's logo in the logo folder.
std::string CoachPictureFile(const Program& p, int team);
std::string LogoFile(const Program& p, int team);

}  // namespace ZQDEFENSE
