// Small helpers the computer coach, the flow and the narration share: whole-number draws, fractions, the
// other side, the players of the loaded sides and the names the finders give the narration.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/index.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "storage/random_number.h"

namespace coach {

using draws::Fraction;
using draws::Roll;

// base to the exponent, the very value std::pow gives, through a memo of the last base: a base met
// again returns the power worked out for it before. One memo serves one exponent.
inline double MemoPow(CoachState::PowerMemo& memo, double base, double exponent) {
  if (!(base == memo.base)) {
    memo.base = base;
    memo.power = std::pow(base, exponent);
  }
  return memo.power;
}

using base::Ix;

// The player at roster place `place` of a side.
inline PlayerRecord& Player(Program& p, Side side, int place) { return p.teamSlots.Player(side, place); }
inline PlayerRecord& Player(Program& p, Side side, RosterPlace place) {
  return p.teamSlots.Player(side, place);
}
// The player in court slot 1..5 of a side, 0 for an empty slot.
inline int OnCourt(const Program& p, Side side, int slot) { return p.session.game.OnCourt[side][slot]; }
// The court slot 1..5 of a player of a side, 0 when he is not on court.
inline int CourtSlotOf(const Program& p, Side side, int player) {
  if (player <= 0) return 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourt(p, side, slot) == player) return slot;
  }
  return 0;
}
inline int CourtSlotOf(const Program& p, Side side, RosterPlace player) {
  return CourtSlotOf(p, side, player.Number());
}
// The team record of a game side.
inline TeamRecord& TeamOf(Program& p, Side side) { return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side])); }

// The name the finders give the narration: the right-trimmed last name, a single-name player's first
// name, a cut surname completed from the table.
std::string CorrectedName(const Program& p, const PlayerRecord& player);
// The cut-surname completion alone, for the one name that gets it last.
std::string CompletedSurname(const Program& p, const std::string& name);
// The same for a name the caller gives up: returned as it came unless it is a cut surname.
std::string CompletedSurname(const Program& p, std::string&& name);
// The completion in the name's own storage: a cut surname becomes the full one, any other name stays.
inline void CompleteSurname(const Program& p, std::string& name) {
  for (const auto& [cut, full] : p.session.coach.CutSurnames) {
    if (name == cut) {
      name = full;
      return;
    }
  }
}
// True when `firstName` is the one name a single-name player is known by.
inline bool IsSingleName(const Program& p, const std::string& firstName) {
  for (const std::string& single : p.session.coach.SingleNames) {
    if (firstName == single) return true;
  }
  return false;
}

}  // namespace coach
