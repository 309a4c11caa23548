// What kind of game is being prepared or played: the flags that the team loader's playing-time
// targets (and other stages) read. The game date is in GameState.
#pragma once

#include "program/game_type.h"

struct GameFlags {
  bool PlayoffMode = false;                // while playoff games are played
  ::GameType GameType = ::GameType::None;  // league game or exhibition
  bool GameInProgress = false;             // while a game is being prepared or played
  // (The playoff series being played is GameState::PlayoffSeries.)
};
