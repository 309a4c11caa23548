#include "engine/possession/hand_over.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/coach/find_fouler.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/step_values.h"
#include "narration/field_text.h"
#include "program/codes.h"
#include "program/league_limits.h"
#include "program/offense_call.h"
#include "program/situation.h"
#include "storage/records/game_plan_record.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::Roll;

void ChangeSides(GameState& g) {
  const Side old = g.OffenseSide;
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = old;
}

void FullShotClock(Program& p) { p.session.game.ShotClock = p.league.LeagueRules.ShotClockSeconds * 10; }

// The team-foul count of the defense, raised by 2 in overtime when `overtime` says so.
int TeamFoulCount(const Program& p, bool overtime) {
  int n = At(p.session.possession.PersonalFouls, p.session.game.DefenseSide, 0);
  if (overtime && p.session.game.Period > p.league.LeagueRules.PeriodsPerGame) n += 2;
  return n;
}

// The offense's game-plan fastbreak setting against this opponent.
int PlanFastbreak(const Program& p) {
  const int team = possession::TeamNumberOf(p, p.session.game.OffenseSide);
  const int plan = At(p.session.possession.OpponentPlan, p.session.game.OffenseSide);
  if (team < 0 || team >= kGamePlanTeams || plan < 0 || plan >= kPlanCount) return 0;
  return p.teamSlots.GamePlans[static_cast<std::size_t>(team)].FastbreakPlay[plan];
}

// The late-game rules that take a fast break away: the draws are made in this order every time.
bool LateGameNoBreak(Program& p) {
  const GameState& g = p.session.game;
  const bool late = g.Period >= p.league.LeagueRules.PeriodsPerGame;
  const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  const int a = Roll(p, 1200);
  const int b = Roll(p, 10);
  bool none = late && g.GameClock < a + 1200 && margin >= b + 15;
  const int c = Roll(p, 10);
  if (late && g.GameClock < 600 && margin >= c + 10) none = true;
  const int d = Roll(p, 1200);
  if (late && g.GameClock < d + 1200 && At(g.Score, g.OffenseSide) > At(g.Score, g.DefenseSide) + 10)
    none = true;
  return none;
}

void Steal(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  p.session.coach.OutletPasserName.clear();
  p.session.coach.OutletPasser = 0;
  ChangeSides(g);
  FullShotClock(p);
  g.Situation = Situation::Offense;
  int odds = 50 + 5 * (At(g.Pace, g.OffenseSide) - 2);
  odds = numtext::CLng(odds * (PlanFastbreak(p) + 1) / 3.0);
  if (At(s.AvailablePlayers, g.OffenseSide) <= 3) odds = 0;
  if (s.TimeoutFocusTime >= 1) {
    const TimeoutFocusKind focus = At(s.TimeoutFocus, g.OffenseSide);
    if (focus == TimeoutFocusKind::Fastbreak) {
      odds = numtext::CLng(odds * 1.1);
    } else if (focus != TimeoutFocusKind::None) {
      odds = numtext::CLng(odds * 0.9);
    }
  }
  if (g.GameClock - g.PlayTimeUsed < 10) odds = 0;
  if (LateGameNoBreak(p)) odds = 0;
  if (s.LastPlayResult == PlayResult::InSteal && g.InboundSpotBefore >= 3) odds = 100;
  if (p.session.booking.AfterTurnover == 1) odds = 0;  // the booking already handed the ball over
  if (Roll(p, 100) <= odds) g.Situation = Situation::Fastbreak;
  s.Breakaway = 0;
  const int e = Roll(p, 2);
  const int f = Roll(p, 2);
  const int h = Roll(p, 7);
  if (g.Situation == Situation::Fastbreak && e == 1 &&
      possession::PlayerOf(p, g.OffenseSide, g.Stealer).FastbreakRating > f + h) {
    s.Breakaway = 1;
  }
  s.InboundPhase = 0;
  p.session.possession.InboundSpot = 0;
}

void Rebound(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  if (g.ReboundSide == g.OffenseSide) g.PlayResult = PlayResult::OffensiveRebound;
  if (g.ReboundSide == g.DefenseSide) g.PlayResult = PlayResult::DefensiveRebound;
  // The booking may have settled the rebound itself (a missed tip's defensive rebound): the new offense
  // then simply goes on.
  if (p.session.coach.TeamRebound == 0 && p.session.booking.TipReboundTaken != 1) {
    if (g.ReboundSide == g.DefenseSide) {
      g.OffenseCall = OffenseCall::None;
      ChangeSides(g);
      const Situation before = g.Situation;
      s.Breakaway = 0;
      s.AfterDefensiveRebound = 1;
      int odds = 40 + 5 * (At(g.Pace, g.OffenseSide) - 2);
      if (Roll(p, 3) == 1) odds += s.ShotBlocked ? 10 : -1;
      const OffenseCall last = p.session.booking.LastOffenseCall;
      if (last == OffenseCall::Inside || last == OffenseCall::Drive) odds -= 3;
      if (last == OffenseCall::Outside || last == OffenseCall::Three) odds += 3;
      const int crashOffense = At(p.session.coach.CrashBoardsOffense, g.DefenseSide);
      const int crashDefense = At(p.session.coach.CrashBoardsDefense, g.OffenseSide);
      if (crashOffense == 1) odds += 10;
      if (crashOffense == 2) odds -= 10;
      if (crashDefense == 1) odds -= 10;
      if (crashDefense == 2) odds += 10;
      const int plan = PlanFastbreak(p);
      odds = numtext::CLng(odds * (plan + 1) / 3.0);
      if (plan == 4) odds = numtext::CLng(odds * 1.5);
      if (At(s.AvailablePlayers, g.OffenseSide) <= 3) odds = 0;
      if (g.GameClock - g.PlayTimeUsed < 10) odds = 0;
      if (LateGameNoBreak(p)) odds = 0;
      g.Situation = Roll(p, 100) <= odds ? Situation::Fastbreak : Situation::Offense;
      if (before == Situation::FreeThrowShoot) g.Situation = Situation::Offense;
      FullShotClock(p);
    } else if (g.ReboundSide == g.OffenseSide) {
      g.BallHandler = g.Rebounder;
      g.Situation = Situation::OffensiveRebound;
      g.OffenseCall = OffenseCall::OffensiveRebound;
      if (!s.ShotBlocked && p.session.narration.AirBall == 0) FullShotClock(p);
      // Newer pro rules reset the shot clock to 14 seconds after an offensive rebound, by the type and
      // season of the league's team 2, whoever plays.
      const TeamRecord& team = p.league.Teams.at(2);
      if (!s.ShotBlocked && possession::Code(team.TeamType) == 'P' && team.SeasonYear >= 2018)
        g.ShotClock = 140;
    }
  }
  if (p.session.coach.TeamRebound == 1) {
    g.Situation = Situation::DeadBallDefense;
    p.session.possession.InboundSpot = 4;
    g.OffenseCall = OffenseCall::None;
    if (g.ReboundSide == g.DefenseSide) FullShotClock(p);
    // Kept (a): a rebound side that is neither side would leave the ball with no side; the sides stay.
    if (g.ReboundSide) {
      g.OffenseSide = *g.ReboundSide;
      g.DefenseSide = Opposite(*g.ReboundSide);
    }
    ZQGAMETOOLS::CheckSubstitutions(p);
  }
}

void MissedFreeThrow(Program& p) {
  GameState& g = p.session.game;
  if (p.session.narration.LaneViolationDefense == 1) {
    p.session.log.CurrentEvent().ResultCode = "LANE";
    g.Situation = Situation::FreeThrowWait;
    return;
  }
  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Shoot3 || call == OffenseCall::Shoot3For2) {
    g.OffenseCall = OffenseCall::Shoot2;
    g.Situation = Situation::FreeThrowWait;
  } else if (call == OffenseCall::Shoot2 || call == OffenseCall::Shoot2For2 ||
             call == OffenseCall::Shoot2For1) {
    g.OffenseCall = OffenseCall::Shoot1;
    g.Situation = Situation::FreeThrowWait;
  }
}

void MadeFreeThrow(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  if (p.session.narration.LaneViolationOffense == 1) p.session.log.CurrentEvent().ResultCode = "LANE";
  const OffenseCall call = g.OffenseCall;
  auto next = [&g](OffenseCall nextCall, Situation situation) {
    g.OffenseCall = nextCall;
    g.Situation = situation;
  };
  if (call == OffenseCall::Shoot3) {
    next(OffenseCall::Shoot2, Situation::FreeThrowWait);
  } else if (call == OffenseCall::Shoot2 || call == OffenseCall::Shoot2For2) {
    next(OffenseCall::Shoot1, Situation::FreeThrowShoot);
  } else if (call == OffenseCall::Shoot3For2) {
    next(OffenseCall::Shoot2For1, Situation::FreeThrowWait);
  } else if (call == OffenseCall::Shoot1And1) {
    next(OffenseCall::Shoot1, Situation::FreeThrowWait);
  } else if (call == OffenseCall::Shoot2For1) {
    ChangeSides(g);
    next(OffenseCall::None, Situation::Defense);
  } else if (call == OffenseCall::Shoot1) {
    p.session.possession.InboundSpot = 4;
    if (s.FreeThrowSub > 0) {
      for (int slot = 1; slot <= 5; ++slot) {
        if (possession::OnCourtPlace(p, g.OffenseSide, slot) == g.BallHandler) {
          At(g.OnCourt, g.OffenseSide, slot) = s.FreeThrowSub;
        }
      }
      p.session.narration.PendingEntryLine =
          narrate::Trimmed(possession::PlayerOf(p, g.OffenseSide, s.FreeThrowSub).LastName) +
          " has entered the game";
    }
    s.FreeThrowSub = 0;
    if (g.TechnicalFreeThrow == 1) {
      next(OffenseCall::None, Situation::Offense);
    } else {
      ChangeSides(g);
      next(OffenseCall::None, Situation::Defense);
      p.session.possession.InboundSpot = 4;
    }
  }
}

// The penalty code of a non-shooting foul by the defense's team fouls: the highest limit reached
// decides; below every limit the one-shot switch may give one shot. none: the code stays.
std::optional<PlayResult> PenaltyCode(const Program& p, int n) {
  const std::optional<PlayResult> below;
  const RulesRecord& rules = p.league.LeagueRules;
  for (int k = 3; k >= 1; --k) {
    if (n >= rules.TeamFoulLimits[k]) {
      switch (rules.FoulPenalty[k]) {
        case 1:
          return PlayResult::Foul1;
        case 2:
          return PlayResult::Foul1And1;
        case 3:
          return PlayResult::Foul2;
        default:
          return below;
      }
    }
  }
  return rules.OneShotPrePenalty == 1 ? std::optional(PlayResult::Foul1) : below;
}

}  // namespace

void HandOverPossession(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  PlayResult& result = g.PlayResult;

  if ((result == PlayResult::Made || result == PlayResult::MadeFouled || result == PlayResult::Made3 ||
       result == PlayResult::Made3Fouled) &&
      p.session.narration.GoaltendingCalled == 1) {
    result = PlayResult::DeadGoaltending;
  }
  if (p.session.booking.FlagrantLevel >= 1) result = PlayResult::Flagrant;

  auto deadBall = [&](bool change, bool full, OffenseCall call, int spot) {
    if (change) ChangeSides(g);
    if (full) FullShotClock(p);
    g.Situation = Situation::DeadBallDefense;
    g.OffenseCall = call;
    if (spot >= 0) p.session.possession.InboundSpot = spot;
  };
  auto freeThrows = [&](OffenseCall call) {
    FullShotClock(p);
    g.Situation = Situation::FreeThrowWait;
    g.OffenseCall = call;
  };

  // The dead balls and foul calls of the table give the substitution check its moment, last in the row.
  const bool substitutions = result == PlayResult::DeadGoaltending || result == PlayResult::OutOfBounds ||
                             result == PlayResult::NoShot || result == PlayResult::ShotClock ||
                             result == PlayResult::Foul0 || result == PlayResult::Foul1 ||
                             result == PlayResult::Foul2 || result == PlayResult::Foul1And1 ||
                             result == PlayResult::Foul3For2 || result == PlayResult::MissedFouled ||
                             result == PlayResult::Missed3Fouled || result == PlayResult::MadeFouled ||
                             result == PlayResult::Made3Fouled || result == PlayResult::Turnover ||
                             result == PlayResult::OffensiveFoul || result == PlayResult::LooseOffense ||
                             result == PlayResult::LooseDefense || result == PlayResult::Dead;

  if (result == PlayResult::Flagrant) {
    g.Situation = Situation::FreeThrowWait;
    g.OffenseCall = OffenseCall::Shoot2;
    g.TechnicalFreeThrow = 1;
    s.TechnicalFreeThrowShooter = g.BallHandler;
    s.TechnicalPossessionSide = g.OffenseSide;
  } else if (result == PlayResult::DeadGoaltending) {
    deadBall(true, true, OffenseCall::Offense, 4);
  } else if (result == PlayResult::OutOfBounds) {
    deadBall(false, p.session.booking.OutOfBoundsShotClockReset == 1, OffenseCall::None, -1);
  } else if (result == PlayResult::NoShot) {
    deadBall(true, true, OffenseCall::None, -1);
  } else if (result == PlayResult::ShotClock) {
    deadBall(true, true, OffenseCall::None, 4);
  } else if (result == PlayResult::Foul0) {
    deadBall(false, false, OffenseCall::None, 2);
    if (rules.PeriodsPerGame == 4) {
      const bool modern = possession::TeamOf(p, Side::Visitor).SeasonYear >= 2000 ||
                          possession::TeamOf(p, Side::Home).SeasonYear >= 2000;
      if (g.ShotClock < 140) {
        if (modern) {
          g.ShotClock = 140;
        } else {
          FullShotClock(p);
        }
      }
    } else if (g.ShotClock < 200) {
      g.ShotClock = 200;
    }
  } else if (result == PlayResult::Foul1) {
    freeThrows(OffenseCall::Shoot1);
  } else if (result == PlayResult::Foul2) {
    freeThrows(OffenseCall::Shoot2);
  } else if (result == PlayResult::Foul1And1) {
    freeThrows(OffenseCall::Shoot1And1);
  } else if (result == PlayResult::Foul3For2) {
    freeThrows(OffenseCall::Shoot3For2);
  } else if (result == PlayResult::FreeThrowMissed) {
    FullShotClock(p);
    MissedFreeThrow(p);
  } else if (result == PlayResult::FreeThrowMade) {
    FullShotClock(p);
    MadeFreeThrow(p);
  } else if (result == PlayResult::MissedFouled) {
    const int n = TeamFoulCount(p, true);
    bool threeToMakeTwo = false;
    for (int k = 1; k <= 3; ++k) {
      if (n > rules.TeamFoulLimits[k]) threeToMakeTwo = true;
    }
    freeThrows(rules.ThreeToMakeTwo == 1 && threeToMakeTwo ? OffenseCall::Shoot3For2 : OffenseCall::Shoot2);
  } else if (result == PlayResult::Missed3Fouled) {
    freeThrows(OffenseCall::Shoot3);
  } else if (result == PlayResult::MadeFouled) {
    ZQFINDTOOLS::FindFouler(p, g.DefenseSide);
    const bool twoToMakeOne = rules.TwoToMakeOne == 1 && TeamFoulCount(p, false) >= rules.TeamFoulLimits[1];
    freeThrows(twoToMakeOne ? OffenseCall::Shoot2For1 : OffenseCall::Shoot1);
  } else if (result == PlayResult::Made3Fouled) {
    ZQFINDTOOLS::FindFouler(p, g.DefenseSide);
    freeThrows(OffenseCall::Shoot1);
  } else if (result == PlayResult::Made || result == PlayResult::Made3 || result == PlayResult::Turnover) {
    ChangeSides(g);
    FullShotClock(p);
    g.Situation = Situation::Offense;
    if (g.GameClock < 1200 && (g.Period == 2 || g.Period == 4)) g.Situation = Situation::Defense;
    if (result == PlayResult::Turnover) g.Situation = Situation::DeadBallDefense;
  } else if (result == PlayResult::OffensiveFoul) {
    deadBall(false, true, OffenseCall::None, 4);
  } else if (result == PlayResult::Steal) {
    Steal(p);
  } else if (result == PlayResult::Rebound) {
    Rebound(p);
  } else if (result == PlayResult::LooseOffense || result == PlayResult::LooseDefense) {
    deadBall(false, true, OffenseCall::None, 4);
    if (const std::optional<PlayResult> code = PenaltyCode(p, TeamFoulCount(p, true))) result = *code;
  } else if (result == PlayResult::Dead) {
    deadBall(false, true, OffenseCall::Offense, -1);
  }
  if (substitutions) ZQGAMETOOLS::CheckSubstitutions(p);
}

}  // namespace ZQPLAYBYPLAY
