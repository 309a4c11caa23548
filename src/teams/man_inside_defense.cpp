#include "teams/man_inside_defense.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

namespace {

struct DefenseValues {
  double man = 0;
  double in = 0;
};

// Man and inside values of a player with base ratings a (man) and b (inside) at position 1..5.
DefenseValues AtPosition(int position, double a, double b) {
  DefenseValues v;
  switch (position) {
    case 1:
      v.man = a + (10 - a) * 0.35 + (1.1 - b) * 0.25;
      v.in = b;
      break;
    case 2:
      v.man = a + (10 - a) * 0.33 + (1.8 - b) * 0.3;
      v.in = b;
      break;
    case 3:
      v.man = a + (10 - a) * 0.27 + (2.8 - b) * 0.35;
      v.in = b * 0.85;
      break;
    default: {
      // Forwards and centres: the man value grows with the gap between the two ratings.
      const bool forward = position == 4;
      double t = numtext::CInt((a - b) / 2 + (forward ? 2.0 : 1.5));
      if (t < 0) t = 0;
      v.man = std::pow(t, 1.2) + 0.01 + a / 8;
      const double x = a + (b - a) * (forward ? 0.55 : 0.45);
      v.in = x + (10 - x) / 6;
      break;
    }
  }
  return v;
}

}  // namespace

void DeriveManInsideDefense(PlayerRecord& player) {
  const double a = player.BaseManDefense;
  const double b = player.BaseInsideDefense;
  player.DefenseMarker = 99;
  player.InsideDefense = player.BaseInsideDefense;
  player.ManDefense = player.BaseManDefense;

  const int positions[3] = {player.PrimaryPosition, player.SecondaryPosition, player.SpotPosition};
  const double weights[3] = {70, 25, 5};
  // The secondary and spot positions keep at least 90% and 75% of the primary position's values.
  // Without a valid primary position there is nothing to keep.
  const double floors[3] = {0, 0.9, 0.75};
  DefenseValues primary;
  bool hasPrimary = false;
  double sumMan = 0, sumIn = 0, weight = 0;
  for (int k = 0; k < 3; ++k) {
    const int position = positions[k];
    if (position < 1 || position > 5) continue;
    weight += weights[k];
    DefenseValues v = AtPosition(position, a, b);
    if (k == 0) {
      primary = v;
      hasPrimary = true;
    } else if (hasPrimary) {
      v.man = std::max(v.man, floors[k] * primary.man);
      v.in = std::max(v.in, floors[k] * primary.in);
    }
    if (position == 1 || position == 2) v.in = std::min(v.in, 4.0);
    if (position == 4) v.man = std::min(v.man, 7.0);
    if (position == 5) v.man = std::min(v.man, 5.0);
    sumMan += weights[k] * v.man;
    sumIn += weights[k] * v.in;
  }

  if (weight > 0) {
    // Rounded half up. (a) A result outside the byte (damaged base ratings) would overflow: it is held
    // to 0..255.
    player.ManDefense = numtext::ToByte(std::floor(sumMan / weight + 0.5));
    player.InsideDefense = numtext::ToByte(std::floor(sumIn / weight + 0.5));
  } else {
    player.ManDefense = 0;
    player.InsideDefense = 0;
  }
}

void CopyBaseDefense(PlayerRecord& player) {
  player.ManDefense = player.BaseManDefense;
  player.InsideDefense = player.BaseInsideDefense;
}

void CalculateManInsideDefense(Program& p, TeamSlot slot, int place) {
  DeriveManInsideDefense(p.teamSlots.Player(slot, place));
}

}  // namespace ZQLOADTEAM
