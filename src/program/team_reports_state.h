// What the team reports window shows that the report viewer reads when it draws a team report's page
// header: whether the window reports on one team, and its team label with its colours.
#pragma once

#include <cstdint>
#include <string>

struct TeamReportsState {
  bool OneTeamOption = true;     // "One Team" is chosen in the window's "Build Report" frame
  std::string TeamLabelCaption;  // the window's team label as shown now
  // The team label's text and background colours (red + 256 x green + 65536 x blue).
  std::int32_t TeamLabelForeColor = 0;
  std::int32_t TeamLabelBackColor = 0xFFFFFF;
};
