// The fixed half-court layouts of a fastbreak and of a free throw.
#pragma once

struct Program;

namespace ZqGameDisplay {

// The attackers of a fastbreak coming up from the bottom edge, by their order in the break.
void PlaceFastbreakMarkers(Program& p);
// The shooter on the free-throw line, a safety back, three team-mates and four defenders on the lane,
// defender 1 beside the safety; only the shooter at technical free throws.
void PlaceFreeThrowMarkers(Program& p);

}  // namespace ZqGameDisplay

namespace ZqGameDisplayCourtPlayers {

// The defenders back in a half-court fastbreak, in the middle and further down to the sides; the others
// hidden.
void PlaceFastbreakDefenders(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
