// The lineup call: the moment's values, the passes of removal and fill, and the corrections of the
// five after the fill.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/flow/game_tools.h"
#include "engine/lineups/lineup_rules.h"
#include "engine/lineups/lineups.h"
#include "program/roster_place.h"
#include "program/text_field.h"

using namespace std::string_view_literals;

namespace lineups {

int FoulTroubleLimit(const Program& p) {
  const int ppg = PeriodsPerGame(p);
  const int period = p.session.game.Period;
  const int gc = p.session.game.GameClock;
  if (ppg == 2) {
    if (period == 1) return 2;
    if (period == 2 && gc > 6000) return 3;
    if (period == 2 && gc > 3600) return 4;
  } else if (ppg == 4) {
    if (period == 1) return 2;
    if (period == 2) return 3;
    if (period == 3) return 4;
    if (period == 4 && gc > 3600) return 5;
  }
  return 99;
}

void SetBlowoutAndCrunchTime(Program& p) {
  const GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const int ppg = PeriodsPerGame(p);
  const int m = Margin(g);
  const int t = g.GameClock;
  l.Blowout = 0;
  if (g.Period == 3) {
    if ((m > 26 && t < 6000) || m > 32) l.Blowout = 1;
  } else if (g.Period >= ppg) {
    if ((m > 6 && t < 100) || (m > 9 && t < 300) || (m > 14 && t < 1200) || (m > 18 && t < 2400) ||
        (m > 22 && t < 3000) || (m > 26 && t < 6000) || m > 32) {
      l.Blowout = 1;
    }
  }
  if (g.Period + 1 == ppg && m >= 40) l.Blowout = 1;

  p.session.flow.CrunchTime = 0;
  if (g.Period >= ppg && t < 3600) {
    if (m <= 10 && t < 1200) p.session.flow.CrunchTime = 1;
    if (m <= 12 && t < 3000) p.session.flow.CrunchTime = 1;
    if (m > 6 && t < 100) p.session.flow.CrunchTime = 0;
    if (m > 9 && t < 300) p.session.flow.CrunchTime = 0;
  }
}

}  // namespace lineups

namespace ZQLOADLINEUPS {

using namespace lineups;

namespace {

bool SideFilled(const GameState& g, Side side) {
  for (int j = 1; j <= 5; ++j) {
    if (Slot(g, side, j) == 0) return false;
  }
  return true;
}

// The other side of a one-side request shows a player twice or a fouled-out player: both sides.
void WidenToBothSides(Program& p) {
  LineupState& l = p.session.lineups;
  if (l.NarrateSideFrom != l.NarrateSideTo) return;
  const Side other = Opposite(l.NarrateSideFrom);
  bool both = false;
  for (int a = 1; a <= 5; ++a) {
    const int pl = Slot(p.session.game, other, a);
    if (pl <= 0) continue;
    if (FouledOut(p, other, pl)) both = true;
    for (int b = a + 1; b <= 5; ++b) {
      if (Slot(p.session.game, other, b) == pl) both = true;
    }
  }
  if (both) {
    l.NarrateSideFrom = Side::Visitor;
    l.NarrateSideTo = Side::Home;
    p.session.flow.LineupUpdateSide = std::nullopt;
  }
}

// What the exchanges read of the player in a slot: his three positions, his depth at positions 1..5
// and whether he is inactive; all 0 for an empty slot, only the flag for an inactive player.
using ExchangeBytes = std::array<std::uint8_t, 9>;

ExchangeBytes ExchangeBytesOf(Program& p, Side side, int pl) {
  ExchangeBytes b{};
  if (pl <= 0) return b;
  if (p.teamSlots.PlayerInactive[side][Ix(pl)] != 0) {
    b[8] = 1;
    return b;
  }
  static_assert(offsetof(PlayerRecord, SpotPosition) == offsetof(PlayerRecord, PrimaryPosition) + 2);
  const auto* raw = reinterpret_cast<const unsigned char*>(&Rec(p, side, pl));
  std::memcpy(b.data(), raw + offsetof(PlayerRecord, PrimaryPosition), 3);
  std::memcpy(b.data() + 3, raw + offsetof(PlayerRecord, DepthRank), 5);
  return b;
}

// Position scores of a player at positions 1..5 for the exchanges (index 0 unused) from his bytes:
// depth, positions and position group; all 0 for an empty slot or an inactive player.
std::array<int, 6> PositionScores(const ExchangeBytes& b) {
  std::array<int, 6> scores{};
  if (b[8] != 0) return scores;
  static constexpr int kWeight[3] = {30, 20, 10};  // primary, secondary, spot
  std::array<int, 6> named{};
  unsigned held = 0;  // bit n: one of his positions is n
  for (int k = 0; k < 3; ++k) {
    const int pos = b[Ix(k)];
    if (pos < 1 || pos > 5) continue;
    named[Ix(pos)] += kWeight[k];
    held |= 1u << pos;
  }
  // The position groups 1-2, 1-2, 3-4, 3-5 and 4-5 of positions 1..5.
  static constexpr unsigned kGroup[6] = {0, 0b000110, 0b000110, 0b011000, 0b111000, 0b110000};
  for (int j = 1; j <= 5; ++j) {
    scores[Ix(j)] = b[Ix(2 + j)] * 100 + named[Ix(j)] + ((held & kGroup[j]) != 0 ? 1 : 0);
  }
  return scores;
}

void Exchange(GameState& g, Side side, int a, int b) { std::swap(Slot(g, side, a), Slot(g, side, b)); }

bool BothAutoSubs(const LineupState& l, Side side) {
  return l.AutoSubTired[side] == 1 && l.AutoSubFoulTrouble[side] == 1;
}

void PositionExchanges(Program& p, Side side) {
  // The exchanges follow from the five and their bytes alone: the same five with the same bytes as the
  // last time are rearranged as they were then.
  LineupState::ExchangeMemo& memo = p.session.lineups.ExchangeMemos[side];
  ByCourtSlot<int> from{};
  ByCourtSlot<ExchangeBytes> bytes{};
  for (int j = 1; j <= 5; ++j) {
    from[Ix(j)] = Slot(p.session.game, side, j);
    bytes[Ix(j)] = ExchangeBytesOf(p, side, from[Ix(j)]);
  }
  if (memo.valid && memo.from == from && memo.bytes == bytes) {
    for (int j = 1; j <= 5; ++j) Slot(p.session.game, side, j) = memo.to[Ix(j)];
    return;
  }
  // A player's scores stay the same while the five are exchanged: each slot's are taken once and move
  // with the player when two slots exchange. They are worked out again only for bytes new to his place.
  std::array<std::array<int, 6>, 6> at;
  for (int j = 1; j <= 5; ++j) {
    const int pl = from[Ix(j)];
    if (pl <= 0) {
      at[Ix(j)] = {};
      continue;
    }
    const std::uint32_t bit = 1u << pl;
    if ((memo.scored & bit) == 0 || memo.scoredBytes[Ix(pl)] != bytes[Ix(j)]) {
      memo.scored |= bit;
      memo.scoredBytes[Ix(pl)] = bytes[Ix(j)];
      memo.scores[Ix(pl)] = PositionScores(bytes[Ix(j)]);
    }
    at[Ix(j)] = memo.scores[Ix(pl)];
  }
  auto exchange = [&](int a, int b) {
    Exchange(p.session.game, side, a, b);
    std::swap(at[Ix(a)], at[Ix(b)]);
  };
  for (int a = 1; a <= 5; ++a) {
    for (int b = 1; b <= 5; ++b) {
      const auto &x = at[Ix(a)], &y = at[Ix(b)];
      if (x[Ix(a)] < y[Ix(a)] && x[Ix(b)] >= 10 && y[Ix(a)] >= 10) exchange(a, b);
    }
  }
  for (int j = 1; j <= 5; ++j) {
    if (at[Ix(j)][Ix(j)] > 9) continue;
    for (int c = 1; c <= 5; ++c) {
      if (c == j) continue;
      if (at[Ix(c)][Ix(j)] >= 10 && at[Ix(j)][Ix(c)] >= 10) exchange(j, c);
    }
  }
  memo.valid = true;
  memo.from = from;
  memo.bytes = bytes;
  for (int j = 1; j <= 5; ++j) memo.to[Ix(j)] = Slot(p.session.game, side, j);
}

bool HasPosition(Program& p, Side side, RosterPlace pl, int pos) {
  return pl.Number() > 0 && Fits(p, side, pl, pos);
}

enum class Next { Done, NewPass, Refill };

// The corrections after a fill; a tired exchange leaves the side to refill in `refillSide`.
Next Corrections(Program& p, Side& refillSide) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const bool ft = FreeThrowSituation(g);
  const bool college = engine::Letter(coach::TeamOf(p, Side::Visitor).TeamType) == 'C' ||
                       engine::Letter(coach::TeamOf(p, Side::Home).TeamType) == 'C';
  if (l.LineupPass <= l.LineupPassLimit && !college) {
    for (Side side : NarrateSides(l)) {
      if (g.Controllers[side] == Controller::Human || l.RotationPlaced == 1 || l.Blowout == 1 ||
          g.TechnicalFreeThrow == 1 || ft) {
        continue;
      }
      for (int j = 1; j <= 5; ++j) {
        const int pl = Slot(g, side, j);
        if (pl > 0 && Fits(p, side, RosterPlace{pl}, j)) continue;
        if (side == g.DefenseSide) {
          for (int k = 1; k <= 5; ++k) Slot(g, side, k) = 0;
        }
        return Next::NewPass;
      }
    }
  }
  for (Side side : kSides) {
    if (BothAutoSubs(l, side) && l.RotationPlaced != 1) PositionExchanges(p, side);
  }
  for (Side side : kSides) {
    const int draw = Roll(p, 10);
    if (!(l.AutoSubTired[side] == 1 || l.AutoSubFoulTrouble[side] == 1) || l.RefillCount >= 5 || draw > 9) {
      continue;
    }
    for (int j = 1; j <= 5; ++j) {
      const int pl = Slot(g, side, j);
      if (pl <= 0 || pl == p.session.flow.JumpBallPlayer[side]) continue;
      if (ft && side == g.OffenseSide && pl == g.BallHandler) continue;
      if (EnergyOf(g, side, pl) >= 80) continue;
      for (int c = 1; c <= 5; ++c) {
        if (c == j) continue;
        const int y = Slot(g, side, c);
        if (y <= 0 || EnergyOf(g, side, y) <= 79) continue;
        if (!Fits(p, side, RosterPlace{y}, j) && Depth(p, side, RosterPlace{y}, j) == 0) continue;
        Slot(g, side, j) = y;
        Slot(g, side, c) = 0;
        refillSide = side;
        return Next::Refill;
      }
    }
  }
  for (Side side : kSides) {
    if (!BothAutoSubs(l, side) || l.RotationPlaced == 1) continue;
    if (HasPosition(p, side, RosterPlace{Slot(g, side, 1)}, 1)) continue;
    for (int j = 2; j <= 5; ++j) {
      if (HasPosition(p, side, RosterPlace{Slot(g, side, j)}, 1)) {
        Exchange(g, side, 1, j);
        break;
      }
    }
  }
  for (Side side : kSides) {
    if (!BothAutoSubs(l, side)) continue;
    if (HasPosition(p, side, RosterPlace{Slot(g, side, 5)}, 5)) continue;
    for (int j = 2; j <= 4; ++j) {
      if (HasPosition(p, side, RosterPlace{Slot(g, side, j)}, 5)) {
        Exchange(g, side, 5, j);
        break;
      }
    }
  }
  return Next::Done;
}

bool PassSidesFilled(const GameSession& s) {
  for (Side side : NarrateSides(s.lineups)) {
    if (!SideFilled(s.game, side)) return false;
  }
  return true;
}

// The filled pass's refresh, the lineups sent to the guest of a head-to-head game, and the
// corrections, again after each tired exchange's refill; true when the next pass must begin at once.
// The exchanges end at the first corrections whose draws of 10 allow none.
bool AfterFill(Program& p) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  while (PassSidesFilled(p.session)) {
    p.session.flow.LineupUpdateSide = std::nullopt;
    if (g.FastMode != 1) p.presentation->RefreshGameScreen(p);
    if (p.exchange.NetHostSide) p.presentation->SendLineup(p);
    l.LineupPassLimit =
        (g.Controllers[Side::Visitor] == Controller::Human || g.Controllers[Side::Home] == Controller::Human)
            ? 3
            : 6;
    Side refillSide = Side::Visitor;
    const Next next = Corrections(p, refillSide);
    if (next == Next::NewPass) return true;
    if (next == Next::Done) return false;
    FillSides(p, refillSide, true);
  }
  return false;
}

}  // namespace

void ForgetKeptValues(LineupState& l) {
  for (auto& memo : l.ExchangeMemos) memo = {};
  for (auto& members : l.Members) members.kept = false;
}

void SavePreviousLineups(Program& p) {
  LineupState& l = p.session.lineups;
  l.NarrateSideFrom = Side::Visitor;
  l.NarrateSideTo = Side::Home;
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) l.PrevOnCourt[side][Ix(j)] = Slot(p.session.game, side, j);
  }
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, ZQGAMETOOLS::kSlotPastTheSides);
}

void SetCourtLineups(Program& p) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  const RulesRecord& rules = p.league.LeagueRules;
  const int full = FullPeriod(p);
  const int ppg = PeriodsPerGame(p);

  l.EarlyInPeriod = g.GameClock < full && g.GameClock > full - 1800;
  l.FouledOutNow = {};
  l.SubbedTired = {};
  l.SubbedForFoulTrouble = {};
  SavePreviousLineups(p);

  l.RotationPeriod = g.Period > 5 ? 5 : (g.Period < 1 ? 1 : g.Period);
  const int minutes = l.RotationPeriod > ppg ? rules.OvertimeMinutes : rules.MinutesPerPeriod;
  int minute = minutes - static_cast<int>(g.GameClock / 600);
  if (minute > minutes) minute = minutes;
  if (minute > 20) minute = 20;
  if (minute < 1) minute = 1;
  l.RotationMinute = minute;

  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Shoot2 || call == OffenseCall::Shoot3 || call == OffenseCall::Shoot3For2 ||
      call == OffenseCall::Shoot2For2) {
    bool full10 = true;
    for (Side side : kSides) full10 = full10 && SideFilled(g, side);
    if (full10) return;
  }

  ReadMembers(p);
  for (Side side : kSides) {
    if (g.Controllers[side] == Controller::Computer) {
      l.UseRotationGrid[side] = 1;
      l.AutoSubFoulTrouble[side] = 1;
      l.AutoSubTired[side] = 1;
    }
  }

  l.FoulTroubleLimit = FoulTroubleLimit(p);
  for (Side side : kSides) {
    auto& order = l.PositionOrder[side];
    for (int k = 1; k <= 5; ++k) order[Ix(k)] = k;
    for (int n = 0; n < 3; ++n) {
      const int a = Roll(p, 5);
      const int b = Roll(p, 5);
      std::swap(order[Ix(a)], order[Ix(b)]);
    }
  }
  l.LateClock = g.Period >= ppg ? g.GameClock : 99999;
  l.HalfTimeResetDone = false;

  l.LineupPass = 0;
  while (true) {
    ++l.LineupPass;
    l.HalfTimePass = false;
    if (!p.session.flow.GameUnderway) {
      for (Side side : kSides) {
        for (int j = 1; j <= 5; ++j) Slot(g, side, j) = 0;
      }
    }
    // The score difference, side 1's less side 2's, stays for the game loop's crunch time.
    p.session.coach.ScoreMargin = g.Score[Side::Visitor] - g.Score[Side::Home];
    SetBlowoutAndCrunchTime(p);
    if (!p.session.flow.GameUnderway) p.session.flow.LineupUpdateSide = std::nullopt;
    l.LineupChanged = false;
    if (const std::optional<Side> one = p.session.flow.LineupUpdateSide) {
      l.NarrateSideFrom = l.NarrateSideTo = *one;
    } else {
      l.NarrateSideFrom = Side::Visitor;
      l.NarrateSideTo = Side::Home;
    }
    WidenToBothSides(p);
    TakePlayersOff(p);
    FillSides(p, l.NarrateSideFrom, false);
    if (AfterFill(p)) continue;
    if (g.ComputerPlaysUntil == StopPoint::None) NarrateLineupChanges(p);
    l.SubRequested[Side::Visitor] = l.SubRequested[Side::Home] = 0;
    if (l.LineupPass > 100) return;
    if (SideFilled(g, Side::Visitor) && SideFilled(g, Side::Home)) {
      p.session.flow.LastLineupClock = g.GameClock;
      return;
    }
  }
}

}  // namespace ZQLOADLINEUPS
