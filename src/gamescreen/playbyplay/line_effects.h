// The pacing of a watched play and what each of its lines sets off: sound, crowd, court animation, the
// pause that follows the play-by-play speed and the narrator reading the line.
#pragma once

struct Program;

namespace ZQshowPBP {

class PbpScreen;

// Pauses in milliseconds, rounded to the nearest (halves to even).
int OpeningPauseMs(int pbpSpeed);                    // before the first line: speed / 30 x 200
int LinePauseMs(int pbpSpeed, bool soundEffectsOn);  // after each line: (speed / 10 + s) x 1000 / 6
int BetweenPlaysPauseMs(int playPause);              // after the play: pause x 1000 / 3
int CallPauseMs(int textLength);                     // after a spoken call: length x 70

// Animation runs on the half court with ball movement on, or on the full court with the chalkboard on.
bool AnimationActive(const Program& p);

// The effects, pause and spoken line of line PbpLineIndex.
void RunLineEffects(Program& p, PbpScreen& screen);

}  // namespace ZQshowPBP
