// The two sides of a game: the visitor (team slot 1) and the home team (team slot 2). Files, messages
// and windows hold a side as its number, 1 or 2: a side becomes its number there (SideNumber) and a
// number read there becomes a side only through SideFromNumber, which refuses any other number.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

enum class Side : int {
  Visitor = 1,
  Home = 2,
};

// The two sides in order, the visitor first: for (Side side : kSides). The loop counts the side's
// number instead of reading the sides from a table, so that it costs what a loop over the numbers 1..2
// did: the compiler then knows that each side is 1 or 2 and drops the bounds checks of the side tables
// the loop indexes (with a table of the two sides it reads each from memory and checks every index).
struct SideRange {
  struct iterator {
    int number;
    constexpr Side operator*() const { return static_cast<Side>(number); }
    constexpr iterator& operator++() {
      ++number;
      return *this;
    }
    constexpr bool operator==(const iterator&) const = default;
  };
  int first = 1, last = 2;  // the numbers of the first and the last side; none when last < first
  constexpr iterator begin() const { return {first}; }
  constexpr iterator end() const { return {last < first ? first : last + 1}; }
  constexpr std::size_t size() const { return last < first ? 0 : static_cast<std::size_t>(last - first + 1); }
  // kSides[0] is the visitor, kSides[1] the home team.
  constexpr Side operator[](std::size_t i) const { return static_cast<Side>(first + static_cast<int>(i)); }
};
inline constexpr SideRange kSides{};

// The other team's side.
constexpr Side Opposite(Side side) { return side == Side::Visitor ? Side::Home : Side::Visitor; }

// The side's number, 1 or 2, as files, messages and windows hold it.
constexpr int SideNumber(Side side) { return static_cast<int>(side); }

// The number of a side that may be none, as files and messages hold it: 0 for none.
constexpr int SideNumberOrZero(std::optional<Side> side) { return side ? SideNumber(*side) : 0; }

// The sides from `from` to `to`, the visitor first: one side, both, or none when `to` comes first.
constexpr SideRange SidesFromTo(Side from, Side to) { return {SideNumber(from), SideNumber(to)}; }

// The side a number read from a file, a message or a window names; none for a number outside 1..2.
constexpr std::optional<Side> SideFromNumber(int number) {
  if (number == 1) return Side::Visitor;
  if (number == 2) return Side::Home;
  return std::nullopt;
}
