// What the roster screen keeps between its commands: the rotation period shown, the player last
// picked in the roster list and the highlighted one, the minute cycle, the texts of its three grids, the
// teams of its team list and its photo strip's places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct RosterScreenState {
  using GridTexts = std::vector<std::vector<std::string>>;  // [row][column]

  std::int16_t ShownPeriod = 0;     // rotation period 1..5 in the rotation grid; below 1 counts as 1
  std::int16_t SelectedPlayer = 0;  // roster place last picked in the roster list, 0 = none
  // The rows of the roster list as last shown: row i (1..RosterRowCount) is roster place RosterOrder[i].
  // The windows the roster screen opens (usage and availability) list the players in this order.
  std::array<std::int16_t, 101> RosterOrder{};
  std::int16_t RosterRowCount = 0;
  // Roster place of the highlighted player (LoopI), whom the situational lineups grid enters, 0 = none:
  // the roster list's click sets it with SelectedPlayer. "Computer Depth", "Clear Depth" and "Computer
  // Lineups" leave it at 31, past the last place, so that no player stays highlighted.
  std::int16_t HighlightedPlayer = 0;
  // List index of the "Minute Cycle" list: entry "N" is index N - 1, -1 = nothing chosen.
  std::int16_t CycleIndex = 5;
  GridTexts RotationTexts = GridTexts(21, std::vector<std::string>(6));  // ROTgrid
  GridTexts DepthTexts = GridTexts(6, std::vector<std::string>(7));      // SubGrid
  GridTexts SpecialTexts = GridTexts(6, std::vector<std::string>(8));    // SpecialGrid
  // The team of each entry of the team list: entry k (list index k - 1) is team TeamListTeams[k - 1].
  std::vector<int> TeamListTeams;
  // True while the activation refills the encyclopedia list: the history tab is not redrawn then.
  bool FillingEncyclopediaList = false;
  // The photo strip's places (1..20) and the photos placed in it by the last redraw.
  std::int16_t PhotoBarSlots = 0;
  std::int16_t PhotoBarCount = 0;
};
