// The roster screen's team pictures: which files of the team logo, the uniforms, the coach photo, the
// arena and the league logo can be shown, and where their images go beside the team label (twips).
#pragma once

#include <string>
#include <string_view>

struct Program;

namespace ZQROSTER {

// A name ending in ".JPG", ".JPE", ".GIF", ".BMP", ".WMF" or ".JPEG", in any case.
bool IsPictureName(std::string_view name);

// The files to show, full paths, empty where a picture is not shown. A stored name (trimmed) is used
// only when it is one file name in its folder. The logo, uniforms, coach photo and arena need a
// picture name of at least 6 characters and an existing file, the logo one of at least 50 bytes; the
// league logo needs only its file.
struct TeamPictures {
  std::string Logo, RoadUniform, HomeUniform, Coach, Arena, LeagueLogo;
};
TeamPictures FindTeamPictures(const Program& p, int team);

struct PictureBox {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
};

// The team label and the pictures placed from the logo's box (its place and size as designed), the
// team label's width, and the lefts of the won-lost, coach and arena labels: the label right of a
// shown logo (or in its place), the uniforms, the coach photo and the arena in a row right of it, 100
// twips apart, the league logo square, 1.5 widths left of the leftmost of the three labels.
struct TeamPictureLayout {
  PictureBox TeamLabel, Logo, RoadUniform, HomeUniform, Coach, Arena, LeagueLogo;
};
TeamPictureLayout PlaceTeamPictures(const TeamPictures& pictures, PictureBox logo, int teamLabelWidth,
                                    int wlLabelLeft, int coachLabelLeft, int arenaLabelLeft);

}  // namespace ZQROSTER
