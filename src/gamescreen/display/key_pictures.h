// The two pictures beside the play buttons: the key picture (the deciding team's logo, the ball
// handler's or the point guard's photo), the second key picture (the attacking team's uniform, its logo,
// or the point guard's photo), and during a jump ball the two jumpers' photos.
#pragma once

#include <array>
#include <string>

#include "gamescreen/display/display_geometry.h"
#include "program/side.h"

struct Program;

namespace ZqGameDisplay {

// The photo-name rule: at least 6 characters trimmed, a picture extension (".JPG", ".JPE", ".GIF",
// ".BMP", ".WMF", ".JPEG"), and a first character that is a letter or a digit 1 to 9.
bool AcceptedPhotoName(const std::string& name);

// Sizes the window reports (twips) and each side's logo as the scoreboard found it (empty = hidden).
struct KeyPictureMeasures {
  double PassCommandHeight = 0, PlayPictureWidth = 0, OffenseFrameLeft = 0, BoxCommandTop = 0;
  std::array<std::string, 3> Logo{};  // by side
};

struct KeyPicture {
  bool Changed = true;  // false: the picture keeps what it showed
  bool Visible = false;
  std::string File;  // the picture's file (a photo, a uniform or a logo)
  int Generic = -1;  // the generic player drawing 0..5 shown under a photo; -1 none
  std::string ToolTip;
  Rect Place;
  // A file that does not load: the fallback picture in its place where there is one (a uniform falls
  // back to the logo); else the generic drawing shows where ShownWhenLoadFails, and otherwise the picture
  // stays hidden.
  std::string FallbackFile;
  Rect FallbackPlace;
  bool ShownWhenLoadFails = false;
};

// The key picture outside jump balls; sets KeyPictureKind.
KeyPicture ShowKeyPlayerImage(Program& p, const KeyPictureMeasures& m);
// The second key picture outside jump balls.
KeyPicture LoadPanelPlayerPicture(const Program& p, const KeyPictureMeasures& m);
// The jumper of `side` during a jump ball: side 1 in the key picture, side 2 in the second.
KeyPicture ShowJumpBallPicture(const Program& p, Side side, const KeyPictureMeasures& m);

}  // namespace ZqGameDisplay
