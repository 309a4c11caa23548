// The court geometry the marker placement measures on every call: the reference points of the court
// picture, the marker sizes, the half-court spot table, the offense labels on their half-court spots,
// and the frame shapes fitted to their labels after the full-court inbound layout.
#pragma once

struct Program;

namespace ZqGameDisplayCourtPlayers {

// The icon style in force, the court size, the name-label size from Olab(1) and the reference points,
// read as a whole court 106 units long and 56 wide.
void MeasureCourt(Program& p);
// Clears both spot tables; on the half court fills the half-court table by court slot and shot range.
void FillHalfCourtSpots(Program& p);
// Half court: each offense label to its spot by its shot range (the set range with set spots, the
// rebound range for the rebounder), its frame shape on it. Moves nothing on the full court.
void PlaceOffenseLabels(Program& p);
// The end of the full-court inbound layout: shapes (and in the photo style the pictures) on their labels.
void FitInboundShapes(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
