// The game commands of the Play menu: each fixes the kind of game in the program-wide values before
// the window that sets the game up is shown (the team choice window, the auto-play window or the
// playoffs window).
#pragma once

struct Program;

namespace ZQMAINMENU {

// "Exhibition Game", "Scenario Game", "Unscheduled League Game" and "Unscheduled Playoff Games",
// before the team choice window is shown.
void SetExhibitionGame(Program& p);
void SetScenarioGame(Program& p);
void SetUnscheduledLeagueGame(Program& p);
void SetUnscheduledPlayoffGame(Program& p);

// "Scheduled League Game" (playoffs false) and "Scheduled Playoff Games" (true), before the auto-play
// window is shown: the kind of game, and the games of the schedule marked to be played back to unplayed,
// the schedule written again.
void SetScheduledGames(Program& p, bool playoffs);

// "Playoff Bracket": before the playoffs window is shown, no loaded teams, an exhibition playoff game
// and the playoff record read; after it closes (however it closed), the playoff record written.
void BeginPlayoffBracket(Program& p);
void EndPlayoffBracket(Program& p);

}  // namespace ZQMAINMENU
