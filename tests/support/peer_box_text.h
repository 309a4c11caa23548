// The box score text of a head-to-head game as both computers can write it alike.
#pragma once

#include <string>

namespace peer_box_text {

// The box without its team rebounds and team turnovers rows: the game-state messages carry neither, so
// the guest's rows show none and the host's its own.
inline std::string WithoutTeamCounts(std::string box) {
  for (const char* name : {" Team Rebounds", " Team Turnovers"}) {
    const std::size_t row = box.find(name);
    if (row != std::string::npos) box.erase(row, box.find('\n', row) - row);
  }
  return box;
}

}  // namespace peer_box_text
