// State of the main window shell shared with other windows: the league-wide player table, the
// dashboard's refresh flags and the team lists of windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/league_limits.h"
#include "storage/records/player_record.h"

struct ShellState {
  std::int32_t MainCommandColor = 0;       // normal background colour of the main command row
  std::string TextureFile = kDefaultTextureFile;  // the rules never set it to another name
};
