// The offensive call of a play: the shot the offense goes for, a fast break, holding or burning the
// clock, or the free throws being shot. Stored in lower case as the event log's word, and sent to the
// internet peer with a play call, as its text code ("INSIDE", "SHOOT2", "HOLD BALL", ...).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "program/code_table.h"

enum class OffenseCall : std::uint8_t {
  None,              // "": no call yet
  Inside,            // "INSIDE"
  Outside,           // "OUTSIDE"
  Three,             // "THREE"
  Fastbreak,         // "FASTBREAK"
  Drive,             // "DRIVE"
  OffensiveRebound,  // "OFFREB": the put-back after an offensive rebound
  HoldBall,          // "HOLD BALL"
  Burn,              // "BURN": burning the clock
  Pass,              // "PASS"
  Offense,           // "OFFENSE": the ball given back to the offense after a dead ball
  EndPeriod,         // "ENDPERIOD": the period has ended
  Shoot1,            // "SHOOT1": one free throw to shoot
  Shoot2,            // "SHOOT2"
  Shoot3,            // "SHOOT3"
  Shoot1And1,        // "SHOOT1-1": one and one
  Shoot2For1,        // "SHOOT2-1": two to make one
  Shoot2For2,        // "SHOOT2-2"
  Shoot3For2,        // "SHOOT3-2": three to make two
  Shoot,             // "SHOOT": the computer's shot after an offensive rebound, for a user's side
};

// The text codes, in the order of the values.
inline constexpr std::array<std::string_view, 20> kOffenseCallCodes{
    "",          "INSIDE",   "OUTSIDE",  "THREE",    "FASTBREAK", "DRIVE",  "OFFREB",
    "HOLD BALL", "BURN",     "PASS",     "OFFENSE",  "ENDPERIOD", "SHOOT1", "SHOOT2",
    "SHOOT3",    "SHOOT1-1", "SHOOT2-1", "SHOOT2-2", "SHOOT3-2",  "SHOOT"};
static_assert(kOffenseCallCodes.size() == static_cast<std::size_t>(OffenseCall::Shoot) + 1);

// The code a call is stored and sent as.
constexpr std::string_view OffenseCallCode(OffenseCall c) {
  return kOffenseCallCodes[static_cast<std::size_t>(c)];
}

// The first letter of the code, as a scoring play stores it; a blank for no call.
constexpr char OffenseCallLetter(OffenseCall c) {
  const std::string_view code = OffenseCallCode(c);
  return code.empty() ? ' ' : code[0];
}

// The call a stored or received code names; none for a text that is no call code.
constexpr std::optional<OffenseCall> OffenseCallFromCode(std::string_view code) {
  return ValueOfCode<OffenseCall>(kOffenseCallCodes, code);
}

// A call of free throws ("SHOOT1" .. "SHOOT3-2").
constexpr bool IsFreeThrowCall(OffenseCall c) {
  return c >= OffenseCall::Shoot1 && c <= OffenseCall::Shoot3For2;
}
// A call of a shot in the half-court offense ("INSIDE", "OUTSIDE", "THREE", "DRIVE").
constexpr bool IsHalfCourtCall(OffenseCall c) {
  return c == OffenseCall::Inside || c == OffenseCall::Outside || c == OffenseCall::Three ||
         c == OffenseCall::Drive;
}
// A free throw that may be the last of its trip: the last one ("SHOOT1"), the first of two to make one
// ("SHOOT2-1": made, it ends the trip) or of a one and one ("SHOOT1-1": missed, it ends the trip).
constexpr bool MayEndFreeThrows(OffenseCall c) {
  return c == OffenseCall::Shoot1 || c == OffenseCall::Shoot2For1 || c == OffenseCall::Shoot1And1;
}
// A call whose next shot is two or more free throws with two to make ("SHOOT2", "SHOOT2-1", "SHOOT2-2").
constexpr bool IsShootTwoCall(OffenseCall c) {
  return c == OffenseCall::Shoot2 || c == OffenseCall::Shoot2For1 || c == OffenseCall::Shoot2For2;
}
