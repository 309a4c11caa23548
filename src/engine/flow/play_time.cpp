// The time a play step takes off the clocks: one running value through a fixed chain of adjustments.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/numtext.h"
#include "engine/coach/game_ratings.h"
#include "engine/flow/clock.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/text_field.h"

using namespace std::string_view_literals;

namespace ZQclock {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

// T rounded to the nearest whole number after each factor.
int Near(double x) { return numtext::CLng(x); }

const EraYearRecord& EraRow(Program& p, const PlayerRecord& r, int year) {
  year = std::clamp(year, EraSeasons::kFirstYear, EraSeasons::kLastYear);
  return engine::Letter(r.PlayerType) == 'C' ? p.era.EraCollege(year) : p.era.EraPro(year);
}

// Team 13's city is "Hawaii": a city without an H is answered by one search.
bool Hawaii(Program& p) {
  const auto& city = p.league.Teams.at(13).City;
  return std::memchr(city.bytes, 'H', sizeof city.bytes) != nullptr && engine::TextIs(city, "Hawaii");
}

int Points(const StatLine& l) { return 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade; }

bool IsFoulResult(PlayResult r) {
  return codes::OneOf(r, PlayResult::Foul0, PlayResult::Foul1, PlayResult::Foul2, PlayResult::Foul1And1,
                      PlayResult::Foul3For2, PlayResult::MadeFouled, PlayResult::MissedFouled,
                      PlayResult::Missed3Fouled, PlayResult::Made3Fouled);
}

}  // namespace

void CalculatePlayTime(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const TeamRecord& team = coach::TeamOf(p, off);
  const char teamType = engine::Letter(team.TeamType);
  const int pace = g.Pace[off];
  auto paceTerm = [&](int k) { return k * (pace - 2); };
  const bool shotClockOn = rules.ShotClockSeconds > 0;
  const int fullShotClock = rules.ShotClockSeconds * 10;
  const bool lateInHalf = g.Period >= rules.PeriodsPerGame || g.Period == 2;
  auto lateTimeoutCut = [&](int& T) {
    if (lateInHalf && f.AdvanceAfterTimeout == 1 && g.GameClock <= 1200) T -= 20;
  };
  // The offense's five, looked up once: the steps below read them a dozen times (step 24 all five).
  std::array<const PlayerRecord*, 6> five{};
  for (int j = 1; j <= 5; ++j) five[Ix(j)] = &coach::Player(p, off, coach::OnCourt(p, off, j));
  auto courtPlayer = [&](int slot) -> const PlayerRecord& { return *five[Ix(slot)]; };

  g.PlayTimeUsed = 0;
  int eraPlayer = g.BallHandler;  // the player whose era table step 10 reads
  const PlayerRecord& handler = coach::Player(p, off, g.BallHandler);
  const int Y = std::max<int>(handler.BaseYear, 1946);
  int T = 0;

  // 2. Base time.
  if (!shotClockOn) [[unlikely]] {
    if (f.TimeoutInProgress == 0) {
      T = 135 + Roll(p, 70) - paceTerm(30);
    } else if (f.TimeoutInProgress == 1) {
      T = 65 + Roll(p, 40) - paceTerm(10);
      lateTimeoutCut(T);
      if (g.GameClock > 100 && T < 25) T = 25 + Roll(p, 15);
    }
    if (teamType != 'C' && handler.BaseYear <= 1954) T = Near(T * 0.9);
  } else {
    if (g.ShotClock < fullShotClock - 15) {
      T = 50 + Roll(p, 20) - paceTerm(10);
    } else if (f.TimeoutInProgress == 0) {
      T = 126 + Roll(p, 60) - paceTerm(30);
      if (g.Period == rules.PeriodsPerGame && g.GameClock < 300) T = Near(T * 0.5);
      if (T < 50) T = 50 + Roll(p, 15);
    } else if (f.TimeoutInProgress == 1) {
      T = 50 + Roll(p, 20) - paceTerm(10);
      lateTimeoutCut(T);
    }
    const int early = p.settings.QXsetup.BackcourtDisplay[0], last = p.settings.QXsetup.BackcourtDisplay[1];
    if (g.Period < rules.PeriodsPerGame) {
      if (early > 0 && rules.PeriodsPerGame == 4) T = Near(T * (1 + 0.005 * early));
    } else if (last > 2 && rules.PeriodsPerGame == 4) {
      T = Near(T * (1 + 0.005 * last));
    }
    if (teamType == 'C') [[unlikely]]
      T = Near(T * 48.0 / 40 * 0.95);
    if (g.GameClock > 100 && T < 20) T = 20 + Roll(p, 20);
    if (T < 10) T = 10 + Roll(p, 15);
  }
  // 3, 4.
  const bool hawaii = Hawaii(p);  // team 13's city stays the same through the step
  if (hawaii) [[unlikely]]
    T = Near(T * 1.05);
  if (lateInHalf && g.GameClock < 250 && g.Score[off] < g.Score[def]) [[unlikely]]
    T = Near(T * 0.6);
  // 5. Shot-clock squeeze.
  {
    const int r = Roll(p, 10);
    if (shotClockOn && g.ShotClock > 80 && r < 10 && T >= g.ShotClock) T = g.ShotClock - Roll(p, 60);
  }
  // 6.
  if (g.OffenseCall == OffenseCall::OffensiveRebound) {
    T = 25 + Roll(p, 10);
  } else if (g.OffenseCall == OffenseCall::Fastbreak) {
    T = 30 + Roll(p, 25);
  } else if (T < 30) {
    T = 30 + Roll(p, 7);
  }
  // 7.
  if (p.session.possession.BackcourtFoul == 1) [[unlikely]]
    T = std::clamp(Near(T * 0.3), 10, 50);
  // 8. High-scoring college five of one season.
  {
    const int slot = Roll(p, 5);
    if (teamType == 'C' && handler.BaseYear == team.SeasonYear &&
        courtPlayer(slot).BaseYear == team.SeasonYear) [[unlikely]] {
      int sum = 0;
      for (int j = 1; j <= 5; ++j) {
        const int player = coach::OnCourt(p, off, j);
        eraPlayer = player;  // the fifth slot's player, also an empty slot's, names step 10's era table
        if (player < 1) continue;
        const StatLine& real = coach::Player(p, off, player).Stats[kRealSet];
        sum = Near(sum + static_cast<double>(Points(real)) / (real.Minutes + 1) * 40);
      }
      if (sum > 90 + Roll(p, 30)) T = Near(T * (0.2 + 0.3 * Fraction(p)));
      if (p.session.possession.BackcourtFoul != 1 && T < 15) T = 10 + Roll(p, 10);
    }
  }
  // 9. Pass.
  if (f.PassStep == 1) [[unlikely]] {
    if (g.Situation == Situation::Fastbreak || g.Situation == Situation::OffensiveRebound) {
      T = 0;
    } else {
      const int base = g.ShotClock > 12 ? 100 : g.ShotClock >= 7 ? 80 : 60;
      T = base + Roll(p, 20) - paceTerm(20);
      if (T < 20) T = 15 + Roll(p, 15);
    }
    if (g.Period >= rules.PeriodsPerGame && g.GameClock > 35 && g.GameClock < 90 && T > 30) T = 30;
  }
  // 10, 11. Reference and era possessions.
  const PlayerRecord& eraRef = coach::Player(p, off, eraPlayer);
  const EraYearRecord& e2013 = EraRow(p, eraRef, 2013);
  const EraYearRecord& eY = EraRow(p, eraRef, Y);
  const double pref = (e2013.FGA - eY.ThreePA) * 0.93 + eY.ThreePA * 0.99 + e2013.PF + e2013.TO + 0.1;
  const PlayerRecord& sample = courtPlayer(Roll(p, 5));
  const EraYearRecord& eY2 = EraRow(p, sample, std::max<int>(sample.BaseYear, 1946));
  const double pera = coach::PossessionEstimate(eY2.FGA, eY2.ThreePA, eY2.TO, eY2.PF) + 0.1;
  // 12. College rosters of mixed seasons.
  if (teamType == 'C') [[unlikely]] {
    bool mixed = false;
    for (int i = 1; i <= 4; ++i) {
      for (int j = 2; j <= 5; ++j) {
        const int r = Roll(p, 10);
        if (std::abs(courtPlayer(i).BaseYear - courtPlayer(j).BaseYear) >= 10 + r) mixed = true;
      }
    }
    if (mixed) T = Near(T * 1.2);
  }
  // 13. Jitter and era scaling.
  {
    const double r1 = Fraction(p), r2 = Fraction(p);
    T = Near(r1 + T - r2);
    T = Near(T / ((2 * pera + pref) / (3 * pref)));
  }
  // 14. Quick shot.
  if (ps.QuickShot[off] == 1 && g.GameClock < 1200) [[unlikely]] {
    const int n = g.GameClock <= 299 ? 30 : g.GameClock <= 599 ? 40 : 50;
    const int a = Roll(p, n), b = Roll(p, n), c = Roll(p, n);
    T = a + b + c;
  }
  // 15. Slow paces.
  if (pace == 0) [[unlikely]] {
    if (shotClockOn) {
      if (g.ShotClock - 2 < T) T = g.ShotClock - Roll(p, 3);
    } else if (T < 20) {
      T = 20 + Roll(p, 10);
    }
  } else if (pace == 1) [[unlikely]] {
    if (shotClockOn) {
      if (g.ShotClock - 6 < T) T = (g.ShotClock - 3) - Roll(p, 3);
    } else if (T < 15) {
      T = 15 + Roll(p, 10);
    }
  }
  // 16. User-coached offense.
  if (g.Controllers[off] == Controller::Human && T > 100) [[unlikely]] {
    const double r1 = Fraction(p), r2 = Fraction(p);
    T = Near((r1 + T - r2) * 0.96);
  }
  // 17. Drafted rosters of recent seasons.
  {
    const PlayerRecord& r = courtPlayer(Roll(p, 5));
    if (engine::Letter(team.DraftFlag) == 'D' && r.BaseYear > 2009) [[unlikely]] {
      T = Near(T * 1.01);
      if (p.league.ActiveTeamCount <= 24) T = Near(T * 1.03);
      if (p.league.ActiveTeamCount <= 15 + Roll(p, 5)) T = Near(T * 1.03);
    }
  }
  // 18.
  if (T < 15) T = 10 + Roll(p, 15);
  if (T < 3) T = 3;
  // 19. Last shot.
  if (ps.LastShot[off] == 1) [[unlikely]] {
    const OffenseCall call = g.OffenseCall;
    const bool shotCall = call == OffenseCall::Three || call == OffenseCall::Inside ||
                          call == OffenseCall::Outside || call == OffenseCall::Drive;
    if (shotClockOn) {
      if (g.GameClock < fullShotClock && shotCall) T = g.ShotClock - Roll(p, 20);
    } else {
      Roll(p, 200);  // drawn; without a shot clock the time stays
    }
  }
  // 20. By result.
  const PlayResult& result = g.PlayResult;
  if (result == PlayResult::Burn) [[unlikely]] {
    if (!shotClockOn) {
      T = 100 + Roll(p, 50);
    } else {
      const int sc = g.ShotClock;
      T = sc >= 120   ? 80 + Roll(p, 30)
          : sc >= 100 ? 60 + Roll(p, 30)
          : sc >= 80  ? 40 + Roll(p, 30)
          : sc >= 60  ? 20 + Roll(p, 30)
                      : 10 + Roll(p, 20);
      if (T < 10) T = 10;
      if (g.GameClock <= 10) T = 10;
    }
    if (g.ShotClock - T < 10) T = g.ShotClock - 10;
    if (g.GameClock - T < 10) T = g.GameClock - 10;
  } else if (result == PlayResult::MoveUp || result == PlayResult::MoveUpOutOfBounds ||
             result == PlayResult::MoveUpSteal) [[unlikely]] {
    T = (result == PlayResult::MoveUp ? 64 : 38) + Roll(p, 20) - paceTerm(10);
    if (T > 99) T = 99;
    if (ps.QuickFoul[def] > 0 && g.GameClock < 1200) T = 1 + Roll(p, 10);
  }
  // 21. Steal-or-foul defense late in the game.
  if (ps.StealFoul[def] == 1 && g.Period >= rules.PeriodsPerGame) [[unlikely]] {
    if (g.GameClock < 1500 + Roll(p, 1000)) {
      const int a = Roll(p, 15), b = Roll(p, 15);
      T = 5 + a + b;
    } else {
      const int a = Roll(p, 35), b = Roll(p, 35);
      T = 5 + a + b;
    }
  }
  // 22.
  if (T < 1) T = 1;
  if (shotClockOn && T > fullShotClock) T = fullShotClock;
  // 23. Inbounds.
  const int spot = ps.InboundSpot;
  const bool inPlay = result == PlayResult::InSteal || result == PlayResult::InOutOfBounds ||
                      result == PlayResult::InOutOfBoundsDefense ||
                      result == PlayResult::InOutOfBoundsOffense;
  if (spot == 1 || spot == 2) {
    if (result == PlayResult::InEasy) T = Roll(p, 4);
    if (result == PlayResult::InFiveSeconds) T = 0;
    if (inPlay) T = 5 + Roll(p, 10);
  } else if (spot == 3 || spot == 4) {
    if (result == PlayResult::InEasy) T = 65 + Roll(p, 20) - paceTerm(10);
    if (result == PlayResult::InFiveSeconds) T = 0;
    if (inPlay) T = 35 + Roll(p, 20) - paceTerm(10);
  }
  // 24. Team pace from real statistics.
  {
    // Each player's share is unpacked with him for the game: his real line does not change.
    double sum = 0;
    for (int j = 1; j <= 5; ++j) sum += coach::Rated(p, off, coach::OnCourt(p, off, j)).PacePerGame;
    // The ratio stays the same while the offense's five and the sampled era do: its power is kept.
    const double ratio = sum / pera;
    FlowState::PaceFactor& kept = f.PaceFactors[off];
    if (!kept.valid || kept.ratio != ratio) kept = {true, ratio, std::pow(ratio, 2.5)};
    double factor = kept.factor;
    if (engine::Letter(courtPlayer(Roll(p, 5)).PlayerType) == 'D') {
      factor = std::max(std::min(factor, 1.2), 0.8);
    } else {
      factor = std::max(std::min(factor, 1.3), 0.7);
    }
    T = Near(T / factor);
    T = Near(T * 0.95);
  }
  // 25. Team type and season.
  if (teamType == 'P' && team.SeasonYear > 2017) T = Near(T * 1.025);
  {
    const int since = 2000 + Roll(p, 10);
    if (teamType == 'C' && team.SeasonYear >= since) T = Near(T * 1.05);
  }
  if (teamType == 'A') [[unlikely]] {
    T = Near(T * 0.95);
    if (team.SeasonYear == 1975) T = Near(T * 1.3);
  }
  // 26. Calibration against the replay season.
  {
    const TeamRecord& t1 = coach::TeamOf(p, Side::Visitor);
    const TeamRecord& t2 = coach::TeamOf(p, Side::Home);
    const int longStep = 30 + Roll(p, 20);
    const int need1 = 2 + Roll(p, 2);
    const int need2 = 2 + Roll(p, 2);
    const bool runs = rules.GameEra == 0 && ps.MixedSeasonGame != 1 && T > longStep &&
                      p.session.flags.GameType == GameType::League && engine::Letter(t1.DraftFlag) != 'D' &&
                      engine::Letter(t2.DraftFlag) != 'D' && t1.SeasonYear == t2.SeasonYear &&
                      t1.SeasonYear >= 1945 && t1.SeasonYear <= 2050 && t1.Wins + t1.Losses >= need1 &&
                      t2.Wins + t2.Losses >= need2 && !hawaii;
    if (runs) {
      const PlayerRecord& r = courtPlayer(Roll(p, 5));
      const StatLine& real = r.Stats[kRealSet];
      const StatLine& replay = r.Stats[kReplaySet];
      if (static_cast<double>(real.Minutes) / (real.Games + 1) > 10 &&
          static_cast<double>(replay.Minutes) / (replay.Games + 1) > 10) {
        const double A = static_cast<double>(real.FieldGoalsAttempted + real.Turnovers) / (real.Minutes + 1);
        const double B =
            static_cast<double>(replay.FieldGoalsAttempted + replay.Turnovers) / (replay.Minutes + 1);
        if (A > 0 && B > 0) {
          const double X = std::pow(B / A, 1.3);
          if (X >= 1 + 0.03 * Fraction(p)) {
            T = Near(T * 1.07 + 15);
          } else if (X >= 1 + 0.005 * Fraction(p)) {
            T = Near(T * 1.03 + 5);
          } else if (X <= 1 - 0.03 * Fraction(p)) {
            T = Near(T * 0.93 - 15);
          } else if (X <= 1 - 0.005 * Fraction(p)) {
            T = Near(T * 0.95 - 5);
          }
        }
      }
    }
  }
  // 27. Two high scorers of different seasons.
  {
    const PlayerRecord& p1 = courtPlayer(Roll(p, 5));
    const PlayerRecord& p2 = courtPlayer(Roll(p, 5));
    const StatLine& l1 = p1.Stats[kRealSet];
    const StatLine& l2 = p2.Stats[kRealSet];
    if (p1.BaseYear != p2.BaseYear && l1.Minutes >= 501 && l2.Minutes >= 501) {
      const float per1 = static_cast<float>(Points(l1)) / l1.Minutes * 48;
      const float per2 = static_cast<float>(Points(l2)) / l2.Minutes * 48;
      // The second player is compared only when the first passes, each with a fresh fraction.
      for (const double floor : {17.0, 21.0}) {
        if (per1 > floor + 5 * Fraction(p)) {
          if (per2 > floor + 5 * Fraction(p)) T = Near(T * 1.2);
        }
      }
    }
  }
  // 28. Defense set to foul quickly.
  const int qf = ps.QuickFoul[def];
  if (qf > 0) [[unlikely]] {
    const bool poor = qf == 2 || qf == 3;
    if (g.GameClock < 500 + Roll(p, 1000)) {
      T = 3 + Roll(p, poor ? 10 : 5);
    } else if (g.GameClock < 2500 + Roll(p, 1000)) {
      T = 3 + Roll(p, poor ? 15 : 10);
    } else if (g.GameClock < 4000 + Roll(p, 1000)) {
      T = 3 + Roll(p, poor ? 25 : 20);
    } else {
      T = 3 + Roll(p, poor ? 35 : 30);
    }
    if (poor) {
      const int r = Roll(p, 2);
      if (qf == 3 && r == 1) T += Roll(p, 10);
    }
    if (T >= g.GameClock) T = g.GameClock - Roll(p, 5);
  }
  // 29 - 31.
  if (T < 1) T = 1;
  if (shotClockOn && T > g.ShotClock) T = g.ShotClock;
  if (rules.DisplayTenths == 0 && g.GameClock - g.ShotClock < 10) g.ShotClock = g.GameClock;
  if (T < 0) T = 0;
  g.PlayTimeUsed = std::min(T, g.GameClock);
  // 32. A foul never ends the period.
  const bool endsPeriod =
      g.PlayTimeUsed == g.GameClock || (rules.DisplayTenths == 0 && g.GameClock - g.PlayTimeUsed <= 9);
  if (endsPeriod && IsFoulResult(result)) [[unlikely]] {
    const int limit = std::min(30, g.GameClock - 1);
    g.PlayTimeUsed = g.GameClock - Roll(p, limit);
    if (g.GameClock - g.PlayTimeUsed < 1) g.PlayTimeUsed = g.GameClock - 1;
    if (rules.DisplayTenths == 0 && g.GameClock - g.PlayTimeUsed <= 10) g.PlayTimeUsed = g.GameClock - 10;
  }
  // 33. Holding and running out the clock.
  if (result == PlayResult::NoShot || result == PlayResult::HoldBall) [[unlikely]] {
    const int bound = 10 + Roll(p, 150);
    if (g.GameClock >= g.ShotClock && g.GameClock < bound) g.PlayTimeUsed = g.GameClock;
    if (result == PlayResult::NoShot) g.PlayTimeUsed = g.GameClock;
    if (shotClockOn && g.PlayTimeUsed > g.ShotClock) g.PlayTimeUsed = g.ShotClock;
  }
  if (result == PlayResult::ShotClock) g.PlayTimeUsed = g.ShotClock;
  // 34. Bookkeeping.
  f.TimeoutInProgress = 0;
  if (!shotClockOn) g.ShotClock = 450;
  if (g.GameClock < g.ShotClock) g.ShotClock = g.GameClock;
  // The current event-log entry reads the clock at the end of the play, after a pass chosen on the
  // screen as after a step.
  SetClockField(p.session.log.CurrentEvent().ClockText, g.GameClock - g.PlayTimeUsed,
                rules.DisplayTenths != 0);
  ps.TimeoutFocusTime = std::max(0, ps.TimeoutFocusTime - g.PlayTimeUsed);
  p.session.booking.DroughtTime[Side::Visitor] += g.PlayTimeUsed;
  p.session.booking.DroughtTime[Side::Home] += g.PlayTimeUsed;
}

}  // namespace ZQclock
