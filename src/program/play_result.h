// The result of a play step: a made or missed shot, a foul and the free throws it gives, a turnover, a
// rebound, a step of the throw-in or of the move up the court. Stored as its text code ("G", "M3",
// "TO", "IN-ST", ...) in the box record, the event log and the resume files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "program/code_table.h"

enum class PlayResult : std::uint8_t {
  None,                       // "": no result yet
  Made,                       // "G": a two-point field goal
  MadeFouled,                 // "GF": made and fouled
  Made3,                      // "G3": a three-point field goal
  Made3Fouled,                // "G3F"
  Missed,                     // "M": a missed two-point shot
  MissedFouled,               // "MF": missed and fouled
  Missed3,                    // "M3"
  Missed3Fouled,              // "M3F"
  FreeThrowMade,              // "FTG"
  FreeThrowMissed,            // "FTM"
  Turnover,                   // "TO"
  Steal,                      // "ST"
  OffensiveFoul,              // "OF"
  Foul0,                      // "F0": a foul without free throws
  Foul1,                      // "F1": one free throw
  Foul1And1,                  // "F1-1": one and one
  Foul2,                      // "F2": two free throws
  Foul3For2,                  // "F3-2": three to make two
  DoubleFoul,                 // "2XPF"
  Flagrant,                   // "FLAGRANT"
  HoldBall,                   // "HOLD BALL": the ball held, the foul the defense is after
  JumpBall,                   // "JUMPBALL": a held ball
  NoShot,                     // "NOSHOT": no shot before the clock runs out
  ShotClock,                  // "SHOTCLOCK": a shot-clock violation
  OutOfBounds,                // "OB"
  Pass,                       // "PASS": the driver kicks the ball out
  Burn,                       // "BURN": the offense burns clock and keeps the ball
  Delay,                      // "DELAY"
  Timeout,                    // "TIMEOUT"
  ForcedTimeout,              // "FORCED-TIMEOUT"
  Rebound,                    // "REB": a missed shot, the rebound to be found
  OffensiveRebound,           // "OFFREB"
  DefensiveRebound,           // "DEFREB"
  LooseOffense,               // "LOOSE-OFF": a loose-ball foul on the offense
  LooseDefense,               // "LOOSE-DEF": a loose-ball foul on the defense
  Dead,                       // "DEAD": a dead ball, the offense inbounds
  DeadGoaltending,            // "DEAD-GOALTENDING"
  ShotStuck,                  // "SHOTSTUCK": the ball stuck on the rim
  OffenseBasketInterference,  // "OFFENSE-BASKET-INTERFERENCE"
  ShakenUp,                   // "SHAKEN-UP": a player hurt on the play
  IllegalDefense,             // "ILLEGAL DEFENSE"
  InEasy,                     // "IN-EASY": a clean throw-in
  InOutOfBounds,              // "IN-OB": the throw-in goes out of bounds
  InOutOfBoundsOffense,       // "IN-OB-OFF": ... and the offense keeps the ball
  InOutOfBoundsDefense,       // "IN-OB-DEF"
  InFiveSeconds,              // "IN-5": a five-second violation on the throw-in
  InSteal,                    // "IN-ST": the throw-in is stolen
  MoveUp,                     // "MOVE-UP": the ball brought up against pressure
  MoveUpOutOfBounds,          // "MOVE-UP-OB"
  MoveUpOutOfBoundsOffense,   // "MOVE-UP-OB-OFF": ... and the offense keeps the ball
  MoveUpSteal,                // "MOVE-UP-ST"
  Other,                      // a text forced as the result that is no code: the game holds the text
};

// The text codes, in the order of the values.
inline constexpr std::array<std::string_view, 53> kPlayResultCodes{"",
                                                                   "G",
                                                                   "GF",
                                                                   "G3",
                                                                   "G3F",
                                                                   "M",
                                                                   "MF",
                                                                   "M3",
                                                                   "M3F",
                                                                   "FTG",
                                                                   "FTM",
                                                                   "TO",
                                                                   "ST",
                                                                   "OF",
                                                                   "F0",
                                                                   "F1",
                                                                   "F1-1",
                                                                   "F2",
                                                                   "F3-2",
                                                                   "2XPF",
                                                                   "FLAGRANT",
                                                                   "HOLD BALL",
                                                                   "JUMPBALL",
                                                                   "NOSHOT",
                                                                   "SHOTCLOCK",
                                                                   "OB",
                                                                   "PASS",
                                                                   "BURN",
                                                                   "DELAY",
                                                                   "TIMEOUT",
                                                                   "FORCED-TIMEOUT",
                                                                   "REB",
                                                                   "OFFREB",
                                                                   "DEFREB",
                                                                   "LOOSE-OFF",
                                                                   "LOOSE-DEF",
                                                                   "DEAD",
                                                                   "DEAD-GOALTENDING",
                                                                   "SHOTSTUCK",
                                                                   "OFFENSE-BASKET-INTERFERENCE",
                                                                   "SHAKEN-UP",
                                                                   "ILLEGAL DEFENSE",
                                                                   "IN-EASY",
                                                                   "IN-OB",
                                                                   "IN-OB-OFF",
                                                                   "IN-OB-DEF",
                                                                   "IN-5",
                                                                   "IN-ST",
                                                                   "MOVE-UP",
                                                                   "MOVE-UP-OB",
                                                                   "MOVE-UP-OB-OFF",
                                                                   "MOVE-UP-ST",
                                                                   ""};
static_assert(kPlayResultCodes.size() == static_cast<std::size_t>(PlayResult::Other) + 1);

// The code a result is stored as.
constexpr std::string_view PlayResultCode(PlayResult r) {
  return kPlayResultCodes[static_cast<std::size_t>(r)];
}

// The result a stored code names; none for a text that is no result code.
constexpr std::optional<PlayResult> PlayResultFromCode(std::string_view code) {
  return ValueOfCode<PlayResult>(kPlayResultCodes, code);
}

// A made field goal, fouled or not ("G", "GF", "G3", "G3F").
constexpr bool IsMadeFieldGoal(PlayResult r) {
  return r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3 ||
         r == PlayResult::Made3Fouled;
}
// A made three ("G3", "G3F").
constexpr bool IsMadeThree(PlayResult r) { return r == PlayResult::Made3 || r == PlayResult::Made3Fouled; }
// A missed field goal, fouled or not ("M", "MF", "M3", "M3F").
constexpr bool IsMissedFieldGoal(PlayResult r) {
  return r == PlayResult::Missed || r == PlayResult::MissedFouled || r == PlayResult::Missed3 ||
         r == PlayResult::Missed3Fouled;
}
// A missed three ("M3", "M3F").
constexpr bool IsMissedThree(PlayResult r) {
  return r == PlayResult::Missed3 || r == PlayResult::Missed3Fouled;
}
// A step of the move up the court ("MOVE-UP", "MOVE-UP-OB", "MOVE-UP-OB-OFF", "MOVE-UP-ST").
constexpr bool IsMoveUp(PlayResult r) {
  return r == PlayResult::MoveUp || r == PlayResult::MoveUpOutOfBounds ||
         r == PlayResult::MoveUpOutOfBoundsOffense || r == PlayResult::MoveUpSteal;
}
// A loose-ball foul ("LOOSE-OFF", "LOOSE-DEF").
constexpr bool IsLooseBallFoul(PlayResult r) {
  return r == PlayResult::LooseOffense || r == PlayResult::LooseDefense;
}
