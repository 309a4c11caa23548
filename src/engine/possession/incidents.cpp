#include "engine/possession/incidents.h"

#include <string>

#include "engine/possession/step_values.h"
#include "narration/pbp_lines.h"

namespace ZQINJURY {
namespace {

using possession::At;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Rnd;

std::string Trimmed(const std::string& s) { return vb::Trim(s); }

// The full shot clock, but not more than the game clock.
void ResetShotClock(Program& p) {
  const int full = p.league.LeagueRules.ShotClockSeconds * 10;
  p.game.ShotClock = full < p.game.GameClock ? full : p.game.GameClock;
}

}  // namespace

void CheckIllegalDefense(Program& p) {
  GameState& g = p.game;
  PossessionState& s = p.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const int off = g.OffenseSide, def = g.DefenseSide;
  ++At(s.IllegalDefenseCount, def);
  pbp::ClearBuffer(p);

  // The possession up to the whistle: the ball brought up, or a pass.
  bool bringUp = false;
  const bool fullShotClock = g.ShotClock == rules.ShotClockSeconds * 10;
  const bool afterRebound = p.booking.LastSituation == "OFFREB" && s.BackcourtFoul != 1;
  if (p.settings.QXsetup.PbpStyle == 0 && fullShotClock && !afterRebound &&
      possession::IsHalfCourtShotCall(p)) {
    const int roll = Rnd(p, 2);
    if (At(g.DefenseHelp, def) != 0 || roll == 1) bringUp = true;
    if (p.booking.LastSituation == "OFFREB" || p.booking.LastOffenseCall == "OFFREB") bringUp = false;
  }
  if (!bringUp) {
    const PlayerRecord& passer = PlayerOf(p, off, OnCourtPlace(p, off, 1));
    std::string passerName = passer.LastName.trimmed();
    if (passer.UseFirstName == 1 && Rnd(p, 3) <= 2) passerName = passer.FirstName.trimmed();
    const PlayerRecord& receiver = PlayerOf(p, off, OnCourtPlace(p, off, Rnd(p, 4) + 1));
    p.narration.BallHandlerName = receiver.LastName.trimmed();
    const std::string& to = p.narration.BallHandlerName;
    pbp::NewLine(p, passerName + " " + Trimmed(pbp::Phrase(p, 34)));
    if (Rnd(p, 2) == 1) {
      const int r = Rnd(p, 100);
      if (r <= 10) {
        pbp::NewLine(p, passerName + " to " + to);
      } else if (r <= 20) {
        pbp::NewLine(p, passerName + " dishes to " + to);
      } else if (r <= 30) {
        pbp::NewLine(p, passerName + " gives to " + to);
      } else if (r <= 50) {
        pbp::NewLine(p, passerName + " " + Trimmed(pbp::Phrase(p, 200 + Rnd(p, 5))) + " " + to);
      } else {
        pbp::NewLine(p, passerName + " passes to " + to);
      }
    }
  }

  // The whistle.
  pbp::NewLine(p, pbp::Phrase(p, 85));
  pbp::SetEvent(p, 2);
  pbp::SetBallSlot(p, p.narration.PbpLineCount + 1, 1);
  pbp::PauseLine(p);
  const std::string team = possession::TeamOf(p, def).City.trimmed();

  if (rules.IllegalDefense == 1 && At(s.IllegalDefenseCount, def) == 1) {
    pbp::NewLine(p, "illegal defense warning issued to " + team);
    if (Rnd(p, 3) == 1) pbp::SetLine(p, team + " received an illegal defense warning");
    g.Situation = "DEADBALL-DEFENSE";
    ResetShotClock(p);
    return;
  }

  // A technical free throw by the offense's best free-throw shooter on court.
  s.TechnicalPossessionSide = off;
  g.BallHandler = 0;
  double best = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const int place = OnCourtPlace(p, off, slot);
    if (place <= 0) continue;
    const StatLine real = PlayerOf(p, off, place).Stats[kRealSet];
    const double rating = real.FreeThrowsMade / (real.FreeThrowsAttempted + 1.0);
    if (rating > best) {
      best = rating;
      g.BallHandler = place;
    }
  }
  // Nobody on court with a free-throw rating: the first player on court shoots (never player 0).
  for (int slot = 1; slot <= 5 && g.BallHandler == 0; ++slot) g.BallHandler = OnCourtPlace(p, off, slot);
  s.TechnicalFreeThrowShooter = g.BallHandler;
  g.TechnicalFreeThrow = 1;
  ResetShotClock(p);
  g.Situation = "FREETHROW-WAIT";
  const bool two = rules.TechnicalFreeThrows == 2;
  g.OffenseCall = two ? "SHOOT2" : "SHOOT1";
  pbp::NewLine(p, Trimmed(pbp::Phrase(p, 246)) + " " + team);
  pbp::PauseLine(p);
  const std::string shooter = PlayerOf(p, off, g.BallHandler).ShortName.rtrimmed();
  pbp::NewLine(p, shooter + " will shoot the technical");
  if (two) pbp::NewLine(p, shooter + " will shoot two");
  p.booking.FreeThrowsAwarded = 0;
  p.booking.FreeThrowsTaken = 0;
}

}  // namespace ZQINJURY

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::Rnd;

bool NoPendingQuickFoul(const Program& p) {
  const PossessionState& s = p.possession;
  return At(s.QuickFoul, 1) < 1 && At(s.QuickFoul, 2) < 1 && At(s.StealFoul, 1) != 1 &&
         At(s.StealFoul, 2) != 1;
}

// The step ends on a stoppage: the lines are presented and the lineups are chosen again.
void EndOnStoppage(Program& p) {
  p.presentation->ShowPlayByPlay(p);
  p.possession.AfterStoppage = 1;
}

bool IllegalDefense(Program& p) {
  const GameState& g = p.game;
  if (p.league.LeagueRules.IllegalDefense == 0) return false;
  const int shotRoll = Rnd(p, 50), clockRoll = Rnd(p, 100);
  if (!(g.ShotClock >= shotRoll + 70 && g.GameClock >= clockRoll + 100)) return false;
  if (g.TechnicalFreeThrow == 1 || !NoPendingQuickFoul(p)) return false;
  if (Rnd(p, 150) != 1) return false;
  p.booking.PlaySituation = g.Situation;
  ZQINJURY::CheckIllegalDefense(p);
  p.possession.PlayEventTitle = "Illegal Defense";
  p.game.PlayResult = "ILLEGAL DEFENSE";
  EndOnStoppage(p);
  return true;
}

bool Delay(Program& p) {
  GameState& g = p.game;
  PossessionState& s = p.possession;
  s.ScoreboardOut = 0;
  s.LightsOut = 0;
  if (Rnd(p, 3500) != 1) return false;
  pbp::NewLine(p, "we have a delay");
  const int k = Rnd(p, 10);
  if (k <= 6) {
    const int d = Rnd(p, 10);
    const char* what = d == 1   ? "a disturbance in the stands"
                       : d == 2 ? "a problem at the scorers table"
                       : d == 3 ? "a problem with a hoop"
                       : d == 4 ? "soda on the court"
                                : "water on the court";
    pbp::NewLine(p, what);
    if (Rnd(p, 100) == 1)
      pbp::SetLine(p, Rnd(p, 10) == 1 ? "a streaker on the court" : "an idiot on the court");
  } else if (k <= 8) {
    s.ScoreboardOut = 1;
    s.LightsOut = 1;
    pbp::PauseLine(p);
    pbp::NewLine(p, "the power is out");
  } else {
    s.ScoreboardOut = 1;
    pbp::PauseLine(p);
    pbp::NewLine(p, "the scoreboard is off");
  }
  pbp::PauseLine(p);
  for (int i = 0; i < 4; ++i) {
    const int roll = Rnd(p, 3);
    if (roll == 1 || s.ScoreboardOut == 1 || s.LightsOut == 1) pbp::PauseLine(p);
  }
  pbp::NewLine(p, "we're ready to go!");
  p.presentation->ShowPlayByPlay(p);
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 30; ++place) {
      At(p.flow.StintCourtTime, side, place) = 0;
      At(g.Energy, side, place) = 100;
    }
  }
  g.Situation = "TIMEOUT-DEFENSE";
  s.AfterStoppage = 1;
  return true;
}

}  // namespace

bool CheckIncidents(Program& p) {
  const GameState& g = p.game;
  const PossessionState& s = p.possession;
  if (s.WhatIfMode == 1 || s.InboundSpot > 0 || s.BackcourtPhase == 1) return false;
  if (g.Situation != "DEFENSE" && g.Situation != "OFFENSE") return false;
  if (IllegalDefense(p)) return true;
  return Delay(p);
}

}  // namespace ZQPLAYBYPLAY
