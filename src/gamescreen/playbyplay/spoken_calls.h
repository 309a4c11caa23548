// The narrator's short calls after a play's lines: score, foul, miscellaneous, end of period and
// substitutions, in that order, each under its own switch, each emptied afterwards.
#pragma once

struct Program;

namespace ZQshowPBP {

class PbpScreen;

void SpeakPlayCalls(Program& p, PbpScreen& screen);

// Empties the five call texts (nothing is spoken for plays the computer calls for the user).
void ClearPlayCalls(Program& p);

}  // namespace ZQshowPBP
