// The computer coach of the game in progress: the plan in use, the crash-boards choices, the players
// the finders credit (stealer, shot blocker, passer, rebounder) with their slots and names, the matchups
// of the current play and the fast-break marks they read. Sized once, so that a step allocates nothing.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side; court slots 1..5.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "program/game_ratings.h"
#include "program/game_state.h"
#include "program/game_tables.h"
#include "program/league_limits.h"

struct CoachState {
  int GamePlanIndex = 0;             // plan of the game-plan record in use: 0 general, 1..10 per opponent
  BySide<int> CrashBoardsOffense{};  // 0 "Normal", 1 "Strong", 2 "Light"
  BySide<int> CrashBoardsDefense{};
  int ScoreMargin = 0;  // own score minus the opponent's, of the side last treated
  // The offense's poorest free-throw shooter on court, 0 none; the player a quick foul of 2 or 3 seeks
  // out (the possession step's FoulTarget).
  int WorstFreeThrowShooter = 0;
  BySideSlot<int> ActiveMatchups{};  // defending court slot guarding each offensive slot this play
  // Running sums of the last slot draw by court slot; entry 0 is the empty sum each slot adds to.
  IndexedArray<int, 0, 5> SlotWeightSums{};

  // Fast break: the players taking part, by side and player. (Whether the stealer runs the break
  // himself, StealerBreakaway, is the possession step's Breakaway.)
  BySidePlace<int> FastbreakOffense{};
  BySidePlace<int> FastbreakDefense{};

  // (A pass decided before the assist is credited is the play call's ForcedPassOut and PassOutPlayer,
  // the ball handler the user's call forced to give the ball up, or the possession's PassBeforeShot
  // and PassingPlayer, the step's move of the ball before the play.)

  // Credits of the finders.
  int StealerSlot = 0;
  int ShotBlockerSlot = 0;  // (the play message's BlockKind)
  int BallDefenderSlot = 0;
  int AssisterSlot = 0;  // court slot of the passer credited (PasserSlot, PassFromSlot), 0 = none yet
  int RebounderSlot = 0;
  std::string RebounderName;
  // 1: a team rebound, no player credited (the booking calls it ReboundOutOfBounds); the hand-over then
  // has the ball inbounded.
  int TeamRebound = 0;  // (the play message's ReboundFlag)
  int OutletPasser = 0;
  std::string OutletPasserName;
  int ReboundAnimationCode = 0;  // 1 player, 101 team after an air ball, 102 team, 103 ball stuck
  std::array<std::int32_t, 4> ReboundStateTally{};  // by state 1..3, over every game played (calibration)

  // Name corrections the narration names go through: surnames cut by the 15-character field with
  // their full forms, and players known by one name (their first name) with that name. Shipped empty:
  // the rules never set it (corrections of real players' names, data we do not have).
  std::vector<std::pair<std::string, std::string>> CutSurnames;
  std::vector<std::string> SingleNames;  // shipped empty too: the rules never set it

  // Powers the coach's weights take again and again, by side and roster place: the last base each was
  // raised for and its power (filled by coach::MemoPow, one exponent a table), so that a base met
  // again is not raised afresh.
  struct PowerMemo {
    double base = std::numeric_limits<double>::quiet_NaN();
    double power = 0;
  };
  BySidePlace<PowerMemo> GamePacePowers{};  // his game three-point pace over his real one, to the 1.3

  // By defending side, the matchup weights without their random terms (defender k at matchup j at
  // k * 6 + j), with the terms each court slot's player brings to them and the ratings those come from
  // (a defender's man, inside and turnover ratings, an opponent's season year, inside share and offense
  // rating, packed in one number): only the weights of the slots whose player or ratings changed since
  // the last time are worked out afresh.
  struct MatchupBase {
    bool known = false;
    std::array<std::uint32_t, 6> defenderRatings{}, opponentRatings{};  // by court slot 1..5
    std::array<double, 6> man{}, inside{}, force{};                     // each defender's terms
    std::array<double, 6> w{}, z{}, f{}, scale{};                       // each opponent's terms
    std::array<double, 36> weights{};
  };
  BySide<MatchupBase> MatchupBaseWeights{};

  // The two sides' players unpacked for the game (coach::Rated).
  GameRatings Ratings{};
};
