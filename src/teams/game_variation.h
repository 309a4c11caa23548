// The last of the team loader's passes: the players' game-variation ratings (FormModifier1..5), drawn
// anew for a game in progress, and the durability of a team's college players, set once per team.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// For every roster place 1..30 of the loaded slot, while a game is in progress outside a playoff module:
// a player without replay games, or with replay games and a modifier above 25, gets all five modifiers
// drawn anew around 10 (each from 4 to 16; 8 to 12 unless a 1-in-5 or 1-in-10 draw widens it).
void DrawGameVariation(Program& p, LoadedSlot at);

// Once per team (the team record's byte 1294 becomes 99): each college player of the loaded team gets
// a durability of the share of a 28-game season he played in real life, 0..10.
void SetCollegeDurability(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
