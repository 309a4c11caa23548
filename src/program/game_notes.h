// The game's notes texts for the box score. Each entry is a name followed by ", ".
#pragma once

#include <string>

struct GameNotes {
  // Players who miss the game or were hurt in it: the team loader's game-day absences and the in-game
  // injuries append to it; the game start empties it.
  std::string InjuryNotes;
};
