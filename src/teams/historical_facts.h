// Historical player facts: uniform numbers, nicknames and favourite shots of real players, looked up
// by full name in tables that ship with the product data, for the player at `place` of slot `slot`.
#pragma once

struct Program;

namespace ZqHistoricalUniformNumbers {
void SetHistoricalUniformNumber(Program& p, int slot, int place);
}
namespace ZqHistoricalNicknames {
void SetHistoricalNickname(Program& p, int slot, int place);
}
namespace ZqHistoricalFavoriteShots {
void SetHistoricalFavoriteShot(Program& p, int slot, int place);
}
