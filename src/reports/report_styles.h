// Which report lines are headings: on the viewer's page (emphasised as white on black, and every fifth
// line of the list reports underlined) and in the printout (bold, or bold and underlined). The
// reports carry no mark-up; a heading is recognised from the report's key and fixed words at the
// start or the end of its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reports {

struct LineStyle {
  bool emphasised = false;
  bool underlined = false;
  bool operator==(const LineStyle&) const = default;
};

// The viewer's style of report line `i` (1 = the first line of the report) of text `line` in a report
// of key `key`.
LineStyle ViewerLineStyle(std::string_view key, int i, std::string_view line);

// The printout's emphasis of line `i`: `emphasised` is bold, `underlined` is underlined as well.
LineStyle PrintLineStyle(std::string_view key, int i, std::string_view line);

// The printout's font size: 9 points, or 8 when a line without its trailing blanks is longer than 70
// characters.
int PrintFontSize(const std::vector<std::string>& lines);

}  // namespace reports
