// The booking of the step's result proper: the dispatch on PlayResult and its cases (steal, turnover,
// offensive foul, made and missed field goals with their rebound, free throws, fouls, dead balls).
// Each case ends by going on to the end-of-play tail, or through the clock check when the step used up
// the period.
#pragma once

#include <string_view>

#include "engine/booking/game_statistics.h"
#include "program/roster_place.h"

struct Program;

namespace booking {

// Dispatches on PlayResult and books the case.
Flow BookResult(Program& p);

Flow BookSteal(Program& p);
Flow BookTurnover(Program& p);
Flow BookOffensiveFoul(Program& p);
Flow BookMadeFieldGoal(Program& p);
Flow BookMadeFreeThrow(Program& p);
Flow BookMissedFreeThrow(Program& p);
Flow BookNonShootingFoul(Program& p);
Flow BookFouledMiss(Program& p);
Flow BookMissedShot(Program& p);
// The personal foul, its line, the penalty and the team foul of a loose-ball foul after a miss.
void BookLooseBallFoul(Program& p, bool missedThree);

// A new foul-count line for the foul count `ord` (the number `count`) of `name`; `forms` picks among
// the wordings by the caller's draw of 10.
void NewFoulCountLine(Program& p, int draw, std::string_view ord, int count, std::string_view name,
                      const int (&forms)[11]);
// The full shot clock in tenths.
int FullShotClock(const Program& p);
// A milestone line "v Steals" and the like, set when v = 5, or when the draw (made first) is 1 and
// v > 5; only while no milestone is set.
void CountMilestone(Program& p, RosterPlace player, Side side, int value, int drawBound, const char* words);

}  // namespace booking
