// The game sides' players as plain numbers (program/game_ratings.h): a player is unpacked from his
// record at his first read of a game session, and read afresh after his side was renewed.
#pragma once

#include <string_view>

#include "program/game_ratings.h"
#include "program/program.h"

namespace coach {

// The possessions a line of field-goal attempts, threes, turnovers and fouls stands for.
inline double PossessionEstimate(double fga, double threes, double turnovers, double fouls) {
  return (fga - threes) * 0.93 + threes * 0.99 + turnovers + fouls;
}

// One player record unpacked, with his bases.
GamePlayerRatings UnpackPlayer(const PlayerRecord& r);
// After a change to the records of `side`'s players: each is unpacked again at his next read.
void RenewGameRatings(Program& p, Side side);
// Both sides.
void RenewGameRatings(Program& p);

// The slow path of Rated: unpacks the player into his place of the view.
const GamePlayerRatings& UnpackInto(Program& p, GamePlayerRatings& v, Side side, int place);

// The unpacked player of a side.
inline const GamePlayerRatings& Rated(Program& p, Side side, int place) {
  GamePlayerRatings& v = p.session.coach.Ratings.At(side, place);
  if (!v.Known) [[unlikely]]
    return UnpackInto(p, v, side, place);
  return v;
}

// The surname of the one player of the 1961 season whose date (his 100-point game of 2 March) the
// ball-handler weight and the open status honour.
inline constexpr std::string_view kHistoricalDateSurname = "Chamberlain";

// True when the player at `place` of `side` is that player of that season; each rule tests its own date.
inline bool HistoricalDatePlayer(Program& p, Side side, int place) {
  return Rated(p, side, place).BaseYear == 1961 &&
         p.teamSlots.Player(side, place).LastName.rtrimmed() == kHistoricalDateSurname;
}

}  // namespace coach
