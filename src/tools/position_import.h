// The maker's "Import Positions From Ruduvadodu-Reference": each player's primary, secondary and spot
// positions from the shares of his playing time at the five positions in a position-share file of the
// program folder, then every team's depth chart built again.
#pragma once

#include <array>
#include <string>

struct Program;

namespace ZqMakersToolForm {

// Positions 1..5 (PG..C), 0 = none.
struct Positions {
  int Primary = 0, Secondary = 0, Spot = 0;
};

// The positions one row's shares (PG..C) give: primary, secondary and spot each the free position with
// the greatest share of at least 3 (the first of equal shares); `chosen` marks the positions already
// taken (from an earlier row) and is updated; a slot for which none qualifies keeps `current`'s value.
Positions ChoosePositions(const std::array<double, 5>& shares, std::array<bool, 6>& chosen,
                          Positions current);

// After the first row: each previous position (primary, secondary, spot) that was set and not chosen
// fills the first empty slot.
void KeepPreviousPositions(Positions& now, const Positions& previous, std::array<bool, 6>& chosen);

// "ZQ<season year of team 1>PositionStats.csv".
std::string PositionFileName(const Program& p);

// What the run returns when a row names a team the league does not hold: the tools window then closes.
inline constexpr int kPositionsUnknownTeam = -2;

// The whole run: asks "Import Player Positions?"; reads the file from the program folder; a row of an
// unknown team ("Missing <abbrev>", kPositionsUnknownTeam) or a file of more than 700 rows stops it with
// nothing written. Writes the matched players under the league journal, tells each unmatched one
// ("NOT FOUND: ..."), rebuilds the depth charts and tells " <rows> Players Updated!". Returns the rows
// read, -1 when stopped otherwise.
int ImportPositionsFromBasketballReferenceCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
