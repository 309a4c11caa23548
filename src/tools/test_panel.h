// The maker's engine test panel: a grid of weights by shot type (rows 1 OffReb, 2 Drive, 3 Inside,
// 4 Outside, 5 Three) and defensive role, with its default weights. Only the frame's visibility and the
// defense-ratings box reach the engine (PossessionState::TestToolsFrameVisible, DefenseRatingsCheck);
// the grid is kept by the window and read by nothing else.
#pragma once

#include <array>

namespace ZqMakersToolForm {

// The grid's columns, left to right.
inline constexpr std::array<const char*, 6> kTestPanelColumns = {"TestToolDefenseManOutList",
                                                                 "TestToolDefenseManInList",
                                                                 "TestToolDefenseOutsideHelpFromOutside",
                                                                 "TestToolDefenseOutsideHelpFromInside",
                                                                 "TestToolDefenseInsideHelpFromOutside",
                                                                 "TestToolDefenseInsideHelpFromInside"};
inline constexpr int kTestPanelHighestWeight = 50;  // each list holds the weights 0 to 50

// The default weight of each row 1..5 (index 0 unused) and column.
inline constexpr std::array<std::array<int, 6>, 6> kTestPanelDefaults = {{{0, 0, 0, 0, 0, 0},
                                                                          {1, 9, 0, 1, 2, 7},
                                                                          {8, 3, 1, 1, 3, 10},
                                                                          {1, 11, 0, 1, 2, 7},
                                                                          {9, 1, 2, 1, 0, 0},
                                                                          {7, 1, 2, 0, 0, 0}}};

}  // namespace ZqMakersToolForm
