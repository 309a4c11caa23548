// What the report viewer decides without a window: loading the report file when it is shown, the
// scroll range, the mouse wheel's position over the report, the box picture's scrolled top, and its
// close.
#pragma once

#include <string>
#include <vector>

#include "reports/report_styles.h"

struct Program;

namespace ZQSTATREPORT {

// The page's rows: row k shows report line TopLine + k - 1.
inline constexpr int kPageRows = 100;

struct PageRow {
  std::string caption;  // one blank, then the line and its blanks cut after 250 characters
  reports::LineStyle style;
  bool operator==(const PageRow&) const = default;
};

// The rows' font size in points: the report font setting + 2.
int RowFontPoints(const Program& p);

// A row's height in twips for a font of `points` points; the rows touch.
int RowHeight(int points);

// Row k (1..100) of the page whose first row shows line `topLine`. A line past the report's end is a
// blank white row, and so is a line beginning with "." (the page does not show hidden lines).
PageRow PageRowAt(const Program& p, int topLine, int k);

// "Report Font Size" item `item` (1..9, captioned "6".."14"): the setting becomes item + 5, is saved at
// once, and the next draw is a fresh one.
void ChooseReportFontSize(Program& p, int item);

// "Box Font Size" `size` (0 small, 1 medium, 2 large): only while a box score is shown; saved at once.
// False (and nothing changed) for any other report.
bool ChooseBoxFontSize(Program& p, int size);

// One line of the printout: one blank and the line without its trailing blanks, bold or bold and
// underlined as the report's key says.
struct PrintLine {
  std::string text;
  reports::LineStyle style;
};

// The loaded report as it is printed, line 1 first.
std::vector<PrintLine> PrintLines(const Program& p);

// The printout's font size for the loaded report: 9 points, 8 when a line passes 70 characters.
int PrintFontPoints(const Program& p);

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

// Closing the viewer with its close box: the flags and the report key are cleared, the loaded report
// stays. The first such close under each major version of the program shows the advice to close with
// a right click (which keeps the window for the next report); true when it was shown.
bool FormUnload(Program& p);

}  // namespace ZQSTATREPORT
