// State of the main window shell that other windows read: the main command row's colour and the
// windows' background texture, both set by the shell alone.
#pragma once

#include <cstdint>
#include <string>

#include "program/league_limits.h"

struct ShellState {
  std::int32_t MainCommandColor = 0;              // normal background colour of the main command row
  std::string TextureFile = kDefaultTextureFile;  // the rules never set it to another name
};
