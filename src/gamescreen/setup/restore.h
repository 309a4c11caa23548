// The state of a resumed game taken back from its saved box record: the playoff series, every
// player's figures of the game so far (added to the running totals that the team loads brought back),
// both clubs' game counters, energy, the coaches, the computer coach's strategy and both sides'
// strategy settings.
#pragma once

struct Program;

namespace ZQMAINMENU {

// Runs once per resumption, after the box record was read (into p.session.box.BoxScores, with the game
// state the box load restores) and both teams were loaded afresh from the league.
void RestoreSavedGameState(Program& p);

}  // namespace ZQMAINMENU
