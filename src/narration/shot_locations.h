// The short location phrases the narration prints for the offense's five.
#pragma once

struct Program;

namespace ZqSetOpenStatus {

// The location phrase ("inside", "beyond the arc", ...) of each of the offense's five, drawn afresh.
void SetShotLocationPhrases(Program& p);

}  // namespace ZqSetOpenStatus
