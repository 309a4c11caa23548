// The two sides of a game: the visitor (team slot 1) and the home team (team slot 2). Files, messages
// and windows hold a side as its number, 1 or 2.
#pragma once

#include <array>
#include <optional>

enum class Side : int {
  Visitor = 1,
  Home = 2,
};

// The two sides in order, the visitor first: for (Side side : kSides).
inline constexpr std::array<Side, 2> kSides{Side::Visitor, Side::Home};

// The other team's side.
constexpr Side Opposite(Side side) { return side == Side::Visitor ? Side::Home : Side::Visitor; }
// The same for a side still held as its number: 2 for 1, 1 for any other number. It goes when the last
// caller holds a Side.
constexpr int Opposite(int side) { return side == 1 ? 2 : 1; }

// The side's number, 1 or 2, as files, messages and windows hold it.
constexpr int SideNumber(Side side) { return static_cast<int>(side); }

// The side a number read from a file, a message or a window names; none for a number outside 1..2.
constexpr std::optional<Side> SideFromNumber(int number) {
  if (number == 1) return Side::Visitor;
  if (number == 2) return Side::Home;
  return std::nullopt;
}
