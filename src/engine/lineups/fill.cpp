// The fill of the empty court slots: the rotation grid's players for the minute, then the
// best-scoring eligible player for each empty slot in the side's position order.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/lineups/lineup_rules.h"
#include "program/roster_place.h"

namespace lineups {
namespace {

bool FoulRuleApplies(const GameSession& s, Side side) {
  const Controller c = s.game.Controllers[side];
  return (c == Controller::Human && s.lineups.AutoSubFoulTrouble[side] == 1) || c == Controller::Computer;
}

using Members = LineupState::SidePlaces;

// The places 1..31 standing in the side's five, as bits: whether a place stands on court is one test.
unsigned CourtMask(const GameState& g, Side side) {
  unsigned mask = 0;
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(g, side, j);
    if (pl >= 1 && pl <= 31) mask |= 1u << pl;
  }
  return mask;
}
// For a place 1..30, as every member and candidate is.
bool InMask(unsigned mask, RosterPlace pl) { return ((mask >> pl.Number()) & 1u) != 0; }

void RotationPlacement(Program& p, Side side, const Members& members) {
  // Most sides have no member with a grid cell set or inactive by his record: nothing to look at.
  if (members.rotationMembers == 0) return;
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  unsigned court = CourtMask(g, side);
  // Most of the roster sits out the minute: only the members with a grid cell set or inactive by their
  // record are looked at, and of those only the ones whose cell for the minute is set or who are inactive
  // go on. The cell and the availability are read as bytes at offsets found once for the side.
  const PlayerRecord* team = &Rec(p, side, 0);
  const std::size_t cell =
      static_cast<std::size_t>(&Rec(p, side, 0).Rotation(l.RotationPeriod, l.RotationMinute) -
                               reinterpret_cast<const std::uint8_t*>(team));
  for (std::uint32_t visit = members.rotationMembers; visit != 0; visit &= visit - 1) {
    const int pl = members.places[Ix(std::countr_zero(visit))];
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(team + pl);
    if (bytes[cell] == 0 && bytes[offsetof(PlayerRecord, Availability)] != 99) continue;
    PlayerRecord& r = Rec(p, side, pl);
    // A player who sits out the minute is still marked inactive by his record unless he has fouled out;
    // the foul count is read only where it decides.
    const int rot = r.Rotation(l.RotationPeriod, l.RotationMinute);
    if (FouledOut(p, side, pl)) continue;
    int& inactive = p.teamSlots.PlayerInactive[side][Ix(pl)];
    if (r.Availability == 99) inactive = 1;
    if (rot == 0) continue;
    if (inactive == 1 || p.session.possession.InjuredInGame[side][Ix(pl)] != 0 ||
        InMask(court, RosterPlace{pl})) {
      continue;
    }
    bool may = true;
    if (FoulRuleApplies(p.session, side) && Fouls(p, side, pl) >= l.FoulTroubleLimit) may = false;
    if (l.HalfTimePass || l.AutoSubTired[side] == 1) {
      const int d15 = Roll(p, 15);
      if (EnergyOf(g, side, pl) <= 79 + d15) may = false;
      const StatLine& real = r.Stats[kRealSet];
      const StatLine& replay = r.Stats[kReplaySet];
      const double expected =
          r.UsageMinutes != 0 ? r.UsageMinutes * 1.1 : (real.Minutes + 20.0) / (real.Games + 1) * 1.2;
      if (g.Controllers[side] == Controller::Computer) {
        const int d5 = Roll(p, 5);
        if (expected < 10 && d5 < 5 && real.Games < replay.Games) may = false;
        if (!p.session.flow.GameUnderway && expected < 15) may = false;
      }
      for (int j = 1; j <= 5; ++j) {
        if (MaxStint(p, side, pl) < 9000 && r.DepthRank[j] > 5 && l.Blowout == 1) may = false;
      }
    }
    if (!may) continue;
    if (rot > 5) {
      r.Rotation(l.RotationPeriod, l.RotationMinute) = 0;
      continue;
    }
    const int there = Slot(g, side, rot);
    if (FreeThrowSituation(g) && side == g.OffenseSide &&
        (there == g.BallHandler || there == p.session.flow.JumpBallPlayer[side])) {
      continue;
    }
    Slot(g, side, rot) = pl;
    court = CourtMask(g, side);
    l.RotationPlaced = 1;
  }
}

// The values of the moment that every candidate's score reads; none of them changes while the empty
// slots of a side are filled, so they are read once per fill.
struct Moment {
  int ppg = 0, mpp = 0, gc = 0, period = 0, full = 0, margin = 0;
  int crunchTime = 0, blowout = 0, foulLimit = 0, used = 0, foulOut = 0;
  bool autoTired = false, autoFoul = false, computerSide = false, computerPlays = false, fast = false;
  // The rules' tests of the moment alone, each the same for every candidate and slot.
  bool openingTip = false;       // the first clock of the game
  bool closeLastPeriod = false;  // the last period, the margin below the clock's allowance
  bool lastPeriodStart = false;  // the first clock of a 12-minute last period, the computer deciding
  bool regulationLate = false;   // the last two minutes of a regulation period, outside crunch time
  bool benchRule = false;        // a short rest counts against a player
  bool blowoutOrder = false;     // a blowout scores by depth alone
  bool unusedRule = false;       // the middle periods of a game the computer coaches, no blowout
  bool replayRule = false;       // not the first clock, crunch time or the last period
  bool fatigueRule = false;      // the tiredness rules apply
};

Moment MomentOf(const Program& p, Side side) {
  const LineupState& l = p.session.lineups;
  Moment m;
  m.ppg = PeriodsPerGame(p);
  m.mpp = p.league.LeagueRules.MinutesPerPeriod;
  m.gc = p.session.game.GameClock;
  m.period = p.session.game.Period;
  m.full = FullPeriod(p);
  m.margin = Margin(p.session.game);
  m.crunchTime = p.session.flow.CrunchTime;
  m.blowout = l.Blowout;
  m.foulLimit = l.FoulTroubleLimit;
  m.used = l.PlayersUsed[side];
  m.foulOut = FoulOutLimit(p);
  m.autoTired = l.AutoSubTired[side] == 1;
  m.autoFoul = l.AutoSubFoulTrouble[side] == 1;
  m.computerSide = p.session.game.Controllers[side] == Controller::Computer;
  m.computerPlays = ComputerPlays(p.session.game);
  m.fast = p.session.game.FastMode == 1;
  m.openingTip = m.period == 1 && m.gc == m.full;
  m.closeLastPeriod = m.period >= m.ppg && m.margin < m.gc / 500.0 + 5;
  m.lastPeriodStart =
      (m.computerPlays || m.autoTired || m.fast) && m.period == m.ppg && m.mpp == 12 && m.gc == 7200;
  m.regulationLate = m.period <= m.ppg && m.gc <= 7200 && m.crunchTime != 1;
  m.benchRule = m.period > 1 && (m.period < m.ppg || m.gc > 1200);
  m.blowoutOrder = (m.computerPlays || m.fast || m.computerSide) && m.blowout == 1;
  m.unusedRule = (m.computerSide || m.computerPlays) && m.period >= 2 && m.period < m.ppg && m.blowout == 0;
  m.replayRule = m.gc < m.full && m.crunchTime == 0 && m.period != m.ppg;
  m.fatigueRule = m.autoTired || m.fast || m.computerPlays;
  return m;
}

// The bit of a position byte: bit n for a position n of 1..5, none for any other value.
constexpr std::array<std::uint8_t, 256> kPositionBit = [] {
  std::array<std::uint8_t, 256> bits{};
  for (std::size_t pos = 1; pos <= 5; ++pos) bits[pos] = static_cast<std::uint8_t>(1u << pos);
  return bits;
}();

// What a player's positions say of each slot j of 1..5, by the set of them (bit n: one of his positions is
// n of 1..5) with bit 0 set when his primary position is 1: bit j, one of them is j; bit 8 + j, one of
// them is next to j; bit 16 + j, they close slot j to him.
constexpr std::array<std::uint32_t, 64> kSlotMarks = [] {
  std::array<std::uint32_t, 64> marks{};
  for (unsigned key = 0; key < 64; ++key) {
    const unsigned held = key & ~1u;
    const bool primaryOne = (key & 1u) != 0;
    auto mark = [held](int pos) { return ((held >> pos) & 1u) != 0; };
    for (int j = 1; j <= 5; ++j) {
      const bool near = (held & ((1u << (j - 1)) | (1u << (j + 1)))) != 0;
      const bool closed = (j == 1 && !mark(1) && !mark(2)) || (j == 2 && !mark(1) && !mark(2) && !mark(3)) ||
                          (j == 3 && mark(5) && !mark(1) && !mark(2) && !mark(3) && !mark(4)) ||
                          (j == 3 && primaryOne && !mark(3) && !mark(4)) ||
                          (j == 4 && !mark(3) && !mark(4) && !mark(5)) || (j == 5 && !mark(4) && !mark(5));
      if (mark(j)) marks[key] |= 1u << j;
      if (near) marks[key] |= 1u << (8 + j);
      if (closed) marks[key] |= 1u << (16 + j);
    }
  }
  return marks;
}();

// The candidate's score for slot j (before the closing draw of 7).
double Score(Program& p, const Moment& m, const SideRows& rows, RosterPlace pl, int j) {
  const PlayerRecord& r = rows.records[pl.Index()];
  const int ppg = m.ppg;
  const int mpp = m.mpp;
  const int gc = m.gc;
  const int period = m.period;
  const double e = rows.energy[pl.Index()];
  const int depth = r.DepthRank[j];
  const int pm = r.UsageMinutes;
  const int prim = r.PrimaryPosition, sec = r.SecondaryPosition, spot = r.SpotPosition;
  // Bit n: one of his positions is n (1..5); slot j is one of 1..5.
  const unsigned held = kPositionBit[prim] | kPositionBit[sec] | kPositionBit[spot];
  const std::uint32_t marks = kSlotMarks[held | (prim == 1 ? 1u : 0u)] >> j;
  const bool fits = (marks & 1u) != 0;
  const bool crunch = r.PlayAtCrunchTime == 1;
  const bool crunchKeep = crunch && m.crunchTime == 1;
  const bool tiredByte = r.DontPlayWhenTired == 1;
  // Whole numbers: each test of them, in whole numbers or against a product with a fraction, is the test
  // of their values as doubles.
  const int x = rows.playTarget[pl.Index()];
  const std::int32_t s = rows.courtStint[pl.Index()];
  const std::int32_t bench = rows.benchStint[pl.Index()];
  const std::int32_t played = rows.played[pl.Index()];
  const int fouls = r.Stats[kGameSet].PersonalFouls;
  const int pref = r.PreferredPositions[j];
  const bool suits = fits || depth != 0 || pref == 1;
  // A neighbour: not at home at j, but one of his positions is next to it.
  const bool neighbour = !fits && depth == 0 && (marks & (1u << 8)) != 0;
  const bool excluded = (marks & (1u << 16)) != 0;
  // The value of the steps before the energy bands is kept only for a candidate who suits j with energy
  // 60 or more, 80 or more outside crunch time, is no neighbour and is not excluded: every other score is
  // set afresh by the bands, the neighbour rule or the exclusions. For the others that value is not worked
  // out; the steps' draws are made all the same.
  const bool headKept = e >= 60 && suits && (m.crunchTime == 1 || e >= 80) && !neighbour && !excluded;

  const int d5 = Roll(p, 5);
  double v = 0;
  if (headKept) {
    v = pm * 10 + d5;
    double f = 1;
    if (!m.openingTip) {
      if (depth == 6 && pm < 30) f = pm / 30.0;
      if (depth == 6 && pm < 5) f = 0;
      if (depth == 5 && pm < 25) f = pm / 25.0;
      if (depth >= 1 && depth <= 4 && pm < 20) f = pm / 20.0;
    }
    if (!crunchKeep) {
      if (e < 83 && x * 1.03 < s) f *= 0.01;
      if (e < 83 && tiredByte) f *= 0.001;
    }
    double gf;
    if (m.crunchTime == 1) {
      gf = 1000;
      if (r.DontPlayCrunchTime == 1) gf = 50;
      if (crunch) gf = 3000;
      if (tiredByte && e < 83) gf *= 0.001;
    } else {
      gf = 2000;
      if (crunch && m.closeLastPeriod && x < 7500) v *= 0.0001;
    }
    v += depth * f * gf;
    if (r.OnlyPlayInBlowouts == 1 && m.blowout == 1 && fits) v += 10000;
    if (!FoulsReachLimit(fouls, m.foulOut)) {
      if (prim == j || depth == 6) v += 1000;
      if (sec == j) v += 900;
      if (spot == j) v += 800;
    }
  }
  if (m.lastPeriodStart) {
    const double r8 = Fraction(p);
    if ((depth == 6 || crunch) && x + s <= 8999 && 38 + 4 * r8 > pm && pm > 15) v *= 0.01;
  }
  if (m.regulationLate) {
    const double r9 = Fraction(p);
    if ((depth == 6 || crunch) && pm > 15 && (e < 100 || 39 + 4 * r9 > pm)) {
      const double r9b = Fraction(p);
      if (crunch && mpp == 12 && e < 100 && 36 + 4 * r9b > pm && x < gc + 600) v *= 0.01;
    }
  }
  if (headKept && bench < 600 && m.benchRule) v *= 0.01;
  if (m.blowoutOrder) {
    switch (depth) {
      case 6:
        v = 1500;
        break;
      case 5:
        v = 8000 + Roll(p, 200);
        break;
      case 4:
        v = 8000 + Roll(p, 120);
        break;
      case 3:
        v = 8000 + Roll(p, 60);
        break;
      case 2:
        v = 8000 + Roll(p, 30);
        break;
      case 1:
        v = 8000 + Roll(p, 10);
        break;
      default:
        v = 0;
        break;
    }
  }
  if (headKept) {
    if (played > 18000 && x < 9000) v *= 0.05;
    // The shares 2000, 1500 and 1000 of the player's position count n (5, plus 3 with a secondary and
    // 1 with a spot position), divided out once at compile time: the very quotients.
    struct Shares {
      double primary, secondary, spot;
    };
    static constexpr auto kShares = [] {
      std::array<Shares, 4> shares{};
      for (std::size_t k = 0; k < 4; ++k) {
        const double n = 5 + ((k & 2) != 0 ? 3 : 0) + ((k & 1) != 0 ? 1 : 0);
        shares[k] = {2000 / n, 1500 / n, 1000 / n};
      }
      return shares;
    }();
    const Shares& share = kShares[(sec != 0 ? 2u : 0u) + (spot != 0 ? 1u : 0u)];
    if (prim == j || depth == 6) v += share.primary;
    if (sec == j) v += share.secondary;
    if (spot == j) v += share.spot;
  }
  {
    const double r14 = Fraction(p);
    if (m.autoFoul && fouls >= m.foulLimit && 45 + 3 * r14 > pm) v = 0;
  }
  if (m.unusedRule && played == 0) {
    const int used = m.used;
    const int d3 = Roll(p, 3);
    if ((used > 11 && period > 1) || used > 10 || (used > 9 && period <= d3)) v *= 0.5;
  }
  if (m.replayRule) {
    const StatLine& real = r.Stats[kRealSet];
    const StatLine& replay = r.Stats[kReplaySet];
    const double e2 = (replay.Minutes + 20.0) / (replay.Games + 1);
    const int d10 = Roll(p, 10);
    if (real.Games > 5 && replay.Games > 2 && real.Minutes > 50 && e2 > 5 + d10) {
      const double d = e2 - pm;
      const double r16 = Fraction(p);
      if (3 * r16 <= d) {
        v *= 0.7;
      } else {
        const double r16b = Fraction(p);
        if (-3 * r16b >= d) v *= 1.3;
      }
    }
  }
  if (m.fatigueRule && !crunchKeep) {
    // A stint below 0 (a rest in hand since the half-time reset or a timeout) meets neither rule.
    if (s > 0) {
      const int a = Roll(p, 600), b = Roll(p, 600);
      if (s > x - a + b) v *= 0.1;
      const int c = Roll(p, 600);
      if (period < ppg && s + c > x) v *= 0.1;
    } else if (s == 0) {
      const int d7 = Roll(p, 7);
      if (e <= 82 + d7 && bench < rows.restTarget[pl.Index()]) v *= 0.1;
      const int d10 = Roll(p, 10);
      if (e <= 89 + d10 && tiredByte) v *= 0.1;
    }
  }
  if (headKept) {
    if (pref != 1 && depth == 6 && m.crunchTime != 1 && x * 1.01 > s) v += 1000;
    if (pref == 0 && depth == 0) v *= 0.01;
    if (r.NeverPlayInBlowouts == 1 && m.blowout == 1) v *= 0.001;
    if (r.OnlyPlayInBlowouts == 1 && m.blowout == 1 && fits) v += 10000;
    if (m.crunchTime == 1) {
      if (crunch && fits) v += 10000;
      if (r.PlayAtCrunchTime == 0) v += 0.1;
      if (r.DontPlayCrunchTime == 1) v *= 0.01;
    }
  }
  if (!crunchKeep && e < 60) v = 0;
  if (suits) {
    if (m.crunchTime == 1) {
      v += 10000;
    } else if (e >= 80) {
      v = v + 100000 + e;
    } else if (e >= 70) {
      v = e * 3;
    } else if (e >= 60) {
      v = e;
    } else if (e >= 50) {
      v = e * 0.4;
    } else if (e >= 40) {
      v = e * 0.2;
    }
  } else {
    v = 0;
  }
  if (neighbour) {
    if (e >= 80) {
      v = e * 2;
    } else if (e >= 70) {
      v = e * 1.5;
    } else if (e >= 60) {
      v = e * 0.7;
    } else if (e >= 50) {
      v = e * 0.3;
    } else if (e >= 40) {
      v = e * 0.1;
    } else {
      v = Roll(p, 3);
    }
  }
  if (suits || neighbour) {
    v += 1000;
    if (e > 59) v += 1000;
  }
  if (e < 60) v = 0;
  if (!suits && !neighbour) v = 0;
  if (excluded) {
    v = 0;
  } else {
    v += 100;
  }
  return v;
}

// The players of a side who may fill an empty slot in this fill, in roster order: on the side, not fouled
// out, inactive or injured, and within the roster limit of players used. None of this changes while the
// slots are filled, so it is read once per fill; standing on court is checked at each slot.
struct Candidates {
  std::array<int, 30> players{};
  int count = 0;
};

Candidates EligiblePlayers(const Program& p, Side side, const Members& members, const SideRows& rows) {
  const int limit = p.league.LeagueRules.RosterLimit;
  const bool full = limit >= 10 && p.session.lineups.PlayersUsed[side] >= limit;
  const int foulOut = FoulOutLimit(p);
  Candidates c;
  for (int k = 0; k < members.count; ++k) {
    const int pl = members.places[Ix(k)];
    if (FoulsReachLimit(rows.records[pl].Stats[kGameSet].PersonalFouls, foulOut)) continue;
    if (rows.inactive[pl] == 1) continue;
    if (rows.injured[pl] != 0) continue;
    if (full && rows.played[pl] == 0) continue;
    c.players[Ix(c.count++)] = pl;
  }
  return c;
}

// The best-scoring eligible player for empty slot j, 0 when nobody is eligible; `court` holds the places
// standing in the five (no score moves a player).
int ChoosePlayer(Program& p, const Moment& m, const SideRows& rows, int j, const Candidates& candidates,
                 unsigned court) {
  double best = 0;
  int chosen = 0;
  for (int k = 0; k < candidates.count; ++k) {
    const int pl = candidates.players[Ix(k)];
    if (InMask(court, RosterPlace{pl})) continue;
    double v = Score(p, m, rows, RosterPlace{pl}, j);
    v += Roll(p, 7);
    if (v > best) {
      best = v;
      chosen = pl;
    }
  }
  return chosen;
}

void FillSlots(Program& p, Side side, const Members& members) {
  LineupState& l = p.session.lineups;
  GameState& g = p.session.game;
  ++l.RefillCount;
  const auto& order = l.PositionOrder[side];
  // Most fills find no empty slot: the candidates, the moment and the five are read at the first one.
  int k = 1;
  while (k <= 5 && Slot(g, side, order[Ix(k)]) != 0) ++k;
  if (k > 5) return;
  const SideRows rows = RowsOf(p, side);
  const Candidates candidates = EligiblePlayers(p, side, members, rows);
  const Moment moment = MomentOf(p, side);
  unsigned court = CourtMask(g, side);
  for (; k <= 5; ++k) {
    const int j = order[Ix(k)];
    if (Slot(g, side, j) != 0) continue;
    const int chosen = ChoosePlayer(p, moment, rows, j, candidates, court);
    if (chosen > 0) {
      Slot(g, side, j) = chosen;
      court |= 1u << chosen;  // the empty slot held nobody
    }
  }
}

// One of the player's rotation grid cells is set.
bool HasRotationCell(const PlayerRecord& r) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r) + offsetof(PlayerRecord, Rotation);
  std::uint8_t any = 0;
  for (std::size_t k = 0; k < sizeof(r.Rotation); ++k) any |= bytes[k];
  return any != 0;
}

}  // namespace

void ReadMembers(Program& p) {
  const bool keep = p.session.game.FastMode == 1;
  for (Side side : kSides) {
    Members& m = p.session.lineups.Members[side];
    const int team = p.teamSlots.SlotTeam[side];
    if (keep && m.kept && m.team == team) continue;
    m.kept = keep;
    m.team = team;
    m.count = 0;
    // Unrolled: the roster scan runs for each side of every lineup call.
#pragma GCC unroll 30
    for (int pl = 1; pl <= 30; ++pl) {
      if (OnSide(p, side, pl)) m.places[Ix(m.count++)] = pl;
    }
    m.rotationMembers = 0;
    for (int k = 0; k < m.count; ++k) {
      const PlayerRecord& r = Rec(p, side, m.places[Ix(k)]);
      if (r.Availability == 99 || HasRotationCell(r)) m.rotationMembers |= 1u << k;
    }
  }
}

void FillSides(Program& p, Side side, bool resume) {
  LineupState& l = p.session.lineups;
  // A tired exchange may hit a side outside the pass: that side is refilled as well.
  for (Side s : SidesFromTo(side, std::max(side, l.NarrateSideTo))) {
    const Members& members = l.Members[s];
    if (resume && s == side) {
      FillSlots(p, s, members);
      continue;
    }
    // Members are places 1..30: their playing times are read by place unchecked.
    const std::int32_t* playingTime = p.session.game.PlayingTime[s].begin();
    int used = 0;
    for (int k = 0; k < members.count; ++k) {
      if (playingTime[members.places[Ix(k)]] > 0) ++used;
    }
    l.PlayersUsed[s] = used;
    l.RotationPlaced = 0;
    if (l.UseRotationGrid[s] == 1) RotationPlacement(p, s, members);
    l.RefillCount = 0;
    FillSlots(p, s, members);
  }
}

}  // namespace lineups
