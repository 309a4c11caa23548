// The home crowd's reaction to a narration line, set while the line is written: a crowd code and an
// intensity for the line, which the game screen plays when it shows the line.
#pragma once

struct Program;

namespace ZqSoundEffects {

// True when the narration gives its lines the crowd's reactions: sound effects on, a crowd volume of 1
// or more, and the game shown (not in fast mode).
bool CrowdReactionsOn(const Program& p);

// The crowd's reaction to the line PbpLineCount just written: a shot or free-throw result, a lost
// ball, a foul, a rebound. Each damps the reaction by the game situation once.
void SetCrowdForShotResult(Program& p);
void SetCrowdForTurnover(Program& p);
void SetCrowdForFoul(Program& p);
void SetCrowdForRebound(Program& p);
// Halves the line's intensity early in the game and, up to three times more, by the margin.
void AdjustCrowdForSituation(Program& p);

}  // namespace ZqSoundEffects
