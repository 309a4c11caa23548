// The run-down of the clocks after each play step, the end of periods and the end of the game.
#include "engine/flow/clock.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/numtext.h"
#include "engine/flow/energy_rule.h"
#include "engine/lineups/lineups.h"
#include "program/coach_draws.h"
#include "program/roster_place.h"
#include "program/text_field.h"
#include "storage/ticker_file.h"

using namespace std::string_view_literals;

namespace ZQclock {

using coach::Ix;

namespace {

bool GamePlayer(const Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[side];
}

// The active places 1..30 of `side`, as bits: kept for the game (FlowState::ActivePlaces), worked out
// from the roster when not yet known, when the slot holds another team than they were worked out for or
// when an inactive flag of the side changed.
std::uint32_t ActivePlaces(Program& p, Side side) {
  FlowState::SidePlaces& kept = p.session.flow.ActivePlaces[side];
  const int team = p.teamSlots.SlotTeam[side];
  const auto& inactive = p.teamSlots.PlayerInactive[side];
  static_assert(sizeof inactive == sizeof kept.inactive);
  // The flags compared all at once: the differences of every place gathered into one word.
  int changed = 0;
  for (std::size_t k = 0; k < kept.inactive.size(); ++k) changed |= inactive[k] ^ kept.inactive[k];
  if (kept.known && kept.team == team && changed == 0) [[likely]]
    return kept.active;
  // The side's roster places 0..30 lie together in the slot table: one checked lookup for all.
  const PlayerRecord* roster = &p.teamSlots.Player(side, 30) - 30;
  std::uint32_t active = 0;
  for (int player = 1; player <= 30; ++player) {
    if (roster[player].TeamNumber == team && inactive[Ix(player)] == 0) active |= 1u << player;
  }
  kept.known = true;
  kept.team = team;
  std::copy(inactive.begin(), inactive.end(), kept.inactive.begin());
  kept.active = active;
  return active;
}

// The six per-period counts the booking keeps.
std::array<BySidePlace<std::int16_t>*, 6> QuarterStats(BookingState& b) {
  return {&b.PeriodPoints, &b.PeriodRebounds, &b.PeriodAssists,
          &b.PeriodSteals, &b.PeriodBlocks,   &b.PeriodTurnovers};
}

void FoldPeriodHighs(GameSession& s, int endedPeriod) {
  FlowState& f = s.flow;
  auto quarter = QuarterStats(s.booking);
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      const std::size_t P = Ix(player);
      for (std::size_t k = 0; k < 6; ++k) {
        const std::int16_t count = (*quarter[k])[side][P];
        std::int16_t& best = f.BestQuarterStats[k][side][P];
        std::int16_t& half = f.HalfStats[k][side][P];
        if (endedPeriod == 1 || endedPeriod == 3 || endedPeriod == 5) {
          best = std::max(best, count);
          half = count;
        } else if (endedPeriod == 2 || endedPeriod == 4) {
          best = std::max(best, count);
          half = static_cast<std::int16_t>(half + count);
          f.BestHalfStats[k][side][P] = std::max(f.BestHalfStats[k][side][P], half);
        }
      }
    }
  }
  if (endedPeriod <= 5) {
    for (auto* table : quarter) *table = {};
  }
  if (endedPeriod == 2 || endedPeriod == 4) {
    for (auto& table : f.HalfStats) table = {};
  }
}

}  // namespace

void RestForOvertime(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  f.OvertimeRestPending = false;
  f.StintCourtTime = {};
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      if (!GamePlayer(p, side, player)) continue;
      g.Energy[side][Ix(player)] = 100;
      f.StintCourtTime[side][Ix(player)] = 0;
      f.StintBenchTime[side][Ix(player)] = 0;
    }
  }
}

namespace {

void EndPeriod(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  const RulesRecord& rules = p.league.LeagueRules;
  const int periods = rules.PeriodsPerGame;
  auto clearTeamFouls = [&] {
    for (Side side : kSides) p.session.possession.PersonalFouls[side][0] = 0;
  };
  if (periods == 2) {
    if (g.Period == 1) clearTeamFouls();
  } else if (rules.MinutesPerPeriod >= 10 || g.Period == 1) {
    clearTeamFouls();
  }
  if ((periods == 2 && g.Period == 1) || (periods != 2 && g.Period == 2)) {
    f.HalftimeScore[Side::Visitor] = g.Score[Side::Visitor];
    f.HalftimeScore[Side::Home] = g.Score[Side::Home];
  }
  FoldPeriodHighs(p.session, g.Period);
  g.ShotClock = rules.ShotClockSeconds * 10;

  if (g.Period < periods) {
    for (Side side : kSides) {
      for (int player = 1; player <= 30; ++player) {
        if (!GamePlayer(p, side, player)) continue;
        std::int32_t& court = f.StintCourtTime[side][Ix(player)];
        court = std::max(court - 900, 0);
        f.StintBenchTime[side][Ix(player)] += 600;
        if (g.Period == 2) f.StintCourtTime = {};
        UpdatePlayerEnergy(p, side, player);
      }
    }
    g.OffenseCall = OffenseCall::None;
    g.PlayResult = PlayResult::None;
    ++g.Period;
    g.GameClock = rules.MinutesPerPeriod * 600;
    f.LastLineupClock = g.GameClock;
    const bool halftime = (periods == 2 && g.Period == 2) || (periods == 4 && g.Period == 3);
    for (int n = halftime ? 3 : 1; n > 0; --n) ZQLOAD::AppendTickerEntry(p);
    if (rules.PeriodJump == 1) {
      g.Situation = Situation::JumpBall1;
      f.JumpBallPlayer = {};
      ZQLOADLINEUPS::SetCourtLineups(p);
    } else {
      const Side tipWinner = f.TipWinnerSide.value_or(Side::Visitor);
      const Side tipLoser = Opposite(tipWinner);
      if (periods == 2) {
        if (g.Period == 2) g.OffenseSide = tipLoser;
        if (g.Period == 3) g.OffenseSide = tipWinner;
      } else if (periods == 4) {
        if (g.Period == 2 || g.Period == 3) g.OffenseSide = tipLoser;
        if (g.Period == 4) g.OffenseSide = tipWinner;
      }
      g.DefenseSide = Opposite(g.OffenseSide);
      g.NextPeriodDefenseSide = g.DefenseSide;
      g.Situation = Situation::QuarterDefense;
      ZQLOADLINEUPS::SetCourtLineups(p);
    }
    // The main loop picks the new period up from the situation: the step that ran the clock out
    // returns to it.
  } else if (g.Situation == Situation::FreeThrowShoot || g.Situation == Situation::FreeThrowWait) {
    // The free throws are taken first: a later call ends the period (the peer still gets the update).
  } else {
    if (g.Score[Side::Visitor] == g.Score[Side::Home]) {
      ++g.Period;
      g.GameClock = std::max(rules.OvertimeMinutes * 600, 600);
      g.Situation = Situation::JumpBall1;
      f.JumpBallPlayer = {};
      // The main loop that plays the overtime rests the sides when it returns.
      f.OvertimeRestPending = true;
    } else {
      g.GameOver = true;
    }
  }
  if (!g.GameOver && p.exchange.NetHostSide) p.presentation->SendUpdate(p);
}

}  // namespace

namespace {

// The scores 0..999 as the score text writes them: right-aligned in three for the visitor, left-aligned
// and blank-padded to three for the home side.
struct ScoreDigits {
  std::array<std::array<char, 4>, 1000> right{}, left{};
};
constexpr ScoreDigits kScoreDigits = [] {
  ScoreDigits d;
  for (int n = 0; n <= 999; ++n) {
    auto& r = d.right[static_cast<std::size_t>(n)];
    r[0] = n >= 100 ? static_cast<char>('0' + n / 100) : ' ';
    r[1] = n >= 10 ? static_cast<char>('0' + n / 10 % 10) : ' ';
    r[2] = static_cast<char>('0' + n % 10);
    auto& l = d.left[static_cast<std::size_t>(n)];
    std::size_t k = 0;
    if (n >= 100) l[k++] = static_cast<char>('0' + n / 100);
    if (n >= 10) l[k++] = static_cast<char>('0' + n / 10 % 10);
    l[k++] = static_cast<char>('0' + n % 10);
    while (k < 3) l[k++] = ' ';
  }
  return d;
}();

}  // namespace

bool CopyScoreDigits(FixedText<7>& field, int visitor, int home) {
  if (visitor < 0 || visitor > 999 || home < 0 || home > 999) return false;
  char* b = field.bytes;
  std::memcpy(b, kScoreDigits.right[static_cast<std::size_t>(visitor)].data(), 3);
  b[3] = '-';
  std::memcpy(b + 4, kScoreDigits.left[static_cast<std::size_t>(home)].data(), 3);
  return true;
}

void SetScoreText(FixedText<7>& field, int visitor, int home) {
  if (CopyScoreDigits(field, visitor, home)) return;
  char digits[16];
  const std::size_t n = static_cast<std::size_t>(std::to_chars(digits, digits + 16, visitor).ptr - digits);
  char text[40];
  std::size_t k = 0;
  if (n >= 3) {
    std::memcpy(text, digits + n - 3, 3);
    k = 3;
  } else {
    for (; k < 3 - n; ++k) text[k] = ' ';
    std::memcpy(text + k, digits, n);
    k += n;
  }
  text[k++] = '-';
  k = static_cast<std::size_t>(std::to_chars(text + k, text + sizeof text, home).ptr - text);
  engine::SetAscii(field, std::string_view(text, k));
}

void AdvanceClock(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  const RulesRecord& rules = p.league.LeagueRules;
  const int limit = rules.TeamFoulLimits[1];
  if (rules.PenaltyUnderTwoMinutes == 1 && g.GameClock <= 1200) {
    for (Side side : kSides) {
      int& fouls = p.session.possession.PersonalFouls[side][0];
      if (fouls < limit - 2) fouls = limit - 2;
    }
  }
  const int lateLimit = rules.TimeoutsLastThreeMinutes;  // LateTimeoutLimit
  if (lateLimit > 0 && g.Period >= rules.PeriodsPerGame && g.GameClock < 1800) {
    for (Side side : kSides) {
      std::int16_t& left = g.TimeoutsLeft[side];
      if (left > lateLimit) left = static_cast<std::int16_t>(lateLimit);
    }
  }
  SetScoreText(p.session.log.CurrentEvent().ScoreText, g.Score[Side::Visitor], g.Score[Side::Home]);
  g.GameClock -= g.PlayTimeUsed;
  g.ShotClock = std::max(g.ShotClock - g.PlayTimeUsed, 10);
  if (g.OffenseCall == OffenseCall::OffensiveRebound && p.session.narration.AirBall == 0 &&
      !p.session.possession.ShotBlocked) {
    g.ShotClock = rules.ShotClockSeconds * 10;
  }
  const bool wasComputerPlaying = g.ComputerPlaysUntil != StopPoint::None;
  if (StopPointReached(g.ComputerPlaysUntil, g.Period, g.GameClock)) g.ComputerPlaysUntil = StopPoint::None;
  if (wasComputerPlaying && g.ComputerPlaysUntil == StopPoint::None && p.exchange.NetHostSide)
    p.presentation->SendUpdate(p);
  if (wasComputerPlaying && g.ComputerPlaysUntil == StopPoint::None) p.presentation->EnableGameScreen(p);

  // The time on court of the active players in the five, slot by slot, then the bench time and the
  // energy of every active player: each player's counters are his own, so the order among players
  // does not matter, and a player's own updates keep their order. The active places and the five are
  // bit sets, so that the energy rule runs for the active players alone, the bench and the court apart.
  const int used = g.PlayTimeUsed;
  for (Side side : kSides) {
    const int pressure = side == g.DefenseSide ? g.DefensePressure[side] : 0;
    // A pressing defense's court stints run on by a quarter (pressures 1 and 3) or a half (2 and 4) of
    // the time used: the same extra for each of its five.
    const bool press = pressure >= 1 && pressure <= 4;
    const double extra = (pressure == 1 || pressure == 3 ? 0.25 : 0.5) * used;
    const std::uint32_t active = ActivePlaces(p, side);  // bit n: place n is on the side and active
    std::uint32_t court = 0;
    for (int j = 1; j <= 5; ++j) {
      const int player = g.OnCourt[side][Ix(j)];
      if (player < 1 || player > 30 || ((active >> player) & 1u) == 0) continue;
      const std::size_t P = Ix(player);
      court |= 1u << player;
      g.PlayingTime[side][P] += used;
      std::int32_t& stint = f.StintCourtTime[side][P];
      stint += used;
      f.PeriodPlayingTime[Ix(j)][side][P] += used;
      if (press) stint = numtext::CLng(stint + extra);
    }
    for (std::uint32_t bench = active & ~court; bench != 0; bench &= bench - 1) {
      const int place = std::countr_zero(bench);
      f.StintBenchTime[side][Ix(place)] += used;
      detail::UpdateEnergy(p, side, RosterPlace{place}, false);
    }
    for (std::uint32_t five = court; five != 0; five &= five - 1) {
      const int place = std::countr_zero(five);
      f.StintBenchTime[side][Ix(place)] = 0;
      detail::UpdateEnergy(p, side, RosterPlace{place}, true);
    }
  }
  if (g.GameClock <= 0) EndPeriod(p);
  EndOfGame(p);
}

}  // namespace ZQclock
