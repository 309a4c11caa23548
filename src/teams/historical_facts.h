// Historical player facts: uniform numbers, nicknames and favourite shots of real players, looked up
// by full name in tables that ship with the product data, for the player at `place` of slot `slot`.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace ZqHistoricalUniformNumbers {
void SetHistoricalUniformNumber(Program& p, TeamSlot slot, int place);
}
namespace ZqHistoricalNicknames {
void SetHistoricalNickname(Program& p, TeamSlot slot, int place);
}
namespace ZqHistoricalFavoriteShots {
void SetHistoricalFavoriteShot(Program& p, TeamSlot slot, int place);
}
