// What the team reports window shows that the report viewer reads when it draws a team report's page
// header: whether the window reports on one team, and its team label.
#pragma once

#include <string>

struct TeamReportsState {
  bool OneTeamOption = true;     // "One Team" is chosen in the window's "Build Report" frame
  std::string TeamLabelCaption;  // the window's team label as shown now
};
