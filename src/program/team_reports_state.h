// What the team reports window shows that the report viewer reads when it draws a team report's page
// header: whether the window reports on one team, the team it shows, and its team label with its
// colours.
#pragma once

#include <cstdint>
#include <string>

struct TeamReportsState {
  bool OneTeamOption = true;     // "One Team" is chosen in the window's "Build Report" frame
  int ShownTeam = 0;             // the team the user chose in the window's list; 0 before a choice
  bool RealOption = true;        // "Real" statistics are chosen in the window (until it is first made too)
  std::string TeamLabelCaption;  // the window's team label as shown now
  // The team label's text and background colours (red + 256 x green + 65536 x blue).
  std::int32_t TeamLabelForeColor = 0;
  std::int32_t TeamLabelBackColor = 0xFFFFFF;
  // 1: the window's next activation keeps what it shows (set once it has shown a choice, a report or a
  // box; opening the window from its command clears it).
  std::int16_t TeamReportsSkipActivate = 0;
};
