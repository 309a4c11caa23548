// The defence labels above the men they guard, lifted by the coverage, and the ball marker at its
// handler.
#pragma once

struct Program;

namespace ZqGameDisplayCourtPlayers {

// The defender step: matchups repaired (identity at free throws); on the half court each defence
// label above its man, lifted by his coverage; on the full court the defence labels' targets.
void PlaceDefenders(Program& p);
// The lift factor of a coverage level: 1.9 "Off", 1.5 "Loose", 0.1 "Tight", 0 "Deny" and "Foul", 1
// otherwise.
double CoverageLift(int level);

}  // namespace ZqGameDisplayCourtPlayers

namespace ZqGameDisplay {

// The ball spots beside each offense marker and the ball marker for the situation.
void PlaceBallMarker(Program& p);

}  // namespace ZqGameDisplay
