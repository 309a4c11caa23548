// Where the game stands between two passes of the main loop: what comes next and whose call it waits
// for. Stored as its text ("JUMPBALL-1", "FREETHROW-WAIT", ...) in the box record; the text is used
// only where the situation is stored, shown or sent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "program/code_table.h"

enum class Situation : std::uint8_t {
  None,              // "": no situation yet, while a game is being prepared
  JumpBall1,         // "JUMPBALL-1": the visitors' call before a jump ball
  JumpBall2,         // "JUMPBALL-2": the home side's call before a jump ball
  JumpBall,          // "JUMPBALL": the jump ball itself
  Offense,           // "OFFENSE": the offense's call
  Defense,           // "DEFENSE": the defense sets up before the offense's call
  DefenseCall,       // "DEFENSE-CALL": the defense answers the offense's call
  OffensiveRebound,  // "OFFREB": the offense has its own rebound
  Fastbreak,         // "FASTBREAK"
  FreeThrowWait,     // "FREETHROW-WAIT": the defense's call before a free throw
  FreeThrowShoot,    // "FREETHROW-SHOOT": the shooter's call
  TimeoutDefense,    // "TIMEOUT-DEFENSE": after a timeout, the defense's call first
  TimeoutOffense,    // "TIMEOUT-OFFENSE"
  QuarterDefense,    // "QUARTER-DEFENSE": at the start of a period without a jump ball
  QuarterOffense,    // "QUARTER-OFFENSE"
  DeadBallDefense,   // "DEADBALL-DEFENSE": after a dead ball
  DeadBallOffense,   // "DEADBALL-OFFENSE"
};

namespace situation_detail {
// The texts, by value.
inline constexpr std::array<std::string_view, 17> kCodes = {
    "",
    "JUMPBALL-1",
    "JUMPBALL-2",
    "JUMPBALL",
    "OFFENSE",
    "DEFENSE",
    "DEFENSE-CALL",
    "OFFREB",
    "FASTBREAK",
    "FREETHROW-WAIT",
    "FREETHROW-SHOOT",
    "TIMEOUT-DEFENSE",
    "TIMEOUT-OFFENSE",
    "QUARTER-DEFENSE",
    "QUARTER-OFFENSE",
    "DEADBALL-DEFENSE",
    "DEADBALL-OFFENSE",
};
}  // namespace situation_detail

// The text a situation is stored as.
constexpr std::string_view SituationCode(Situation s) {
  return situation_detail::kCodes[static_cast<std::size_t>(s)];
}

// The situation a stored text names; nothing for a text that names none.
constexpr std::optional<Situation> SituationFromCode(std::string_view code) {
  return ValueOfCode<Situation>(situation_detail::kCodes, code);
}

// A free throw is pending: "FREETHROW-WAIT" or "FREETHROW-SHOOT".
constexpr bool IsFreeThrow(Situation s) {
  return s == Situation::FreeThrowWait || s == Situation::FreeThrowShoot;
}
// A jump ball is pending or being played: the situations whose text begins with "JUMP".
constexpr bool IsJumpBall(Situation s) {
  return s == Situation::JumpBall1 || s == Situation::JumpBall2 || s == Situation::JumpBall;
}
// After a timeout, at the start of a period, after a dead ball: either side's call.
constexpr bool IsTimeout(Situation s) {
  return s == Situation::TimeoutDefense || s == Situation::TimeoutOffense;
}
constexpr bool IsQuarter(Situation s) {
  return s == Situation::QuarterDefense || s == Situation::QuarterOffense;
}
constexpr bool IsDeadBall(Situation s) {
  return s == Situation::DeadBallDefense || s == Situation::DeadBallOffense;
}
// The offense's call from a set play: "OFFENSE" and the offense's half of a timeout, a period start or
// a dead ball (the texts that end in "OFFENSE").
constexpr bool IsOffenseSetUp(Situation s) {
  return s == Situation::Offense || s == Situation::TimeoutOffense || s == Situation::QuarterOffense ||
         s == Situation::DeadBallOffense;
}
