// Module ZQFINDRESULT: the chance procedures of a possession step. The step runs them for the ball
// handler of the current play; the game screen's expected-result help runs them with WhatIfMode 1,
// which leaves out the corrections by standings, score, real-against-replay shooting and random
// players, while every draw is still made.
//
// Every procedure reads the game in progress (p.session.game) and the step's values (p.session.possession)
// and writes its result there: the ball handler is p.session.game.BallHandler of p.session.game.OffenseSide.
#pragma once

#include <cstdint>

struct Program;

namespace ZQFINDRESULT {

// The weight with which the ball handler takes a shot: ShotChance.
void CalculateShotChance(Program& p);
// The weight with which he turns the ball over: TurnoverChance. Needs ShotChance and BallCoverage.
void CalculateTurnoverChance(Program& p);
// The weight with which he draws a foul: FoulChance. Needs ShotChance and BallCoverage.
void CalculateFoulChance(Program& p);

// How the five defenders cover the five offensive players on this play: CoverageFactor, the six
// coverage terms with their weights by call and norms by the ball handler's slot, and the counters.
void CalculateDefenseFactors(Program& p);
// The coverage adjustment of a make chance (per 1000): each of the six terms moves the chance by
// (norm - term x ratio) x weight, rounded after each term.
std::int32_t ApplyCoverageAdjustment(const Program& p, std::int32_t chance, double ratio);

}  // namespace ZQFINDRESULT

namespace ZQFINDRESULT {

// The chance per 1000 that the ball handler's two-point shot goes in: TwoPointChance, with the
// tactical part in TwoPointAdjustment. Needs CalculateDefenseFactors run for the play. With a coverage
// factor of 0 it ends before the coverage steps, leaving the chance unfloored.
void CalculateTwoPointChance(Program& p);
// The chance per 1000 that his three-point shot goes in: ThreePointChance. Needs
// CalculateDefenseFactors run for the play.
void CalculateThreePointChance(Program& p);

}  // namespace ZQFINDRESULT
