// What kind of game is being prepared or played: the flags that the team loader's playing-time
// targets (and other stages) read. The game date is in GameState.
#pragma once

#include <string>

struct GameFlags {
  bool PlayoffMode = false;     // while playoff games are played
  std::string GameType;         // "L" league game, "E" exhibition
  bool GameInProgress = false;  // while a game is being prepared or played

  // Game flow: the playoff series being played (1..15 within the bracket PlayoffGame of the side
  // files; 0..15 index the playoff record's series tables).
  int PlayoffSeries = 0;
};
