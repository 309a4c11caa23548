#include "engine/booking/end_of_period.h"

#include <cstddef>
#include <cstdint>

#include "narration/flow_narrators.h"
#include "program/program.h"

namespace booking {
namespace {

// A free throw of the play is still to be shot: the period ends after it.
bool PeriodEndsAfterFreeThrows(const GameState& g) {
  const OffenseCall c = g.OffenseCall;
  const PlayResult& r = g.PlayResult;
  return c == OffenseCall::Shoot1 || c == OffenseCall::Shoot2 || c == OffenseCall::Shoot3 ||
         c == OffenseCall::Shoot1And1 || c == OffenseCall::Shoot2For2 || c == OffenseCall::Shoot2For1 ||
         c == OffenseCall::Shoot3For2 || g.Situation == Situation::FreeThrowShoot ||
         g.Situation == Situation::FreeThrowWait || r == PlayResult::Foul2 || r == PlayResult::Foul1 ||
         r == PlayResult::FreeThrowMissed || r == PlayResult::FreeThrowMade || r == PlayResult::Foul1And1 ||
         r == PlayResult::Foul3For2;
}

// What lasts a period: the pace and last-shot choices, the timeout clock, and the special strategies,
// which have to be chosen again for the next period.
void ClearPeriodChoices(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  p.session.booking.AfterTurnover = 0;
  g.TimeoutClockBuckets = {};
  for (Side side : kSides) {
    g.Pace[side] = 2;
    s.LastShot[side] = 0;
    s.StealFoul[side] = 0;
    s.QuickShot[side] = 0;
    s.QuickFoul[side] = 0;
  }
  if (g.FastMode == 0) {
    // The game screen's strategy boxes are cleared, the time-out and no-fouls boxes too (their values
    // stay). The defense window sets its boxes from the values each time it is shown.
    GameScreenModel& m = p.session.screen;
    m.LastShotCheck = m.StealFoulCheck = m.TimeoutDefenseCheck = m.TimeoutOffenseCheck = m.NoFoulCheck =
        false;
    m.QuickFoulIndex = 0;
  }
}

// Short injuries heal: all of them at half time, the rest count down by two a period.
void HealShortInjuries(Program& p) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  const bool halftime = (periods == 4 && g.Period == 2) || (periods == 2 && g.Period == 1);
  for (Side side : kSides) {
    for (std::size_t place = 1; place <= 30; ++place) {
      int& hurt = p.session.possession.InjuredInGame[side][place];
      if (halftime) hurt = 0;
      hurt = hurt > 3 ? hurt - 2 : 0;
    }
  }
}

// Into the next period, unless the booking already sounded the final horn: at the end of a two-half
// game's first half every player's energy and court stint are cleared (the clock works the energy out
// again from the stints after the play is shown); the timeouts left are cut to the last period's
// allowance before it, and overtime brings its own.
void CarryIntoNextPeriod(Program& p) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  const int periods = rules.PeriodsPerGame;
  if (g.FinalHorn == 1) return;
  if (g.Period < periods) {
    if (g.Period == 1 && periods == 2) {
      g.Energy = {};
      p.session.flow.StintCourtTime = {};
    }
    if (periods == g.Period + 1) {
      for (Side side : kSides) {
        std::int16_t& left = g.TimeoutsLeft[side];
        if (left > rules.TimeoutsLastPeriod) left = rules.TimeoutsLastPeriod;
      }
    }
    return;
  }
  const int overtime = rules.TimeoutsOvertime;
  for (Side side : kSides) {
    std::int16_t& left = g.TimeoutsLeft[side];
    left = static_cast<std::int16_t>(overtime >= 4 ? left + overtime - 3 : overtime);
  }
}

}  // namespace

void EndPeriod(Program& p) {
  GameState& g = p.session.game;
  ClearPeriodChoices(p);
  const bool freeThrows = PeriodEndsAfterFreeThrows(g);
  ZQclock::NarratePeriodHorn(p, freeThrows);
  if (freeThrows || g.GameOver) return;
  const OffenseCall endingCall = g.OffenseCall;
  g.OffenseCall = OffenseCall::EndPeriod;
  HealShortInjuries(p);
  CarryIntoNextPeriod(p);
  ZQclock::NarrateEndOfPeriod(p, endingCall);
}

}  // namespace booking
