// A roster place of a team slot (program/team_slots.h): places 0..31 of each slot, a team's players in
// places 1..30. A place is a type of its own, so that a call taking a place beside a court slot, a team
// number or a count cannot be handed them swapped. Tables, files and windows hold a place as its number
// (Number); a number becomes a place as RosterPlace{n}.
#pragma once

#include <cstddef>

class RosterPlace {
 public:
  static constexpr int kCount = 32;  // places 0..31 of a slot

  constexpr RosterPlace() = default;  // place 0
  constexpr explicit RosterPlace(int number) : number_(number) {}

  constexpr int Number() const { return number_; }
  constexpr std::size_t Index() const { return static_cast<std::size_t>(number_); }
  constexpr bool operator==(const RosterPlace&) const = default;

 private:
  int number_ = 0;
};
