// The fast break's set-up: its quality, the numbers on each side, who runs, their lanes and spots, and
// the defenders who get back.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "program/coach_draws.h"

using namespace std::string_view_literals;

namespace ZQSETPLAYBOX {

using coach::Ix;
using coach::Roll;

namespace {

constexpr int kSpotRetryBound = 1000;

int FilledSlots(const GameState& g, Side side) {
  int n = 0;
  for (int j = 1; j <= 5; ++j) n += g.OnCourt[side][Ix(j)] > 0 ? 1 : 0;
  return n;
}

// The spot of one attacker by kind and lane; side 2 draws the side-1 value first, then its own.
int SpotFor(Program& p, const std::string& kind, int lane, Side side) {
  if (kind == "IN"sv) return 101 + Roll(p, 2);
  auto sideOne = [&](int L) {
    if (kind == "OUT"sv) {
      switch (L) {
        case -2:
          return 205 + Roll(p, 3);
        case -1:
          return 203 + Roll(p, 5);
        case 0:
          return 202 + Roll(p, 4);
        case 1:
          return 200 + Roll(p, 5);
        default:
          return 200 + Roll(p, 3);
      }
    }
    switch (L) {
      case -2:
        return 306 + Roll(p, 3);
      case -1:
        return 305 + Roll(p, 3);
      case 0:
        return 303 + Roll(p, 3);
      default:
        return 300 + Roll(p, 3);
    }
  };
  const int spot = sideOne(lane);
  if (side != Side::Home) return spot;
  // Side 2 draws the side-1 value first, then keeps its own: the wings mirrored.
  return sideOne(-lane);
}

// How many players a draw of one of the side's court slots can still flag: the different players of its
// five slots (an empty slot's 0 once) not flagged yet.
int StillToFlag(const GameState& g, Side side, const ByPlace<int>& flags) {
  std::array<bool, 32> seen{};
  int n = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = g.OnCourt[side][Ix(j)];
    if (player < 0 || player > 31 || seen[Ix(player)]) continue;
    seen[Ix(player)] = true;
    if (flags[player] == 0) ++n;
  }
  return n;
}

}  // namespace

void SetUpFastbreak(Program& p) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  g.DecidingSide = g.OffenseSide;
  enum Quality { Good, Bad, Normal } q;
  int r = Roll(p, 10);
  if (g.PlayResult == PlayResult::Steal) {
    q = r <= 7 ? Good : r <= 9 ? Bad : Normal;
  } else {
    q = r <= 2 ? Good : r <= 6 ? Bad : Normal;
  }
  r = Roll(p, 6);
  if (r == 1) q = Good;
  if (r == 2) q = Bad;
  const int crash = p.session.coach.CrashBoardsOffense[g.DefenseSide];
  if (crash == 1 && Roll(p, 3) == 1) q = Good;
  if (crash == 2 && Roll(p, 3) == 1) q = Bad;
  int& attackers = ps.FastbreakAttackers;
  int& defenders = ps.FastbreakDefenders;
  if (q == Bad) {
    attackers = Roll(p, 3);
    defenders = attackers;
    if (Roll(p, 3) == 1) defenders = attackers + 1;
  } else if (q == Good) {
    attackers = 2 + Roll(p, 2);
    if (Roll(p, 20) == 1) attackers = 3 + Roll(p, 2);
    defenders = attackers - 1;
    if (Roll(p, 4) == 1) defenders = 1;
    if (Roll(p, 20) == 1) defenders = Roll(p, 2);
  } else {
    attackers = 1 + Roll(p, 3);
    defenders = attackers;
  }
  attackers = std::min(attackers, 5);
  attackers = std::min(attackers, FilledSlots(g, g.OffenseSide));
  defenders = std::min(defenders, FilledSlots(g, g.DefenseSide));
  if (attackers < 2) attackers = defenders = 2;
  // The chance of one defender back is drawn whoever is back.
  const int oneBack = Roll(p, 3);
  if (defenders == 0 && oneBack < 3) defenders = 1;
  attackers = std::min(attackers, 5);
  ChooseFastbreakPlayers(p);
}

void ChooseFastbreakPlayers(Program& p) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  CoachState& c = p.session.coach;
  const Side o = g.OffenseSide, d = g.DefenseSide;
  ps.FastbreakSpot[o].fill(0);
  p.session.flow.FastbreakLane.fill(0);
  c.FastbreakOffense[o].fill(0);
  int count = 0;
  if (g.PlayResult == PlayResult::Steal) {
    c.FastbreakOffense[o][Ix(g.Stealer)] = 1;
    count = 1;
  }
  ps.FastbreakAttackers = std::min(ps.FastbreakAttackers, 5);
  // Kept (a): with fewer players left to draw than runners the draws would never end; the break runs
  // with those there are.
  const int runners = std::min(ps.FastbreakAttackers, count + StillToFlag(g, o, c.FastbreakOffense[o]));
  while (count < runners) {
    const int player = coach::OnCourt(p, o, Roll(p, 5));
    if (c.FastbreakOffense[o][Ix(player)] != 0) continue;
    int w = coach::Player(p, o, player).FastbreakRating * 20;
    if (Roll(p, 1000) == 1) w += 1;
    if (ps.FastbreakAttackers == 5) w = 250;
    if (w >= Roll(p, 250)) {
      c.FastbreakOffense[o][Ix(player)] = 1;
      ++count;
    }
  }
  static constexpr int kLanes[5] = {0, -1, 1, -2, 2};
  int k = 0;
  for (int j = 1; j <= 5; ++j) {
    if (c.FastbreakOffense[o][Ix(coach::OnCourt(p, o, j))] == 1) {
      p.session.flow.FastbreakLane[Ix(j)] = kLanes[std::min(k++, 4)];
    }
  }
  for (int attempt = 0;; ++attempt) {
    std::array<bool, 310> taken{};
    ps.FastbreakSpot[o].fill(0);
    bool again = false;
    for (int j = 1; j <= 5 && !again; ++j) {
      const int player = coach::OnCourt(p, o, j);
      if (c.FastbreakOffense[o][Ix(player)] != 1) continue;
      const PlayerRecord& r = coach::Player(p, o, player);
      const bool handler = j == ps.BallHandlerSlot;
      const bool three = ps.FastbreakThree == 1;
      std::string kind = "OUT";
      if (handler && three) kind = "THREE";
      {
        const int a = Roll(p, 3), b = Roll(p, 10);
        if (kind == "OUT"sv && !three && a == 1 && r.OutsideRating >= b) kind = "THREE";
      }
      {
        const int a = Roll(p, 7);
        if (handler && !three && r.InsideRating >= a + 3) kind = "IN";
      }
      const int spot = SpotFor(p, kind, p.session.flow.FastbreakLane[Ix(j)], o);
      if (taken[Ix(spot)] && attempt < kSpotRetryBound) {
        again = true;
        break;
      }
      taken[Ix(spot)] = true;
      if (((taken[204] && taken[205]) || (taken[205] && taken[305])) && attempt < kSpotRetryBound) {
        again = true;
        break;
      }
      ps.FastbreakSpot[o][Ix(player)] = spot;
    }
    if (!again) break;
  }
  c.FastbreakDefense[d].fill(0);
  ps.FastbreakDefenders = std::min(ps.FastbreakDefenders, 5);
  // Kept (a): as for the runners, no more defenders back than there are players left to draw.
  const int back = std::min(ps.FastbreakDefenders, StillToFlag(g, d, c.FastbreakDefense[d]));
  for (int n = 0; n < back; ++n) {
    for (;;) {
      const int slot = Roll(p, 5);
      const int player = coach::OnCourt(p, d, slot);
      if (c.FastbreakDefense[d][Ix(player)] != 0) continue;
      // The three draws are made for every defender looked at, a guard's too.
      const int a = Roll(p, 2), b = Roll(p, 10), e = Roll(p, 20);
      const bool accept =
          slot <= 2 || (slot == 3 && a == 1) || (slot == 4 && b == 1) || (slot == 5 && e == 1);
      if (accept) {
        c.FastbreakDefense[d][Ix(player)] = 1;
        break;
      }
    }
  }
}

}  // namespace ZQSETPLAYBOX

namespace ZQGAMETOOLS {

using coach::Ix;

bool CheckSubstitutions(Program& p) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  bool flag = false;
  if (g.Period >= rules.PeriodsPerGame && g.GameClock < 3600) flag = true;
  // Personal fouls this game are the game line's, which every foul raises (a double foul too).
  const auto gameFouls = [&p](Side side, int player) {
    return coach::Player(p, side, player).Stats[kGameSet].PersonalFouls;
  };
  if (g.Fouler > 0 && g.FoulerSide && gameFouls(*g.FoulerSide, g.Fouler) > g.Period) {
    flag = true;
  }
  const LineupState& lineups = p.session.lineups;
  if (lineups.SubRequested[Side::Visitor] == 1 || lineups.SubRequested[Side::Home] == 1)
    flag = true;  // the user changed a lineup
  if (p.session.flow.CrunchTime == 1) flag = true;
  // No test clears the flag: once it is set, the court players' tests and their count near the target
  // can no longer change the answer and are not made; the look's draw is made all the same.
  int nearTarget = 0;
  for (Side side : kSides) {
    if (flag) break;
    for (int j = 1; j <= 5 && !flag; ++j) {
      const int player = coach::OnCourt(p, side, j);
      const int target = p.teamSlots.MinutesTarget[side][Ix(player)];
      const int played = g.PlayingTime[side][Ix(player)];
      if (g.Energy[side][Ix(player)] <= 99) flag = true;
      if (played > target) flag = true;
      if (rules.DisqualificationLevel > 0 && player > 0 &&
          gameFouls(side, player) >= rules.DisqualificationLevel) {
        flag = true;
      }
      if (player == 0) flag = true;
      if (played + 450 > target) ++nearTarget;
    }
  }
  const int look = coach::Roll(p, 3);
  if (nearTarget > look) flag = true;
  p.session.flow.LineupUpdateSide = std::nullopt;
  if (flag) ZQLOADLINEUPS::SetCourtLineups(p);
  return flag;
}

}  // namespace ZQGAMETOOLS
