// The offense's five on the half court: court spot codes by shot option and court slot.
#pragma once

struct Program;

namespace ZqSetOpenStatus {

// Gives each of the offense's five a distinct court spot (1xx inside, 2xx outside, 3xx three-point
// range) drawn by shot option and court slot, redrawing layouts that break the spacing and balance
// tests. Ends with five distinct spots: after the fallback shot options and a bounded number of passes
// the last pass places everyone on free spots and stands.
void AssignCourtSpots(Program& p);

}  // namespace ZqSetOpenStatus
