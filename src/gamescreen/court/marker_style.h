// The look of the markers for the court display in force: font sizes and label sizes, the shape behind
// each label, the teams' colours, and the coverage tags' width and font.
#pragma once

struct Program;

namespace ZqGameDisplayCourtPlayers {

// The width fraction of the half-court name labels: 0.2 with locked display locations, else by the
// photo size (0.21 for none or small, 0.18, 0.16, 0.13 for larger photos).
double LabelWidthFraction(const Program& p);
// Sizes, shapes, colours and tags of the ten markers.
void StyleMarkers(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
