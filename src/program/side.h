// The two sides of a game: the visitor (team slot 1) and the home team (team slot 2). Files, messages
// and windows hold a side as its number, 1 or 2.
//
// While the areas move from sides held as numbers to Side, a Side converts to and from its number
// without a cast, so that each area's functions can take a Side while its callers still pass numbers.
// Built with RDD_SIDE_STRICT, Side is the enumeration it becomes once the last number is gone: a file
// that compiles so holds no side as a number but at its files, messages and windows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#ifdef RDD_SIDE_STRICT
enum class Side : int {
  Visitor = 1,
  Home = 2,
};
#else
class Side {
 public:
  enum Value : int { Visitor = 1, Home = 2 };
  Side() = default;
  constexpr Side(Value side) : number_(side) {}
  constexpr Side(int number) : number_(number) {}
  constexpr operator int() const { return number_; }

 private:
  int number_;
};
#endif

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
#ifndef RDD_SIDE_STRICT
// The same for a side still held as its number: 2 for 1, 1 for any other number. It goes when the last
// caller holds a Side.
constexpr int Opposite(int side) { return side == 1 ? 2 : 1; }
constexpr Side Opposite(Side::Value side) { return Opposite(Side(side)); }
#endif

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
