// The man-defence and inside-defence base ratings and the defensive force rating of a player of a
// team slot, and the man-to-man and inside ratings derived from them.
#pragma once

#include <span>
#include <string_view>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace zqratings {

// Pro men's teams: from how well the team held its opponents' shooting and forced turnovers against
// the era, moved by the player's blocks, steals and minutes against his team's. College, Olympic and
// women's teams: from 5, moved by his steals, blocks and minutes. 0..10 each.
void DefaultDefense(Program& p, TeamSlot slot, int place);

// Full names ("First Last") of players whose defence is known to be of the best: man and inside 10,
// force 9, whatever their figures say. The built-in list holds none.
std::span<const std::string_view> BuiltInDefenseStoppers();
// Gives a player on the list his man and inside 10 and force 9; true when he is on it.
bool ApplyDefenseStopper(PlayerRecord& player, std::span<const std::string_view> stoppers);

}  // namespace zqratings
