// What the report viewer decides without a window: loading the report file when it is shown, the
// scroll range, the mouse wheel's position over the report, the box picture's scrolled top, and its
// close.
#pragma once

struct Program;

namespace ZQSTATREPORT {

// Loads the report file for the viewer: at most 5000 lines, each followed by 160 blanks (the page
// cuts fixed columns from them); marks the viewer active and the page fresh, and takes box tab 2 when
// the stored box tab is not 1..8.
void LoadReport(Program& p);

// The scroll bar's maximum for `lineCount` loaded lines (1 for an empty report).
int ScrollMaximum(int lineCount);

// The scroll position of wheel entry `index` (0..50): the 51 entries spread evenly from the first line
// to the last.
int WheelPosition(int maximum, int index);

// The top of the box picture at scroll `position`: 300 twips a step, never lifting the picture's
// bottom above the background's, and 0 when the picture is not taller than the background.
int BoxPictureTop(int position, int pictureHeight, int backgroundHeight);

// Closing the viewer by hiding it: the flags, the report key and the loaded report are cleared.
void ExitForm(Program& p);

}  // namespace ZQSTATREPORT
