// The milestone stat line of a play step (a scorer reaching 20, 30, ... points, a rebounder or passer
// 10, 15, ...) and each player's run of made or missed field goals in the game.
#pragma once

#include <string>

#include "program/side.h"

struct Program;

namespace ZQPLAYBYPLAY {

// The milestone belongs to the player of the side; its line, emptied for the caller to write, keeps
// its storage.
std::string& SetMilestone(Program& p, int player, Side side);

// For the ball handler's made field goal, before the basket is booked.
void BuildPointsMilestoneLine(Program& p);
// After a rebound of Rebounder (ReboundSide) is booked; only while no milestone is set.
void BuildReboundsMilestoneLine(Program& p);
// After an assist of Assister (offense) is booked; only while no milestone is set.
void BuildAssistsMilestoneLine(Program& p);
// Once per field-goal attempt of the ball handler.
void UpdateShootingStreak(Program& p);

}  // namespace ZQPLAYBYPLAY
