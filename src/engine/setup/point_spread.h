// The line of a game that a schedule list or a team's page shows: the point spread worked out for the
// two slot teams on a home or a neutral court, and the values a caller puts back afterwards.
#pragma once

struct Program;

namespace setup {

// The game is played on a neutral court (or at the home side's).
void SetNeutralCourt(Program& p, bool neutral);
// Works out the point spread of the two slot teams' game, on a neutral court or at the home side's.
void WorkOutPointSpread(Program& p, bool neutral);
// The court and the line as they stood before the lines of other games were worked out.
void PutBackPointSpread(Program& p, bool neutral, double spread, int favourite);
// The line of the game: the points the favourite wins by, and the favourite (0 none, 1 visitor, 2 home).
void SetPointSpread(Program& p, double spread, int favourite);

}  // namespace setup
