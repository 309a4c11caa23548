// The start of a game set up in the team choice window: exhibition, scenario, unscheduled league and
// unscheduled playoff games.
#pragma once

struct Program;

namespace ZQGameTeams2008 {

struct TeamChoice;

// Play: checks the date and the two teams, prepares the game (a league game with the league's own
// teams, computer strategy for computer-coached sides, a scenario's starting state), hides the window,
// shows the game preferences window, starts the game and shows the game screen while the user plays
// it. A refusal leaves the window open with a message.
void PlayCommand(Program& p, TeamChoice& c);

}  // namespace ZQGameTeams2008
