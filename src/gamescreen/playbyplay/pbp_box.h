// The play-by-play box of the game screen: labels 0..50, one line each with a small result icon,
// laid out afresh when a new play is called, filled line by line and scrolled by one line for each
// line past the last label that fits.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZQshowPBP {

// Top of label 0 inside the box, in twips.
constexpr int kFirstLabelTop = 30;

// Lays the 51 labels out afresh from the settings' font: hidden, empty, black on the box's colour.
void LayOutBox(Program& p, std::int32_t boxBackColor);

// Empties the box: every label and its icon hidden, without a caption.
void ClearBox(Program& p);

// The highest label index 1..50 whose bottom lies inside a box `boxHeight` twips high; 13 when none
// does. Stored in FitLimit.
int FindFitLimit(Program& p, int boxHeight);

// What a line's icon code shows beside it.
struct ResultIcon {
  bool Shown = false;
  std::string Caption;
  std::int32_t BackColor = 0;
  std::int32_t ForeColor = 0;
};
// `firstOfKind` is false for a code-4 line after another code-4 line of the play; `currentLabelBack` is
// the colour the steal, block and turnover icons borrow.
ResultIcon IconFor(int code, bool shotBlocked, bool firstOfKind, std::int32_t currentLabelBack);

// Writes line `line` (1..50) of the play into the box after PbpBoxLineCount labels already filled,
// scrolling the box when it is full, and adds its caption to the game's play list. Returns the label
// index written.
int WriteBoxLine(Program& p, int line, std::int32_t currentLabelBack);

}  // namespace ZQshowPBP
