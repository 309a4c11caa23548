// The full court: the spot tables of the half the offense attacks, the defenders' spots beside their
// men, the centring of shapes on labels, and the drawing order of the markers.
#pragma once

struct Program;
struct CourtMarkersState;

namespace ZqGameDisplayFullCourt {

// Full court only: the icon style in force, the label size and the 21 spots (codes 101..104, 201..208,
// 301..309) for the side on offense; side 1 attacks the left basket, side 2 the right one.
void ComputeCourtSpots(Program& p);
// Full court only: the defence labels' targets beside the offense labels' targets, pushed toward the
// basket by the man's spot and the icon style (also named PlaceOffenseShapes).
void ComputeDefenderSpots(Program& p);
// Stacks pictures, shapes, labels, tags and the ball; in the photo style hides the name labels.
void ArrangeMarkerZOrder(Program& p);

// Shape j centred on its label: the offense shape by the marker size, the defence shape horizontally by
// the marker width and vertically by its own height.
void CentreShapes(CourtMarkersState& s, int j);

}  // namespace ZqGameDisplayFullCourt
