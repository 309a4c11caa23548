// Small helpers the possession step's procedures share: the players and teams of the two sides, the
// era rows, the random draw and the program's number conversions. None allocates.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/numtext.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "program/program.h"
#include "program/text_field.h"
#include "storage/random_number.h"
#include "storage/records/era_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace possession {

// Element i of a table indexed by side, place or court slot.
template <class Table>
auto& At(Table& table, int i) {
  return table[static_cast<std::size_t>(i)];
}
template <class Table>
auto& At(Table& table, int i, int j) {
  return table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
// Element `side` (and j) of a table indexed by side.
template <class Table>
auto& At(Table& table, Side side) {
  return table[side];
}
template <class Table>
auto& At(Table& table, Side side, int j) {
  return table[side][static_cast<std::size_t>(j)];
}

// The player at roster place `place` (0..31) of game side `side` (team slot 1 or 2).
inline PlayerRecord& PlayerOf(Program& p, Side side, int place) { return p.teamSlots.Player(side, place); }
inline const PlayerRecord& PlayerOf(const Program& p, Side side, int place) {
  return p.teamSlots.Player(side, place);
}
// The player on court in `slot` (1..5) of `side`; place 0 (an empty record) when the slot is empty.
inline int OnCourtPlace(const Program& p, Side side, int slot) {
  return At(p.session.game.OnCourt, side, slot);
}

// The team number in the team slot of game side `side` (slot 1 or 2).
inline int TeamNumberOf(const Program& p, Side side) { return p.teamSlots.SlotTeam.at(side); }
// The team record of game side `side`.
inline const TeamRecord& TeamOf(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(TeamNumberOf(p, side)));
}

// out = the last name without trailing blanks of the player at `place` of `side`, from the narration's
// kept names (made again only when the record's bytes changed). One copy of the code for every caller;
// the name is moved into `out`'s own storage inline (mostly the name it already held, or one as long).
[[gnu::noinline]] inline void AssignLastNameR(std::string& out, Program& p, Side side, int place) {
  pbp::AssignText(out, narrate::LastNameR(p, side, place));
}

// The one character of a one-character text field ("P", "C", "W", "D", ...).
template <std::size_t N>
char Code(const FixedText<N>& text) {
  return text.bytes[0];
}
// Whether a text field, without leading and trailing blanks, is `text`.
using engine::TextIs;

inline bool IsCollege(const PlayerRecord& r) { return Code(r.PlayerType) == 'C'; }

// The era row of season `year` of the college or the pro table; a year outside the table is held to
// its ends.
inline const EraYearRecord& EraRow(const Program& p, bool college, int year) {
  if (year < EraSeasons::kFirstYear) year = EraSeasons::kFirstYear;
  if (year > EraSeasons::kLastYear) year = EraSeasons::kLastYear;
  return college ? p.era.EraCollege.at(year) : p.era.EraPro.at(year);
}
// The season whose averages a league's `GameEra` 1..7 plays at.
inline int GameEraSeason(int gameEra) {
  switch (gameEra) {
    case 2:
      return 1955;
    case 3:
      return 1965;
    case 4:
      return 1975;
    case 5:
      return 1985;
    case 7:
      return 2005;
    default:
      return 1995;  // 1 the average historical era, 6 the 1990's
  }
}

// num / den, or 1 (no change) when the divisor is 0: era values may be 0 for seasons without them.
inline double Ratio(double num, double den) { return den == 0 ? 1.0 : num / den; }

// A rating byte to the power 1.7, the very value std::pow gives: a table of the 256 powers worked out
// once by the library at run time. The base passes through an empty assembler statement, which no
// compiler can look through: without it the table is worked out at compile time, where some powers
// round the other way (233 to the 1.7, for one), even with the base read from a volatile.
inline double RatingPower17(std::uint8_t rating) {
  static const std::array<double, 256> kPowers = [] {
    std::array<double, 256> powers{};
    for (std::size_t r = 0; r < powers.size(); ++r) {
      double base = static_cast<double>(r);
      asm volatile("" : "+m"(base));
      powers[r] = std::pow(base, 1.7);
    }
    return powers;
  }();
  return kPowers[rating];
}

using draws::Roll;

// A side drawn at random: one draw of 1..2.
inline Side RollSide(Program& p) { return static_cast<Side>(Roll(p, 2)); }

// The call of the current play.
inline bool CallIs(const Program& p, OffenseCall call) { return p.session.game.OffenseCall == call; }
// Calls that the tactics adjustments of the weights read.
inline bool IsHalfCourtShotCall(const Program& p) { return IsHalfCourtCall(p.session.game.OffenseCall); }

}  // namespace possession
