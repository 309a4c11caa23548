// The draft's program-wide values: the team drafting, the computer's choice and whether the draft room
// must load its pool again. The pick on the clock and the player chosen are the draft room's own.
#pragma once

#include <cstdint>

struct DraftState {
  // The team drafting: the team of the pick on the clock or the team chosen in the draft room; set by
  // the draft room's openers (0 from the main window and the free-agent list, the roster's team from
  // the roster screen). 0 = none.
  std::int16_t DraftPickTeam = 0;
  // The computer draft choice: a player-file record number, 0 = no candidate.
  std::int32_t SuggestedPlayer = 0;
  // False ("N"): the draft room loads its pool at its next activation.
  bool DraftPoolLoaded = false;
};
