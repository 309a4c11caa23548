// The three grid editors over the players the roster screen shows (in its row order, of one team
// slot): the general information grid "Edit Roster", the statistics grid "Edit Player Stats" and the
// ratings grid "Edit Ratings", and the real-life positions editor "Real Life Positions Played". Each
// grid is built from the records and stored back whole by its save; none writes a file (the roster
// screen saves its team).
#pragma once

#include "league/player_editing/grid_cells.h"
#include "program/team_slot.h"

struct Program;

namespace ZQEDITROSTER {

// 11 columns: the short name as stored, first, last and short name, age, feet, inches, weight, the
// salary the rules' salary choice picks, college year and uniform.
GridEditing::GridView DisplayRoster(const Program& p, TeamSlot slot);
// "&Save Changes": each row's fields from its cells; a number outside its field's range leaves the
// field as it was.
void SAVECHANGES_Click(Program& p, TeamSlot slot, const GridEditing::Grid& grid);

}  // namespace ZQEDITROSTER

namespace ZQEDITSTATS {

// The cell editor takes at most this many characters.
inline constexpr int kMaxCellLength = 4;

// 18 columns: the short name, then the 17 counts of statistics line `line` (1 real, 2 replay, 3 game).
GridEditing::GridView DisplayRoster(const Program& p, TeamSlot slot, int line);
// "&Save Changes": the counts of line `line` from the cells, attempts before the made shots that they
// bound, rebounds before the offensive rebounds.
void SaveCommand_Click(Program& p, TeamSlot slot, int line, const GridEditing::Grid& grid);

}  // namespace ZQEDITSTATS

namespace ZQEDITRATINGS {

// 18 columns: the short name, then 17 ratings (offense shown as a tenth of its byte).
GridEditing::GridView DisplayRoster(const Program& p, TeamSlot slot);
// "&Save Changes": the ratings from the cells, the offense as ten times its cell and the real inside
// to the nearest ten, so that an offense of 75 shown as 7 is stored as 70 and a real inside of 45 as 50.
void SAVECHANGES_Click(Program& p, TeamSlot slot, const GridEditing::Grid& grid);

}  // namespace ZQEDITRATINGS

namespace ZQPOSITIONS {

// Four columns: "Last,First", then the names of the primary, secondary and spot positions.
GridEditing::GridView DisplayGrid(const Program& p, TeamSlot slot);
// A click on cell (row, col): columns 1 to 3 step that position of the row's player (above 5 back to
// none); a click on the header row or the name column beeps and changes nothing (false).
bool PlayerList_Click(Program& p, TeamSlot slot, int row, int col);
// "&Clear Positions", after asking "Clear all positions?": every position of the slot's 30 players 0.
void Command1_Click(Program& p, TeamSlot slot);

}  // namespace ZQPOSITIONS
