// The calls through which the game screen's expected-result help and play analysis set the values the
// engine's chance procedures read, on the game as it stands, and put the game back afterwards.
//
// A side is a Side (visitor or home); players are roster places of a side; court slots are 1..5.
#pragma once

#include <array>

#include "program/game_tables.h"
#include "program/offense_call.h"
#include "program/roster_place.h"

struct Program;

namespace ZQGAMECALLS {

// The chance procedures run for the help (1) or for a play (0).
void SetWhatIfMode(Program& p, int on);
// The ball handler's defender, the last defender when none is set, and the season years of the two
// (shooter 2005 and defender 1940 when older than 1940) that the era averages read.
void TakeSeasonYearsOfBallPlayers(Program& p);
// The defender of the ball handler (0 = none).
void SetBallDefender(Program& p, int player);
// The foul, turnover and shot chances worked out, none below 0, each rescaled to its share of 1000
// (chance x 1000 / sum, rounded half up).
void SettleChances(Program& p);
// The help is done: the ball handler, his slot and the offense's call as they were, and the chance
// procedures back to the play.
void EndWhatIf(Program& p, RosterPlace ballHandler, int ballHandlerSlot, OffenseCall call);

// The play analysis works on the program's game state itself; what it sets stays there after it closes.
// Whether the play analysis window is shown.
void SetPlayAnalysisShown(Program& p, bool shown);
// The analysis starts clean: no game in progress, no late-game options or paces, and the score, fouls,
// playing times, logs and booking tallies that a game's preparation clears.
void ClearAnalysisGame(Program& p);
// The play to analyse: a neutral court at the start of the first period with plenty of time, no score,
// fouls, safe shooters or timeout focus, the league's playoff mode and a league game, for the help.
void StartAnalysisPlay(Program& p);
// The defence of `side` plays straight: each defender on the man in his own slot, for the step too.
void StraightMatchupsForPlay(Program& p, Side side);
// The matchups of `side`: the defending court slot on each offensive slot 1..5 (`order[0]` on slot 1).
void SetMatchups(Program& p, Side side, const std::array<int, 5>& order);
// The step plays with the matchups of `side` as they stand.
void PlayMatchups(Program& p, Side side);
// `side` defends.
void SetDefenseSide(Program& p, Side side);
// A player's energy and his stored usage level.
void SetPlayerCondition(Program& p, Side side, RosterPlace player, double energy, int usageLevel);
// A player's natural shot option, as his shot location gives it.
void SetNaturalShotOption(Program& p, Side side, RosterPlace player, int option);
// How open the offense's player in court slot `slot` is (0..3); all cleared.
void SetSlotOpenStatus(Program& p, int slot, int status);
void ClearSlotOpenStatus(Program& p);
// The expected passing totals of the two sides.
void SetExpectedPassingTotals(Program& p, const BySide<double>& totals);

}  // namespace ZQGAMECALLS
