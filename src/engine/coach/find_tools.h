// The player finders: who steals, who blocks, who takes the play, who gets the assist and who gets
// the rebound.
#pragma once

struct Program;

namespace ZQFINDTOOLS {

void FindStealer(Program& p);
void FindShotBlocker(Program& p);
void FindShooter(Program& p);
void FindPasser(Program& p);
void FindRebounder(Program& p);
// The follow-up of an offensive rebound: the shot the rebounder is set up for (ReboundState).
void SetOffensiveReboundState(Program& p);

}  // namespace ZQFINDTOOLS
