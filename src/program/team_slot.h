// A team slot of the loaded teams (program/team_slots.h): slots 0..4, the visitor's game side in slot 1
// and the home team's in slot 2. A slot is a type of its own, so that a call taking a slot and a roster
// place, or a slot and a team number, cannot be handed them swapped. A game side is its slot; files,
// windows and messages hold a slot as its number (Number), and a number becomes a slot as TeamSlot{n}.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "program/side.h"

class TeamSlot {
 public:
  static constexpr int kCount = 5;  // slots 0..4

  constexpr TeamSlot() = default;  // slot 0
  constexpr explicit TeamSlot(int number) : number_(number) {}
  constexpr TeamSlot(Side side) : number_(SideNumber(side)) {}  // a game side's slot
  // The slot of a game side that may be missing: slot 0 when there is none.
  static constexpr TeamSlot OfSideOrZero(std::optional<Side> side) {
    return TeamSlot{SideNumberOrZero(side)};
  }

  constexpr int Number() const { return number_; }
  constexpr std::size_t Index() const { return static_cast<std::size_t>(number_); }
  // Whether the number is one of the slots 0..4 (a slot made from a number read elsewhere may not be).
  constexpr bool InRange() const { return number_ >= 0 && number_ < kCount; }
  // The game side whose slot this is (slots 1 and 2), none for the other slots.
  constexpr std::optional<Side> GameSide() const { return SideFromNumber(number_); }
  constexpr bool operator==(const TeamSlot&) const = default;
  // Writes "slot n" to a text stream (as test failure messages show a slot).
  template <class Stream>
  friend Stream& operator<<(Stream& os, TeamSlot slot) {
    return os << "slot " << slot.number_;
  }

 private:
  int number_ = 0;
};

// A value for each team slot, indexed by the slot.
template <class T>
struct SlotTable {
  std::array<T, TeamSlot::kCount> bySlot{};

  constexpr T& operator[](TeamSlot slot) { return bySlot[slot.Index()]; }
  constexpr const T& operator[](TeamSlot slot) const { return bySlot[slot.Index()]; }
  // Checked: throws std::out_of_range for a number outside the slots.
  constexpr T& at(TeamSlot slot) { return bySlot.at(slot.Index()); }
  constexpr const T& at(TeamSlot slot) const { return bySlot.at(slot.Index()); }
  constexpr bool operator==(const SlotTable&) const = default;
};
