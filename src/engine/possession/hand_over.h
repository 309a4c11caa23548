// How the game goes on after a booked play: which side has the ball, the next situation and call, the
// shot clock, the inbound spot, the next free throw of a series, and whether a steal or a defensive
// rebound starts a fast break.
#pragma once

struct Program;

namespace ZQPLAYBYPLAY {

// The dispatch on the play's final result, as the booking left it.
void HandOverPossession(Program& p);

}  // namespace ZQPLAYBYPLAY
