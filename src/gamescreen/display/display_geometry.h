// Places and sizes of the game screen's controls in twips (15 twips a pixel), as the display logic
// computes them for the window to apply.
#pragma once

namespace ZqGameDisplay {

struct Rect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

// The game screen's base font size for a window `windowWidth` twips wide: width x 0.00058 to the
// nearest point, and 10 in place of a result of 4 or less.
int BaseFontSize(double windowWidth);

}  // namespace ZqGameDisplay
