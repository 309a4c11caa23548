// The inputs of the computer schedule generator, set by its window and by the new-league window; they
// outlast a run, so the window's next use finds them.
#pragma once

#include <cstdint>

struct ScheduleGeneratorState {
  std::int16_t GamesPerTeam = 0;     // games every team plays in the season
  std::int16_t DivisionalGames = 0;  // games against each division rival, half of them at home
};
