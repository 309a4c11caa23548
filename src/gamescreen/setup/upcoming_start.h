// A scheduled game started from the dashboard's upcoming-games grid: a click on a game opens its
// preview, and "Play Now!" there plays it at once, both sides coached by the user unless the
// preferences window hands a side to the computer.
#pragma once

struct Program;

namespace ZQMAINMENU {

// A click on row `row` of the upcoming-games grid: false for the header row or a grid without games;
// otherwise CurrentGame is the row's game, PlayNowChosen is cleared, and the preview is to be shown.
bool UpcomingGameClicked(Program& p, int row);
// After the preview closed: when "Play Now!" was pressed, the game is set up, the preferences window
// shown, the game started and the game screen shown while a user-coached side plays; then the
// schedule is read again and the dashboard recomputed and repainted.
void PlayUpcomingGame(Program& p);

}  // namespace ZQMAINMENU
