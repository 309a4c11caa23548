// Court spots of the offense's five.
#include "engine/coach/court_spots.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/numtext.h"
#include "program/coach_draws.h"

using namespace std::string_view_literals;

namespace ZqSetOpenStatus {

using coach::Ix;
using coach::Roll;

namespace {

constexpr int kLastPass = 150;  // the pass whose layout stands whatever the tests say

int R(Program& p, int n) { return Roll(p, n); }

// The first spot of a try by placement kind k and court slot j.
[[gnu::always_inline]] inline int FirstSpot(Program& p, int k, int j, int pass) {
  const OffenseSetState& o = p.session.offenseSet;
  int s = 0;
  if (k == 1) {
    switch (j) {
      case 1:
        s = 101 + R(p, 2);
        if (o.InsideShooterCount == 5) s = 104;
        break;
      case 2:
        s = 101 + R(p, 2);
        break;
      case 3:
        s = 100 + R(p, 2);
        break;
      case 4:
        s = 100 + R(p, 2);
        if (o.InsideShooterCount >= 3 || pass > 10) s = 101;
        break;
      default:
        s = 102 + R(p, 2);
        if (o.InsideShooterCount >= 3 || pass > 10) s = 104;
        break;
    }
    const int r3 = R(p, 3);
    const int r10 = R(p, 10);
    if (j >= r3 + 2 && r10 == 1) {
      s = 101;
      if (R(p, 2) == 1) s = 104;
    }
    if (R(p, 50) == 1) s = 100 + R(p, 4);
  } else if (k == 2) {
    const bool many = o.OutsideShooterCount >= 3 || pass > 10;
    switch (j) {
      case 1:
        s = 203 + R(p, 2);
        if (R(p, 3) == 1) s = 202 + R(p, 4);
        if (R(p, 10) == 1) s = 201 + R(p, 6);
        if (many) s = 203 + R(p, 2);
        break;
      case 2:
        s = 203 + R(p, 3);
        if (R(p, 3) == 1) s = 203 + R(p, 4);
        if (R(p, 10) == 1) s = 203 + R(p, 5);
        break;
      case 3:
        s = 200 + R(p, 5);
        if (R(p, 3) == 1) s = 200 + R(p, 5);
        if (R(p, 10) == 1) s = 200 + R(p, 6);
        break;
      case 4:
        s = 200 + R(p, 5);
        if (R(p, 3) == 1) s = 200 + R(p, 4);
        if (R(p, 10) == 1) s = 200 + R(p, 6);
        if (many) s = 201;
        break;
      default:
        s = 204 + R(p, 4);
        if (R(p, 3) == 1) s = 205 + R(p, 3);
        if (R(p, 10) == 1) s = 204 + R(p, 4);
        if (many) s = 208;
        break;
    }
    if (R(p, 50) == 1) s = 200 + R(p, 8);
  } else if (k == 3) {
    const bool many = o.ThreeShooterCount >= 3 || pass > 10;
    switch (j) {
      case 1:
        s = 305;
        if (R(p, 3) == 1) s = 303 + R(p, 3);
        if (many) s = 305;
        break;
      case 2:
        s = 305 + R(p, 2);
        if (R(p, 3) == 1) s = 304 + R(p, 4);
        break;
      case 3:
        s = 302 + R(p, 2);
        if (R(p, 3) == 1) s = 301 + R(p, 4);
        break;
      case 4:
        s = 300 + R(p, 2);
        if (R(p, 3) == 1) s = 300 + R(p, 5);
        if (many) s = 301;
        break;
      default:
        s = 307 + R(p, 2);
        if (R(p, 3) == 1) s = 304 + R(p, 5);
        if (many) s = 309;
        break;
    }
    if (R(p, 50) == 1) s = 300 + R(p, 9);
  }
  return s;
}

// Up to three moves off a taken spot.
int CollisionMoves(Program& p, int s) {
  const auto& taken = p.session.offenseSet.CourtSpotTaken;
  for (int move = 0; move < 3 && s > 0 && taken[Ix(s)] == 1; ++move) {
    if (s == 101 || s == 201 || s == 301) {
      ++s;
    } else if (s == 104 || s == 208 || s == 309) {
      --s;
    } else if ((s >= 102 && s <= 103) || (s >= 202 && s <= 207) || (s >= 302 && s <= 308)) {
      s += R(p, 2) == 1 ? 1 : -1;
    }
  }
  return s;
}

// The first free spot of the player's zone, else of any zone: the last pass places everyone. Out of
// line, like the fallback and the spacing tests: most placements stand at the first pass.
[[gnu::noinline]] int FreeSpot(const OffenseSetState& o, int k) {
  const int zone = k >= 1 && k <= 3 ? k : 2;
  static constexpr int last[] = {0, 104, 208, 309};
  for (int z : {zone, 2, 3, 1}) {
    for (int s = z * 100 + 1; s <= last[z]; ++s) {
      if (o.CourtSpotTaken[Ix(s)] == 0) return s;
    }
  }
  return 0;
}

[[gnu::noinline]] void FallbackOptions(Program& p) {
  GameState& g = p.session.game;
  const Side side = g.OffenseSide;
  for (int j = 1; j <= 5; ++j) {
    const int pl = coach::OnCourt(p, side, j);
    int& option = g.ShotOption[side][Ix(pl)];
    if (j <= 3) {
      option = 2;
      const int r = R(p, 10);
      if (p.league.LeagueRules.ThreePointShot == 1 && r == 1) option = 3;
    } else {
      option = 1;
      if (R(p, 5) == 1) option = R(p, 2);
    }
  }
}

// Spots are only ever taken in the three zones (101..104, 201..208, 301..309): clearing those
// clears the whole table.
void ClearTakenSpots(OffenseSetState& o) {
  auto clear = [&o](int first, int last) {
    std::fill(o.CourtSpotTaken.begin() + first, o.CourtSpotTaken.begin() + last + 1, 0);
  };
  clear(101, 104);
  clear(201, 208);
  clear(301, 309);
}

bool Both(const OffenseSetState& o, int a, int b) {
  return o.CourtSpotTaken[Ix(a)] == 1 && o.CourtSpotTaken[Ix(b)] == 1;
}

// The spacing and balance tests; true when the layout stands.
[[gnu::noinline]] bool LayoutStands(Program& p, int pass) {
  const OffenseSetState& o = p.session.offenseSet;
  if (pass < 100) {
    if (Both(o, 204, 205)) return false;
    const int r = R(p, 10);
    if (r <= 9 && o.CourtIconStyle >= 3 && Both(o, 204, 305)) return false;
    static constexpr int kPairs[][2] = {{205, 305}, {206, 306}, {203, 304}, {207, 307}, {202, 303},
                                        {206, 307}, {102, 203}, {103, 206}, {203, 303}, {201, 301}};
    for (const auto& pair : kPairs) {
      if (Both(o, pair[0], pair[1])) return false;
    }
  }
  {
    const int r = R(p, 10);
    static constexpr int kPairs[][2] = {{101, 201}, {102, 202}, {103, 207}, {104, 208}, {201, 202},
                                        {202, 203}, {206, 207}, {207, 208}, {202, 302}, {207, 308}};
    if (r <= 9) {
      for (const auto& pair : kPairs) {
        if (Both(o, pair[0], pair[1])) return false;
      }
    }
  }
  {
    const int r = R(p, 10);
    if (o.ThreeShooterCount <= 3 && r <= 5) {
      for (int s = 301; s <= 308; ++s) {
        if (Both(o, s, s + 1)) return false;
      }
    }
  }
  if (pass >= 100) return true;
  static constexpr int kFirst[] = {101, 102, 201, 202, 203, 301, 302, 303, 304};
  static constexpr int kSecond[] = {103, 104, 206, 207, 208, 306, 307, 308, 309};
  int first = 0, second = 0;
  for (int s : kFirst) first += o.CourtSpotTaken[Ix(s)];
  for (int s : kSecond) second += o.CourtSpotTaken[Ix(s)];
  if (first >= R(p, 2) + 3) return false;
  if (second >= R(p, 2) + 3) return false;
  return true;
}

}  // namespace

void AssignCourtSpots(Program& p) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  const Side side = g.OffenseSide;
  bool lateFallbackDone = false;
  for (int pass = 1;; ++pass) {
    o.CourtSpotPasses = pass;
    for (auto& bySide : g.CourtSpot) bySide.fill(0);
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    for (int n = 0; n < 3; ++n) {
      const int a = R(p, 5);
      const int b = R(p, 5);
      std::swap(order[Ix(a)], order[Ix(b)]);
    }
    ClearTakenSpots(o);
    bool restart = false;
    for (int e = 1; e <= 5 && !restart; ++e) {
      const int j = order[Ix(e)];
      const int pl = coach::OnCourt(p, side, j);
      const PlayerRecord& rec = coach::Player(p, side, pl);
      int k = g.ShotOption[side][Ix(pl)];
      if (k == 2 && p.league.LeagueRules.ThreePointShot == 0) {
        const int r2 = R(p, 2);
        const int r5 = R(p, 5);
        if (r2 == 1 && j <= r5) {
          const int a = R(p, 10);
          const int b = R(p, 10);
          const int c = R(p, 30);
          if ((rec.OutsideRating >= a && rec.PassingRating >= b) || c == 1) k = 3;
        }
      }
      for (int tries = 1;; ++tries) {
        // A spot is taken (1) or free (0): the pass cleared the zones and takes their spots one by one.
        int s = FirstSpot(p, k, j, pass);
        bool placed = s > 0 && o.CourtSpotTaken[Ix(s)] == 0;
        if (!placed && s > 0) {
          s = CollisionMoves(p, s);  // the moves stay inside the zone's codes
          placed = o.CourtSpotTaken[Ix(s)] == 0;
        }
        if (!placed && pass >= kLastPass && tries > 20) {
          s = FreeSpot(o, k);
          placed = s > 0 && o.CourtSpotTaken[Ix(s)] == 0;
        }
        if (placed) {
          g.CourtSpot[side][Ix(pl)] = s;
          o.CourtSpotTaken[Ix(s)] = 1;
        }
        // The fallback resets the options after 20 failed tries, and once when the passes pass 50.
        if (pass < kLastPass && (tries > 20 || (pass > 50 && !lateFallbackDone))) {
          if (pass > 50) lateFallbackDone = true;
          FallbackOptions(p);
          restart = true;
          break;
        }
        if (placed) break;
      }
    }
    if (restart) continue;
    if (p.session.game.ComputerPlaysUntil != StopPoint::None || g.FastMode != 0) return;
    if (pass >= kLastPass || LayoutStands(p, pass)) return;
  }
}

}  // namespace ZqSetOpenStatus
