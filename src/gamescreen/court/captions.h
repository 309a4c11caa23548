// The texts of the markers: the offense players' names with their statistic text, the defenders'
// names with their defensive ratings, the coverage tags, and the full-court name labels beside the
// offense markers.
#pragma once

#include <string>

#include "program/roster_place.h"

struct Program;
struct PlayerRecord;

namespace ZqGameDisplayCourtPlayers {

// A rating shown capped: "10+" above 10.
std::string Capped(int v);
// The offense rating as the markers show it: the stored byte (offset 1181, ten times the rating)
// divided by 10 to the nearest whole number, capped ("85" gives "8", 105 "10", 106 "10+").
std::string OffenseRatingText(int stored);
// The uniform number when it is usable ("0", "00" or a positive number); empty otherwise.
std::string UsableNumber(const PlayerRecord& r);
// The uniform number an icon of the Uniform # style shows: "0", "00" or any number that is not 0 (a
// negative one too); empty otherwise, and the icon then shows its backup.
std::string IconNumber(const PlayerRecord& r);
// The first letters of the first and last names.
std::string Initials(const PlayerRecord& r);

// The statistic text of offensive player `place` in court slot `slot` (MarkerStatText).
std::string BuildMarkerStatText(Program& p, RosterPlace place, int slot);
// The captions of the ten markers and the coverage tags.
void CaptionMarkers(Program& p);
// The coverage tag of the defender of slot j moved to its label (half court above it, full court over
// its lower part); any other court display leaves it.
void PlaceTag(Program& p, int j);
// Hides the full-court name labels at a jump ball; on the full court outside the Name (Large Icon)
// style writes the offense's name labels and, in "OFFENSE", places them; then the drawing order.
void PlaceStatLabels(Program& p);
void HideStatLabels(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
