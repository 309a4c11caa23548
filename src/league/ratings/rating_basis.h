// What the default rating routines share: the rated player and his team, the era row of his season,
// the caller's factors and the steps that turn a working value into a stored rating.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/numtext.h"
#include "program/team_slot.h"
#include "storage/records/era_record.h"

struct Program;
struct PlayerRecord;
struct TeamRecord;
struct RatingsState;

namespace zqratings {

// The team the players are rated for: the one the ratings' caller left current (LeaveRatedTeam, or the
// roster screen's team).
int RatedTeam(const Program& p);

// The player being rated (place 1..30 of a team slot) and the team he is rated for (RatedTeam).
struct RatedPlayer {
  PlayerRecord& player;
  const TeamRecord& team;
};
RatedPlayer Rated(Program& p, TeamSlot slot, int place);

// Sets the factors of the player's sex and type: 1.0 for men; for women the era's field-goal attempts
// 0.79, its fouls 0.92, its two- and three-point percentages 0.95 and 0.94, and a pro game of 40 minutes.
void SetCallerFactors(RatingsState& s, const PlayerRecord& player);

// College and Olympic players are measured against the college era.
bool CollegeScale(const PlayerRecord& player);
bool PlayerTypeIs(const PlayerRecord& player, char type);
bool TeamTypeIs(const TeamRecord& team, char type);

// The era row of a season year of the college or the pro table; none outside 1946..2050, where the
// routines leave their ratings as they were.
const EraYearRecord* EraOf(const Program& p, bool college, int seasonYear);

// v limited to a..b: first raised to a, then lowered to b.
inline double Limit(double v, double a, double b) {
  if (v < a) v = a;
  if (v > b) v = b;
  return v;
}

// A 0..100 working value on the 0..10 scale, halves up: 45 gives 5, 44.9 gives 4.
inline double Tenths(double v) { return std::floor(v / 10 + 0.5); }

// Stores a working value into a rating byte: the nearest whole number, halves to the even neighbour
// (6.5 gives 6, 7.5 gives 8). A value that is not a number (a zero divisor) leaves the byte as it was.
inline void StoreByte(std::uint8_t& field, double v) {
  if (std::isfinite(v)) field = numtext::ToByte(v);
}

// The same for a 16-bit statistic (record fields are packed: the new value is returned, never written
// through a reference): `old` where the value is not a number.
inline std::int16_t Int16Or(double v, std::int16_t old) {
  return std::isfinite(v) ? numtext::ToInt16(v) : old;
}

}  // namespace zqratings
