// The court picture: the home team's half-court or full-court picture from the courts folder, or one of
// the four built-in courts by court kind and three-point line when the file is missing, short or no
// picture.
#pragma once

#include <string>

struct Program;

namespace ZqGameDisplay {

enum class BuiltinCourt { None, HalfCourtImage2, HalfCourtImage3, FullCourtImage2, FullCourtImage3 };

struct CourtPictureView {
  bool Changed = false;  // false: the court shown stays
  std::string File;      // the court file to load; when it cannot be loaded, Builtin's court
  BuiltinCourt Builtin = BuiltinCourt::None;
};

// The built-in court of a court display setting and three-point line setting; None for other values.
BuiltinCourt BuiltinCourtFor(int courtSize, int threePointLine);

// Renews the home team's default half-court picture name (unless its marker is 11), has the arena
// picture chosen, and picks the court.
CourtPictureView LoadCourtImage(Program& p);

}  // namespace ZqGameDisplay
