// The opening of a possession step: the per-play values cleared, the values the chance procedures
// read worked out (season margins, availability, usage levels, the era averages of the five on court,
// the ball defender, the kind of shot), two late-game rules of the computer defense and the call fitted
// to the players available. It never ends the step and draws only where it says.
#pragma once

#include "program/possession_state.h"
#include "program/roster_place.h"

struct Program;

namespace ZQPLAYBYPLAY {

void OpenStep(Program& p);

// The players of each side able to play (PlayerAvailable, AvailablePlayers): those of the side's team
// not fouled out, inactive or injured in the game; a record marked inactive makes its place inactive.
void CountAvailablePlayers(Program& p);

// The era averages of both sides' five on court (CourtEraFga .. CourtEraTurnovers): per side the mean,
// over its court players, of their era rows (base season year, at least 1946; college rows for college
// players; a year past the tables reads their last); a side with nobody on court gets 0.
void CourtEraAverages(Program& p);

// The season point margins and the opponent plans of the two sides, read from the teams' records and
// game plans (the step keeps them in fast mode: KeptTeamValues).
void ReadTeamValues(const Program& p, PossessionState::TeamValues& out);

// The season-usage level 0..3 of a player for the opening: the ball handler's, or the ball defender's
// when `defender` (his tests need real games and minutes).
int OpeningUsageLevel(Program& p, Side side, RosterPlace place, bool defender);

}  // namespace ZQPLAYBYPLAY
