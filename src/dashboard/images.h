// The pictures of the main window's dashboard: the league logo beside the action shape and the current
// team's logo in the view area. A logo name from the league's data names one picture file inside the
// logo folder; the window decodes only what these helpers accept.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZQMAINMENU {

// The largest logo file the window decodes. Kept (d): a logo file from league data too large to decode
// would take the program's memory.
inline constexpr std::uint64_t kLargestLogoBytes = 8u * 1024u * 1024u;

// The full path of the logo named by `field` (a record's name field; trailing blanks dropped, a leading
// blank kept): one bare file name, whatever it ends in, that names an ordinary file of the logo folder
// (found without regard to case) of at most kLargestLogoBytes. Empty when the name names no such file.
// Whether the file holds a picture is the loader's to find.
std::string LogoPath(const Program& p, const std::string& field);

// The league logo of the rules, and the logo of team `team`.
std::string LeagueLogoPath(const Program& p);
std::string TeamLogoPath(const Program& p, int team);

// A picture's place and size, twips.
struct ImagePlace {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The league logo: a square as tall as the action shape, left of it with a gap of a fifth of its width,
// top edges aligned.
ImagePlace LeagueLogoPlace(const ImagePlace& actionShape);

// The team logo: a square 0.12 of the view area's width, 40 twips from its right edge and 150 twips
// above the view list's top.
ImagePlace TeamLogoPlace(double viewAreaWidth, double viewListTop);

}  // namespace ZQMAINMENU
