// The look of the markers for the court display in force: font sizes and label sizes, the shape behind
// each label, the teams' colours, and the coverage tags' width and font.
#pragma once

#include <cstdint>

struct Program;

namespace ZqGameDisplayCourtPlayers {

// The width fraction of the half-court name labels: 0.2 with locked display locations, else by the
// photo size (0.21 for none or small, 0.18, 0.16, 0.13 for larger photos).
double LabelWidthFraction(const Program& p);
// Sizes, shapes, colours and tags of the ten markers.
void StyleMarkers(Program& p);

// The text colour of a caption drawn over the colour `behind` (stored colours: red + 256 green + 65536
// blue; `behind` -1 when not known): `fore` itself when it stands out from what lies behind it, else
// black over a light colour and white over a dark one, so that the caption can be read.
std::int32_t CaptionColor(std::int32_t fore, std::int32_t behind);

}  // namespace ZqGameDisplayCourtPlayers
