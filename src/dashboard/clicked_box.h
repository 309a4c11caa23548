// The box score of a game clicked on the dashboard (a recent result, a top-scoring game, a game label
// of a view): the game is restored from its saved box record and its box score report goes to the
// report router.
#pragma once

#include <string>

#include "league/schedule/played_game_box.h"

struct Program;

namespace ZQMAINMENU {

// How a clicked box is read: viewed (the game restored from it, its teams and score with it) or for its
// figures only (the box's teams and final points in slots 1 and 2 while its report is routed; the game
// state, the slots' teams and points, the box record and scoring plays in memory and BoxFileName as they
// were afterwards).
enum class BoxRead { Viewed, FiguresOnly };

// Shows the box score of the box file `name` of the league folder: the record's text lines and, when
// the settings ask for it, its scoring summary, written as the report "BOX" and routed. During a game the
// box is read for its figures only, whatever `read` asks. A name that is not one bare file name shows
// nothing; a box file that cannot be read is told by the box load. Gives whether the report was routed.
// Without `scoringPlays` the report holds the box text alone; `teams` names the summary's teams.
bool ShowClickedBox(Program& p, const std::string& name, bool scoringPlays = true,
                    BoxRead read = BoxRead::Viewed,
                    ZQSCHEDULE::BoxTeams teams = ZQSCHEDULE::BoxTeams::AsStored);

// A click on row `row` of the recent games: first the game in progress is let go (GameInProgress off,
// whatever the row); then the row's box file name (column 0, as it stands) is shown when it ends in
// ".BOX" in any letter case. The header row and rows past the list show nothing.
bool RecentGamesClick(Program& p, int row);

// A double click on a top-scoring game whose box file cell reads `cell`: GameInProgress off first, then
// the box shown when the cell begins with "BOX" in any letter case.
bool TopScoringGameDoubleClick(Program& p, const std::string& cell);

// A click on a view label standing for a game whose box file is `boxFile`: the name, trimmed, is shown
// when it ends in ".BOX" in any letter case.
bool GameLabelClick(Program& p, const std::string& boxFile);

}  // namespace ZQMAINMENU
