// The team slot that the team reports load the team they show into: the window, its grids and texts,
// and the page header of a one-team team report read that team's players there.
#pragma once

#include "program/team_slot.h"

namespace ZQTEAMREPORTS {

inline constexpr TeamSlot kShownTeamSlot{1};

}  // namespace ZQTEAMREPORTS
