// Values the rating and salary routines share with their callers.
#pragma once

struct RatingsState {
  // Multiplier of the pro era's games per team in the full season's minutes of the default salary.
  // 1.0 unless the dashboard's aggregate pass finds a shortened season (82/71).
  double EraGamesFactor = 1.0;
};
