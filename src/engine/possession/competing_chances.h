// The decision at the heart of a possession step: the ball handler's shot, turnover and drawn-foul
// weights, corrected for the situation and rescaled to a sum of about 1000, then one draw among them.
#pragma once

struct Program;
struct PossessionState;

namespace ZQPLAYBYPLAY {

// Works out the three weights with the coverage the defense plays on the ball handler, corrects them
// for a forced last-second shot, a size mismatch and the last seconds, and rescales them to about
// 1000. Returns false when WhatIfMode is 1: the expected-result help then has its chances and the step
// ends here.
bool WeighCompetingChances(Program& p);

// Rescales the three weights to a sum of about 1000: each becomes floor(weight x 1000 / sum + 0.5),
// with a sum below 1 taken as 1 (three equal weights give 333 each; three zeros stay zero).
void RescaleWeights(PossessionState& s);

// Counts the offensive call and the defense's strategies of this play in both clubs' season records
// and in the game's counters.
void CountStrategyUsage(Program& p);

// What the draw among the weights gave.
enum class DrawOutcome { Delay, DoubleFoul, Foul, Turnover, Shot };

// The late, strategy and era corrections of the weights, then one draw of 1..1000 against the bands
// delay, double foul, foul, turnover and shot. Sets PlayResult to "DELAY" or "2XPF" for the first two
// bands and to the empty text otherwise.
DrawOutcome DrawCompetingResult(Program& p);

}  // namespace ZQPLAYBYPLAY
