// The removal rules of a pass: foul-outs, the rotation grid, out of position, the half-time reset,
// fatigue and playing time, blowouts and foul trouble.
#include <array>
#include <cstdint>

#include "engine/lineups/lineup_rules.h"
#include "program/roster_place.h"

namespace lineups {
namespace {

void Off(GameState& g, Side side, int slot) { Slot(g, side, slot) = 0; }

void FoulOuts(Program& p, Side side) {
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(p.session.game, side, j);
    if (pl > 0 && FouledOut(p, side, pl)) {
      Off(p.session.game, side, j);
      p.session.lineups.FouledOutNow[side][Ix(pl)] = 1;
    }
  }
}

void RotationGrid(Program& p, Side side) {
  if (p.session.lineups.UseRotationGrid[side] != 1) return;
  const LineupState& l = p.session.lineups;
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(p.session.game, side, j);
    if (pl <= 0) continue;
    if (FreeThrowSituation(p.session.game) && pl == p.session.game.BallHandler) continue;
    const int rot = Rec(p, side, pl).Rotation(l.RotationPeriod, l.RotationMinute);
    if (rot != 0 && rot != j) Off(p.session.game, side, j);
  }
}

void OutOfPosition(Program& p, Side side) {
  const LineupState& l = p.session.lineups;
  if (p.session.game.Controllers[side] != Controller::Computer && l.AutoSubFoulTrouble[side] != 1 &&
      l.AutoSubTired[side] != 1) {
    return;
  }
  if (side == p.session.game.OffenseSide && FreeThrowSituation(p.session.game) &&
      HandlerOnCourt(p.session.game, side))
    return;
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(p.session.game, side, j);
    if (pl <= 0) continue;
    if (!Fits(p, side, RosterPlace{pl}, j) && Depth(p, side, RosterPlace{pl}, j) == 0 &&
        Rec(p, side, pl).PreferredPositions[j] == 0) {
      Off(p.session.game, side, j);
    }
  }
}

// At the first clock of the second half both courts of the pass are emptied and the stint clocks
// move by 7200 tenths, once per call: nobody carries time on court past the break (a stint left above
// 0 becomes 0), and a short stint before it leaves a rest in hand (below 0).
void HalfTimeReset(Program& p) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const int ppg = PeriodsPerGame(p);
  if (g.GameClock != FullPeriod(p) || FreeThrowSituation(g)) return;
  if (!((ppg == 4 && g.Period == 3) || (ppg == 2 && g.Period == 2))) return;
  l.HalfTimePass = true;
  if (l.HalfTimeResetDone) return;
  l.HalfTimeResetDone = true;
  g.BallHandler = 0;
  for (Side side : NarrateSides(l)) {
    for (int j = 1; j <= 5; ++j) Off(g, side, j);
    const LineupState::SidePlaces& members = l.Members[side];
    for (int k = 0; k < members.count; ++k) {
      const int pl = members.places[Ix(k)];
      std::int32_t& court = p.session.flow.StintCourtTime[side][Ix(pl)];
      court -= 7200;
      if (court > 0) court = 0;
      p.session.flow.StintBenchTime[side][Ix(pl)] += 7200;
    }
  }
  if (p.exchange.NetHostSide) p.presentation->SendUpdate(p);
}

// One row of the defense or offense table; true when it takes the player off.
bool SideTable(Program& p, const SideRows& rows, RosterPlace pl, int j, bool defense) {
  const GameState& g = p.session.game;
  const LineupState& l = p.session.lineups;
  const PlayerRecord& r = rows.records[pl.Index()];
  const int ppg = PeriodsPerGame(p);
  const bool lastPeriod = g.Period >= ppg;
  // Whole numbers: each test of them is the test of their values as doubles.
  const std::int32_t w = rows.played[pl.Index()];
  const std::int32_t s = rows.courtStint[pl.Index()];
  const int x = rows.playTarget[pl.Index()];
  const double e = rows.energy[pl.Index()];
  const int depth = r.DepthRank[j];
  const int pm = r.UsageMinutes;
  bool off = false;
  const int d900 = Roll(p, 900);
  if (w < s - d900) {
    if (w != 0 && lastPeriod && x < 9000) off = true;
    if (depth > 5 && l.Blowout == 1 && pm > 15 && x < 9000 && (defense || e < 83)) off = true;
  } else if (l.LateClock > 1200) {
    if (e <= 82) off = true;
    if (g.Period < ppg && s > 1500 && x < (defense ? 3600 : 3000) && e < 83) off = true;
  }
  const int d5 = Roll(p, 5);
  if (depth < d5 && depth != 0 && s > 1800 && (!defense || e <= 82) && l.Blowout != 1) off = true;
  if (e < 83 && x < 12000) off = true;
  if (depth > 5 && l.Blowout == 1 && x < 9000 && pm > 15) off = true;
  const int d600 = Roll(p, 600);
  if (g.GameClock < 600 + d600 && e < 83 && depth > 5 && s > 4000 && g.Period < ppg) off = true;
  return off;
}

// Fatigue and playing time of one side.
void Fatigue(Program& p, Side side) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const int ppg = PeriodsPerGame(p);
  const int m = Margin(g);
  const Side opp = Opposite(side);
  const bool fatigueOn = l.AutoSubTired[side] == 1 || ComputerPlays(g) || g.FastMode == 1;
  const bool lastPeriod = g.Period >= ppg;
  const bool ft = FreeThrowSituation(g);

  if (!fatigueOn) return;
  const SideRows rows = RowsOf(p, side);

  // A fresh player of depth 6 at a position waits to come in there; each position takes the word of the
  // last such player in roster order, among the five as they stood when the rule began. Most of the
  // five pass the rule by before it asks: the roster is read at the first slot that asks, against the
  // five kept here, since the rule takes players off as it goes and nothing else it reads changes.
  const std::array<int, 6> five{
      0, Slot(g, side, 1), Slot(g, side, 2), Slot(g, side, 3), Slot(g, side, 4), Slot(g, side, 5)};
  std::array<int, 6> ready{};
  bool readyRead = false;
  auto readReady = [&] {
    readyRead = true;
    if (m > 20 || l.Blowout != 0) return;
    // Players outer, positions inner: the same order for each position, with each player's record looked
    // up once.
    const LineupState::SidePlaces& members = l.Members[side];
    for (int k = 0; k < members.count; ++k) {
      const int pl = members.places[Ix(k)];
      if (rows.energy[pl] <= 99) continue;
      const PlayerRecord& r = rows.records[pl];
      for (int j = 1; j <= 5; ++j) {
        if (r.DepthRank[j] != 6 || five[Ix(j)] == pl) continue;
        ready[Ix(j)] = 1;
        if (lastPeriod && g.GameClock <= 7200 && rows.playTarget[pl] + 600 < g.GameClock) ready[Ix(j)] = 0;
      }
    }
  };

  const int lead = g.Score[side] - g.Score[opp];
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(g, side, j);
    if (pl <= 0 || pl == p.session.flow.JumpBallPlayer[side]) continue;
    CheckedPlace(pl);
    const PlayerRecord& r = rows.records[pl];
    const double e = rows.energy[pl];
    const int depth = r.DepthRank[j];
    const int pm = r.UsageMinutes;
    const bool crunch = r.PlayAtCrunchTime == 1;
    const bool tiredByte = r.DontPlayWhenTired == 1;
    const int x = rows.playTarget[pl];  // a whole number: each test of it is the test of its double
    const int gc = g.GameClock;

    if (g.Period == ppg && l.Blowout == 1 && gc < 100) continue;
    if (e > 80 && l.EarlyInPeriod) continue;
    if (!(m < 20 || g.Period < ppg || e < 70 || gc > 1199)) continue;
    if (!(m < 15 || g.Period < ppg || gc > 599)) continue;
    if (side == g.OffenseSide && ft && HandlerOnCourt(g, side)) continue;
    if (r.DontPlayWhenTired == 0) continue;
    if (crunch && e >= 30 && p.session.flow.CrunchTime == 1 &&
        (Fits(p, side, RosterPlace{pl}, j) || depth == 6))
      continue;

    if (p.session.flow.CrunchTime == 1 && depth != 6 && !crunch) Off(g, side, j);
    if (!readyRead) readReady();
    if (ready[Ix(j)] == 1) Off(g, side, j);
    if (e < 82 && g.Period <= ppg - 1) Off(g, side, j);
    if (e <= 79) Off(g, side, j);
    if (e < 84 && tiredByte) Off(g, side, j);
    {
      const double r1 = Fraction(p);
      if (25 + 5 * r1 < pm && pm < 40) {
        const int d5 = Roll(p, 5);
        if (e <= 82 + d5 && lead > 15) Off(g, side, j);
        if (g.Period <= ppg && lead > 9 && gc < 120) Off(g, side, j);
      }
    }
    if (r.DontPlayCrunchTime == 1 && p.session.flow.CrunchTime == 1) Off(g, side, j);
    if (g.Period == ppg && gc == FullPeriod(p)) {
      const double r2 = Fraction(p);
      if (depth == 6 && pm > 15 && 39 + 4 * r2 > pm) Off(g, side, j);
    }
    if (g.Period == ppg && gc <= 7200 && p.session.flow.CrunchTime != 1) {
      const double r3 = Fraction(p);
      if ((depth == 6 || crunch) && pm > 15 && 39 + 4 * r3 > pm) {
        if (x < gc + 600 || e < 100) Off(g, side, j);
      }
    }
    const double r4 = Fraction(p);
    const int d3 = Roll(p, 3);
    const int d5b = Roll(p, 5);
    const bool keepOn = m <= 15 + d5b && e >= 80 + d3 && pm >= 39 + 4 * r4;
    if (!keepOn) {
      if (side == g.DefenseSide) {
        if (SideTable(p, rows, RosterPlace{pl}, j, true)) Off(g, side, j);
      } else if (!ft) {
        if (SideTable(p, rows, RosterPlace{pl}, j, false)) Off(g, side, j);
      } else if (e < 83 && pl != p.session.flow.JumpBallPlayer[side] && pl != g.BallHandler) {
        Off(g, side, j);
      }
    }
    if (e < 70 && l.SubbedForFoulTrouble[side][Ix(pl)] == 0 && l.FouledOutNow[side][Ix(pl)] == 0) {
      l.SubbedTired[side][Ix(pl)] = 1;
    }
  }
}

void BlowoutPreference(Program& p, Side side) {
  const LineupState& l = p.session.lineups;
  if (l.AutoSubTired[side] != 1 || l.Blowout != 1) return;
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(p.session.game, side, j);
    if (pl <= 0 || Rec(p, side, pl).NeverPlayInBlowouts != 1) continue;
    if (FreeThrowSituation(p.session.game) && side == p.session.game.OffenseSide &&
        pl == p.session.game.BallHandler)
      continue;
    Off(p.session.game, side, j);
  }
}

void FoulTrouble(Program& p, Side side) {
  const GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const bool on = l.AutoSubFoulTrouble[side] == 1 || ComputerPlays(g) || g.FastMode == 1 ||
                  (g.Controllers[Side::Visitor] == Controller::Computer &&
                   g.Controllers[Side::Home] == Controller::Computer);
  if (!on) return;
  for (int j = 1; j <= 5; ++j) {
    const int pl = Slot(g, side, j);
    if (pl <= 0 || pl == p.session.flow.JumpBallPlayer[side]) continue;
    const double r = Fraction(p);
    // Most players are not in foul trouble: the count is read before the exemptions, which only spare.
    if (Fouls(p, side, pl) < l.FoulTroubleLimit) continue;
    const StatLine& real = Rec(p, side, pl).Stats[kRealSet];
    const double mpg = real.Minutes / (real.Games + 0.1);
    if (mpg >= 45 + 3 * r) continue;
    if (FreeThrowSituation(g) && side == g.OffenseSide && pl == g.BallHandler) continue;
    Off(p.session.game, side, j);
    l.SubbedForFoulTrouble[side][Ix(pl)] = 1;
  }
}

}  // namespace

void TakePlayersOff(Program& p) {
  const GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  for (Side side : NarrateSides(l)) FoulOuts(p, side);
  for (Side side : NarrateSides(l)) RotationGrid(p, side);
  for (Side side : NarrateSides(l)) OutOfPosition(p, side);
  HalfTimeReset(p);

  const int last = p.session.flow.LastLineupClock;
  const bool hold = g.GameClock < last && last - g.GameClock < 90;
  const int m = Margin(g);
  const bool lateSkip =
      g.Period >= PeriodsPerGame(p) && ((l.Blowout == 1 && g.GameClock <= 899) ||
                                        (m >= 5 && g.GameClock <= 99) || (m >= 10 && g.GameClock <= 299));
  if (!hold && !lateSkip) {
    for (Side side : NarrateSides(l)) Fatigue(p, side);
    for (Side side : NarrateSides(l)) BlowoutPreference(p, side);
  }
  for (Side side : NarrateSides(l)) FoulTrouble(p, side);
}

}  // namespace lineups
