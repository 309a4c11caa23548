// The auto-play window's five leader photos (points, rebounds, assists, steals, blocks): the leader's
// photo from the player photo folder, or the generic picture of his position, with a tooltip of his
// name and his average as the leader grid shows it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/fixed_text.h"
#include "league/autoplay/leaders.h"

struct Program;

namespace ZQAUTOPLAY {

// Tooltip endings of panels 1..5 (index 0 unused).
inline constexpr std::array<const char*, 6> kLeaderPhotoEndings{"",
                                                                " Points Per Game ",
                                                                " Rebounds Per Game ",
                                                                " Assists Per Game ",
                                                                " Steals Per Game ",
                                                                " Blocks Per Game "};

// A stored photo name is used only when it has at least 6 characters, begins (in the stored field) with
// a letter or a digit 1 to 9, ends in ".JPG", ".JPE", ".GIF", ".BMP", ".WMF" or ".JPEG" (any case) and
// holds no "/". A "\" names a subfolder of the photo folder.
bool AcceptablePhotoName(const FixedText<25>& stored);

// The file an acceptable photo name names in `photoFolder`, a subfolder's "\" followed: normalised so
// that it never leaves the folder (a ".." goes no higher than the folder, a drive letter is dropped).
std::string PhotoPath(const std::string& photoFolder, const std::string& name);

// The photo name a leader gets in place of an unusable one: "Last_First" cut to 26 characters, then
// ".jpg", as the 25-character field keeps it.
std::string DefaultPhotoName(const std::string& firstName, const std::string& lastName);

struct LeaderPhotoView {
  bool Shown = false;
  std::string PhotoPath;  // the photo to load; empty where none is usable
  // 1..5: the generic picture of the leader's position, shown where the photo is unusable, missing or
  // not a readable picture; 0: none (the panel is then hidden without a photo).
  int GenericPosition = 0;
  std::optional<std::string> ToolTip;  // nullopt: the panel keeps its tooltip (no leader)
};

// Fills the five panels from the leaders read by DisplayLeaders and the figures its grids show. A leader
// whose stored photo name is unusable gets the default name in the league-wide player table (in memory
// only) and his position's generic picture.
std::array<LeaderPhotoView, 6> DisplayLeaderPhotos(Program& p, const LeadersView& leaders);

}  // namespace ZQAUTOPLAY
