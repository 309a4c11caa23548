// The upcoming-game preview ZqUpcomingGamePreview: the two teams of a scheduled game with their records
// in the home team's colours, the home team's arena, the point spread and the date. "Play Now!" chooses to
// play the game now.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Program;

namespace ZqUpcomingGamePreview {

struct PreviewLabel {
  std::string Caption;
  std::int32_t ForeColor = 0;
  std::int32_t BackColor = 16777215;
};

struct PreviewView {
  bool CloseAtOnce = false;               // no game is chosen: the window closes as soon as it is shown
  std::array<PreviewLabel, 3> TeamLabel;  // 1 the visitor, 2 the home team
  std::string ArenaLabel;
  std::string PointspreadLabel;
  std::string GameDateLabel;
};

// Activation: clears PlayNowChosen and shows game CurrentGame of the schedule, with the point spread and
// date texts of the upcoming-games grid's row `gridRow`.
PreviewView Activate(Program& p, int gridRow);
// A team's caption: its name, and its won-lost record once it has played.
std::string TeamCaption(const Program& p, int team);
// "Play Now!".
void PlayNow(Program& p);

}  // namespace ZqUpcomingGamePreview
