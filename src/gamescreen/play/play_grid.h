// The offense play grid: when the user's offense must choose, the ball handler is chosen, the offense
// panel's option boxes and play buttons are set with the ball handler's ratings, and the grid gets one
// line per court slot (position, player, shot kind, open status, ratings, and the defender or the
// expected result), with the custom play lists and the pace list refilled.
#pragma once

#include <string>

struct Program;

namespace ZqSetOffensePlayGrid {

// Fills the offense half of the play box. Does nothing in fast mode or while the computer plays ahead.
void ShowOffensePlayGrid(Program& p);

// The ball marker beside line `slot` (1..5) of the grid, in the form's units, from the list's place
// and font size.
struct BallMarker {
  double Left = 0, Top = 0, Size = 0;
};
BallMarker BoxBallPlace(double listLeft, double listTop, double fontSize, int slot);

// The custom play box's place in the offense panel, in the form's units: centred across the panel,
// just under the offense options.
struct FramePlace {
  double Left = 0, Top = 0;
};
FramePlace CustomPlayFramePlace(double offenseFrameWidth, double ownWidth, double optionsTop,
                                double optionsHeight);

}  // namespace ZqSetOffensePlayGrid
