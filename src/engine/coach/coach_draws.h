// Small helpers the computer coach and the flow share: whole-number draws, fractions, the other side
// and the players of the loaded sides.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "program/program.h"
#include "storage/random_number.h"

namespace coach {

// RandomNumber(n) as a whole number; a bound above the 16-bit range is drawn at 32767.
inline int Roll(Program& p, double n) {
  const double bounded = std::clamp(n, -32768.0, 32767.0);
  return static_cast<int>(ZQLOAD::RandomNumber(p, static_cast<std::int16_t>(bounded)));
}
// A uniform fraction 0 <= R < 1.
inline double Fraction(Program& p) { return static_cast<double>(ZQLOAD::RandomFraction(p)); }

inline int Other(int side) { return side == 1 ? 2 : 1; }
inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

inline PlayerRecord& Player(Program& p, int side, int place) { return p.teamSlots.Player(side, place); }
inline int OnCourt(const Program& p, int side, int slot) { return p.game.OnCourt[Ix(side)][Ix(slot)]; }
// The court slot 1..5 of a player of a side, 0 when he is not on court.
inline int CourtSlotOf(const Program& p, int side, int player) {
  if (player <= 0) return 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourt(p, side, slot) == player) return slot;
  }
  return 0;
}
// The team record of a game side.
inline TeamRecord& TeamOf(Program& p, int side) {
  return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[Ix(side)]));
}

// The name the finders give the narration: the right-trimmed last name, a single-name player's first
// name, a cut surname completed from the table.
std::string CorrectedName(const Program& p, const PlayerRecord& player);
// The cut-surname completion alone, for the one name that gets it last.
std::string CompletedSurname(const Program& p, const std::string& name);

}  // namespace coach
