// The game statistics of the game in progress: the players' game lines, the score with its runs, lead
// changes, ties and plus-minus, and the small bookings that several result cases share.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "program/program.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"

namespace booking {

// The outcome of a booking step: go on, or the step used up the period and the booking ends.
enum class Flow { Continue, Ended };

using draws::Roll;

// The game statistic line (line 3 of the first array) of a player of a side.
StatLine& GameLine(Program& p, Side side, int player);
// His points in the game.
int GamePoints(Program& p, Side side, int player);

// The score text of the event log: the visitor's score right-aligned in three characters, "-", the
// home score (" 98-101").
std::string ScoreText(int visitor, int home);

// Books P points for the offense: score, run, lead change, tie, plus-minus of the ten on court,
// period score.
void BookPoints(Program& p, int points);
// The parts of it that a tip-in books alone: the offense's score and period score, and its run.
void BookScore(Program& p, int points);
void BookRun(Program& p, int points);

// The clock check: true when the step has used up the period (the booking then ends at once).
bool PeriodUsedUp(const GameState& g);

// The ball handler's court slot for the offense, found on court; kept when he is not on court.
void FindScorerSlot(GameSession& s);
// Slot points, drought reset and period points of a basket or made free throw of the ball handler.
void BookScorerPoints(Program& p, int points);

// The rebound of Rebounder for ReboundSide: rebounds, offensive rebounds, period rebounds, milestone.
void BookRebound(Program& p);

// Clears what the booking keeps for one game before the opening tip: the per-period and game
// counters, runs, lead changes and ties, the event log and scoring plays, the once-per-game flags, the
// notes, and this game's element of each game player's defended-shot counts.
void ClearGameBooking(Program& p);

// A personal foul of a player: his game line and the possession step's count of his fouls.
void ChargePersonalFoul(Program& p, Side side, int player);

}  // namespace booking
