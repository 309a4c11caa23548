// The three competing weights of a possession: the shot, the turnover and the drawn foul. Each starts
// from the ball handler's real season and passes through a fixed chain of corrections; every product
// is rounded to a whole number at once, and every stored value is held within 16 bits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/possession/find_result.h"
#include "engine/possession/step_values.h"
#include "program/codes.h"
#include "storage/random_number.h"

namespace ZQFINDRESULT {
namespace {

using possession::At;
using possession::Code;
using possession::EraRow;
using possession::PlayerOf;
using possession::Ratio;
using possession::Roll;
using possession::TeamOf;

// A weight under correction: each factor takes effect at once, rounded to a 16-bit whole number.
struct Weight {
  std::int16_t v = 0;
  void mul(double f) { v = numtext::ToInt16(v * f); }
  void div(double f) { v = numtext::ToInt16(v / f); }
  void set(double x) { v = numtext::ToInt16(x); }
};

// A tactics adjustment: a whole number changed by rounded steps.
struct Adjustment {
  std::int16_t v = 0;
  void add(double d) { v = numtext::ToInt16(v + d); }
};

// Whether the two teams of the game are both of a draft league.
bool BothDraftLeague(const TeamRecord& offTeam, const TeamRecord& defTeam) {
  return Code(offTeam.DraftFlag) == 'D' && Code(defTeam.DraftFlag) == 'D';
}

// The ball handler's share of shots taken on a fast break by numbers: attackers less defenders.
int FastbreakNumbers(const Program& p) {
  return p.session.possession.FastbreakAttackers - p.session.possession.FastbreakDefenders;
}

// A usage penalty factor: 1 + k x level^1.5.
double UsageFactor(double k, int level) { return 1 + k * std::pow(level, 1.5); }

// The call against the ball handler's own kind of shot: the factor by call and natural option.
double CallAgainstOption(const Program& p, int option, double mild, double strong) {
  const bool inside = possession::CallIs(p, OffenseCall::Inside),
             outside = possession::CallIs(p, OffenseCall::Outside),
             three = possession::CallIs(p, OffenseCall::Three);
  if (inside) return option == 2 ? mild : option == 3 ? strong : 1.0;
  if (outside) return option == 1 || option == 3 ? mild : 1.0;
  if (three) return option == 1 ? strong : option == 2 ? mild : 1.0;
  return 1.0;
}

// The game's level of an era figure: the blend of the ten on court, or the season of the game era.
double GameEraLevel(const Program& p, bool college, double courtSide1, double courtSide2,
                    float EraYearRecord::*figure) {
  const int gameEra = p.league.LeagueRules.GameEra;
  if (gameEra == 0) return (courtSide1 + courtSide2) / 2;
  const EraYearRecord& row = EraRow(p, college, possession::GameEraSeason(gameEra));
  // The era record is packed: its figure is copied out, as a member reached through a pointer may
  // lie unaligned.
  float level = 0;
  std::memcpy(&level, &(row.*figure), sizeof level);
  return level;
}

// The ball handling volume of a real season line, in thousands.
double BallHandlingVolume(const StatLine& line) {
  const double fga = line.FieldGoalsAttempted, tpa = line.ThreesAttempted;
  return numtext::CLng(0.93 * (fga - tpa) + 0.99 * tpa + line.Turnovers + line.FreeThrowsAttempted) / 1000.0;
}

// The foul terms of the five of `side`, worked out from the records; in fast mode kept while the court
// places stay.
const PossessionState::DefenderFoulTerms& DefenderFouls(Program& p, Side side) {
  PossessionState::DefenderFoulTerms& terms = At(p.session.possession.DefenderFoulsKnown, side);
  const auto& places = At(p.session.game.OnCourt, side);
  const bool keep = p.session.game.FastMode == 1;
  if (keep && terms.Known && terms.Places == places) return terms;
  terms.Known = keep;
  terms.Places = places;
  terms.EraFouls = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const int place = At(places, slot);
    const PlayerRecord& d = PlayerOf(p, side, place);
    At(terms.Counted, slot) = place > 0 && d.BaseYear > 0;
    if (!At(terms.Counted, slot)) continue;
    const bool college = possession::IsCollege(d);
    terms.EraFouls += EraRow(p, college, d.BaseYear).PF / (college ? 202.5 : 242.5);
    const StatLine& real = d.Stats[kRealSet];
    At(terms.FoulRate, slot) = real.PersonalFouls / (real.Minutes + 1.0);
  }
  return terms;
}

// The terms of the weights that follow from the ball handler at `place` of `side` alone, worked out
// from his record, his era's row and the side's shot shares.
void WorkOutHandlerTerms(const Program& p, Side side, int place, PossessionState::HandlerWeightTerms& out) {
  const PlayerRecord& handler = PlayerOf(p, side, place);
  const StatLine& real = handler.Stats[kRealSet];
  const bool college = possession::IsCollege(handler);
  const auto& slots = p.teamSlots;
  const double inShare = At(slots.InsideShare, side, place), outShare = At(slots.OutsideShare, side, place),
               driveShare = At(slots.DriveShare, side, place), putShare = At(slots.PutbackShare, side, place);
  const double w3 = real.ThreesAttempted / (real.FieldGoalsAttempted + 1.0);
  out.ThreeShare = w3;
  out.HandlingVolume = BallHandlingVolume(real);

  out.TurnoverRatingTerms = {-(1 - w3) * inShare * (handler.InsideRating - 5.7) * 1.5,
                             -(1 - w3) * outShare * (handler.OutsideRating - 5.5) * 1.5,
                             -(1 - w3) * driveShare * (handler.DriveRating - 5) * 1.5,
                             -(handler.ThreeRating - 5.5) * w3 * 1.5};
  out.TurnoverShareTerm = 45 * putShare + 50 * inShare + 35 * driveShare - 50 * outShare;

  const int year = handler.BaseYear < 1946 ? 1946 : handler.BaseYear;
  const EraYearRecord& ownRow = EraRow(p, college, year);
  out.FoulMadeTerm = 0.07 * (real.FieldGoalsMade - real.ThreesMade);
  out.FoulYearFactor = handler.BaseYear <= 1960   ? 0.8
                       : handler.BaseYear <= 1969 ? 0.86
                       : handler.BaseYear <= 1973 ? 0.91
                       : handler.BaseYear <= 1979 ? 0.96
                                                  : 0;
  out.FoulRatingSteps = 0;
  if (handler.DriveRating == 10 && handler.FastbreakRating == 10)
    out.FoulRatingSteps = handler.PassingRating == 10 ? 2 : 1;
  // Rebounders draw fewer fouls, the more so in eras of many misses.
  double k = 0.07;
  if (!college) {
    const EraYearRecord& pro = EraRow(p, false, year);
    k = 0.07 - ((pro.FGA - pro.FGM) - 45.3) * 0.005;
    if (k < -0.03) k = 0.01;
  }
  out.FoulReboundTerm = k * real.Rebounds;
  out.ThreeShooter = real.ThreesAttempted >= 10;
  out.FoulThreeSteps = 0;
  {
    const double e = ownRow.ThreePA / (ownRow.FGA + 0.1);
    const double own = real.ThreesAttempted / (real.FieldGoalsAttempted + 0.1);
    if (e > 0.1 && own > 0.1) out.FoulThreeSteps = (e + 0.1 < own ? 1 : 0) + (e + 0.15 < own ? 1 : 0);
  }
  {
    double own = real.FreeThrowsMade / (real.FreeThrowsAttempted + 0.1);
    const double e = ownRow.FTM / (ownRow.FTA + 0.1);
    if (0.7 * e > own) own = 0.7 * e;
    // One step down for each of the five marks the rate passes.
    int marks = 0;
    for (int i = 1; i <= 5; ++i) marks += own > 0.2 * i + e + 0.071 ? 1 : 0;
    out.FoulFreeThrowMarks = marks;
  }
  out.FoulRatingTerms = {-(1 - w3) * inShare * (handler.InsideRating - 5.7) * 0.5,
                         -(1 - w3) * outShare * (handler.OutsideRating - 5.5) * 0.5,
                         -(1 - w3) * driveShare * (handler.DriveRating - 5) * 0.5,
                         -(handler.ThreeRating - 5.5) * w3 * 0.5};
  const double x = 25 * putShare + 30 * inShare + 25 * driveShare - 30 * outShare;
  out.FoulShareTerm = (1 - w3) * x - 40 * w3;
}

// The ball handler's terms: in fast mode kept for his place while the game runs; outside it worked out
// afresh, and every kept one forgotten.
const PossessionState::HandlerWeightTerms& HandlerTerms(Program& p, Side side, int place) {
  PossessionState& s = p.session.possession;
  if (p.session.game.FastMode != 1) [[unlikely]] {
    if (s.HandlerTermsKept) {
      for (Side each : kSides) {
        for (auto& terms : At(s.KeptHandlerTerms, each)) terms.Known = false;
      }
      s.HandlerTermsKept = false;
    }
    WorkOutHandlerTerms(p, side, place, s.FreshHandlerTerms);
    return s.FreshHandlerTerms;
  }
  PossessionState::HandlerWeightTerms& kept = At(s.KeptHandlerTerms, side, place);
  if (!kept.Known) [[unlikely]] {
    WorkOutHandlerTerms(p, side, place, kept);
    kept.Known = true;
    s.HandlerTermsKept = true;
  }
  return kept;
}

// The rare corrections of the weights, out of the line of the common ones, so that the code each step
// runs through stays short.

// A college ball handler's turnovers: more of them, the more so from 2015.
[[gnu::cold, gnu::noinline]] Weight CollegeTurnovers(Weight t, const PlayerRecord& handler) {
  t.mul(1.1);
  if (handler.BaseYear >= 2015) t.mul(1.25);
  return t;
}

// The salary balance of `side`: what a player drawn from its five is paid against its record.
[[gnu::cold, gnu::noinline]] Weight SalaryBalance(Program& p, Side side, Side off, Weight t) {
  const PossessionState& s = p.session.possession;
  const PlayerRecord& pick = PlayerOf(p, side, possession::OnCourtPlace(p, side, Roll(p, 5)));
  const StatLine pickLine = pick.Stats[kRealSet];
  double rate = pick.Salary / (pickLine.Minutes + 1.0) / 6.5;
  if (rate > 0.9) rate = 0.9;
  const double f = std::clamp(std::pow(rate / At(s.SideWinFraction, side), 1.1), 0.95, 1.05);
  if (side == off) {
    t.mul(f);
  } else {
    t.div(f);
  }
  return t;
}

// A college or an old-timers' offense whose five are of more than one season.
[[gnu::cold, gnu::noinline]] Weight MixedSeasonsTurnovers(const Program& p, Side off, Weight t) {
  const int year = PlayerOf(p, off, possession::OnCourtPlace(p, off, 1)).BaseYear;
  bool mixed = false;
  for (int slot = 2; slot <= 5; ++slot) {
    if (PlayerOf(p, off, possession::OnCourtPlace(p, off, slot)).BaseYear != year) mixed = true;
  }
  if (mixed) {
    t.mul(1.4);
    if (p.league.ActiveTeamCount > 30) t.mul(1.4);
  }
  return t;
}

// A game of two draft-league teams, the more so in a small league.
[[gnu::cold, gnu::noinline]] Weight DraftLeagueTurnovers(const Program& p, Weight t) {
  t.mul(1.03);
  if (p.league.ActiveTeamCount <= 24) t.mul(1.03);
  if (p.league.ActiveTeamCount <= 12) t.mul(1.03);
  return t;
}

// The factor of a team's type on its turnovers: old-timers by season, college, other.
double TurnoverTypeFactor(const TeamRecord& team) {
  switch (Code(team.TeamType)) {
    case 'A':
      return team.SeasonYear > 1972 ? 1.1 : (team.SeasonYear >= 1970 ? 1.15 : 1.2);
    case 'C':
      return 1.35;
    case 'O':
      return 1.25;
    default:
      return 1.0;
  }
}
[[gnu::cold, gnu::noinline]] Weight TeamTypeTurnovers(const TeamRecord& offTeam, const TeamRecord& defTeam,
                                                      Weight t) {
  if (TurnoverTypeFactor(offTeam) != 1.0) t.mul(TurnoverTypeFactor(offTeam));
  if (TurnoverTypeFactor(defTeam) != 1.0) t.div(TurnoverTypeFactor(defTeam));
  return t;
}

// The turnovers of a play after a timeout's focus, by the focus of the offense and of the defense.
[[gnu::cold, gnu::noinline]] Weight TimeoutFocusTurnovers(TimeoutFocusKind offense, TimeoutFocusKind defense,
                                                          Weight t) {
  if (offense != TimeoutFocusKind::None) t.mul(offense == TimeoutFocusKind::Offense ? 0.95 : 1.05);
  if (defense == TimeoutFocusKind::Pressure) {
    t.mul(1.15);
  } else if (defense == TimeoutFocusKind::Defense) {
    t.mul(1.05);
  } else if (defense != TimeoutFocusKind::None) {
    t.mul(0.95);
  }
  return t;
}

// The factor of a team's type on the fouls its players draw: old-timers, college, other.
double FoulTypeFactor(const TeamRecord& team) {
  switch (Code(team.TeamType)) {
    case 'A':
      return 0.9;
    case 'C':
      return 0.8;
    case 'O':
      return 0.85;
    default:
      return 1.0;
  }
}
[[gnu::cold, gnu::noinline]] Weight TeamTypeFouls(const TeamRecord& offTeam, const TeamRecord& defTeam,
                                                  Weight f) {
  if (FoulTypeFactor(offTeam) != 1.0) f.mul(FoulTypeFactor(offTeam));
  if (FoulTypeFactor(defTeam) != 1.0) f.div(FoulTypeFactor(defTeam));
  return f;
}

// A college ball handler draws more fouls in the era's terms, the more so from 2015.
[[gnu::cold, gnu::noinline]] Weight CollegeFouls(Weight f, const PlayerRecord& handler) {
  f.mul(1.2);
  if (handler.BaseYear >= 2015) f.mul(1.1);
  return f;
}

}  // namespace

void CalculateShotChance(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
  const TeamRecord& offTeam = TeamOf(p, off);

  Weight w;
  w.v = handler.Stats[kRealSet].FieldGoalsAttempted;
  w.mul(1.005);
  // Brought to the shooting volume of the ten on court.
  const double eraVolume = EraRow(p, possession::IsCollege(handler), s.ShooterSeasonYear).FGA;
  const double gameVolume = (At(s.CourtEraFga, Side::Visitor) + At(s.CourtEraFga, Side::Home)) / 2;
  w.set(Ratio(gameVolume, eraVolume) * w.v);
  if (w.v < 10) w.v = 10;
  if (BothDraftLeague(offTeam, TeamOf(p, def))) w.mul(1.05);

  // Strength of the five on court, only for a weight above 300.
  const double r = At(s.CourtRatingTotal, off);
  double t = 0;
  if (r < 240 || r > 260) {
    t = r <= 239 ? (r - 240) * 0.4 : (r > 260 ? (r - 260) * 0.4 : 0);
    if (Code(offTeam.DraftFlag) != 'D') t = (t + 3) / 4;
    t = std::clamp(t, -30.0, 30.0);
  }
  if (w.v > 300) w.set(w.v + t);

  // The leading side shoots less, the trailing side more; both draws are made every time.
  const int d = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  const auto [roll10, roll3] = ZQLOAD::RandomWholes(p, {10, 3});
  if (s.WhatIfMode == 0 && d > 14 && (d >= 15 + roll10 || d >= (7 + roll3) * g.Period)) {
    w.mul(At(g.Score, off) > At(g.Score, def) ? 0.95 : 1.05);
  }

  if (s.TimeoutFocusTime >= 1) {
    const TimeoutFocusKind offense = At(s.TimeoutFocus, off), defense = At(s.TimeoutFocus, def);
    if (offense == TimeoutFocusKind::Offense) {
      w.mul(1.05);
    } else if (offense != TimeoutFocusKind::None) {
      w.mul(0.95);
    }
    if (defense == TimeoutFocusKind::Defense) {
      w.mul(0.95);
    } else if (defense != TimeoutFocusKind::None && defense != TimeoutFocusKind::Pressure) {
      w.mul(1.05);
    }
  }
  s.ShotChance = w.v;
}

void CalculateTurnoverChance(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
  const PlayerRecord& defender = PlayerOf(p, def, s.BallDefender);
  const StatLine& real = handler.Stats[kRealSet];
  const TeamRecord& offTeam = TeamOf(p, off);
  const TeamRecord& defTeam = TeamOf(p, def);
  const bool college = possession::IsCollege(handler);
  const PossessionState::HandlerWeightTerms& handlerTerms = HandlerTerms(p, off, g.BallHandler);

  // Base and player.
  Weight t;
  t.v = real.Turnovers;
  t.mul(0.93);
  if (college) t = CollegeTurnovers(t, handler);

  // Occasional team factors: about one call in five, and every call of the last regulation period.
  const int occasional = Roll(p, 5);
  if (s.WhatIfMode == 0 && (occasional == 1 || g.Period == rules.PeriodsPerGame)) {
    if (offTeam.Wins + offTeam.Losses >= 5) t.mul(1 - 0.003 * At(s.SeasonPointMargin, off));
    const int m = At(g.Score, off) - At(g.Score, def);
    if (m > 15 + Roll(p, 10)) {
    } else if (m < -15 - Roll(p, 10)) {
    } else if (m >= 3 + Roll(p, 6)) {
      t.mul(1.25);
    } else if (m <= -3 - Roll(p, 6)) {
      t.mul(0.75);
    }
    // Salary balance: what a random player of each five is paid against his side's record.
    if (rules.GameEra == 0 && s.MixedSeasonGame == 0 && Code(offTeam.DraftFlag) != 'D' &&
        Code(defTeam.DraftFlag) != 'D') {
      for (Side side : {off, def}) {
        const TeamRecord& team = side == off ? offTeam : defTeam;
        const int enough = 5 + Roll(p, 5);
        if (team.Wins + team.Losses >= enough && At(s.SideWinFraction, side) > 0)
          t = SalaryBalance(p, side, off, t);
      }
    }
  }

  // Defense and fatigue.
  if (handler.BaseYear <= 1954) t.mul(1.05);
  const double dforce = At(s.CourtDForceTotal, def);
  t.set(dforce / 26 * t.v);
  double a = dforce / 5;
  if (a < 1) a = 1;
  const double k = At(g.DefenseType, def) == 0 ? 4.2 : 6.2;
  t.mul((defender.ForceTurnoverRating + k) / (a + k));
  if (s.WhatIfMode == 0) {
    const auto [first, second] = ZQLOAD::RandomWholes(p, {5, 5});
    if (PlayerOf(p, off, possession::OnCourtPlace(p, off, first)).BaseYear !=
        PlayerOf(p, off, possession::OnCourtPlace(p, off, second)).BaseYear) {
      t.mul(1.1);
    }
  }
  if (t.v < 1) t.v = 1;
  if (s.BallHandlerUsageLevel > 0) t.mul(UsageFactor(0.08, s.BallHandlerUsageLevel));
  if (s.BallDefenderUsageLevel > 0) t.mul(UsageFactor(-0.06, s.BallDefenderUsageLevel));
  ++p.calibration.TurnoverCallCount;
  p.calibration.TurnoverDForceSum += dforce;

  // Teams and league.
  const char offType = Code(offTeam.TeamType), defType = Code(defTeam.TeamType);
  if (offType == 'C' || offType == 'O') t = MixedSeasonsTurnovers(p, off, t);
  const double r = At(s.CourtRatingTotal, off);
  double f = 1;
  if (r < 240) f = 1 + (240 - r) * 0.0035;
  if (r > 260) f = 1 - (r - 260) * 0.0035;
  if ((r < 240 || r > 260) && Code(offTeam.DraftFlag) != 'D') f = (f + 3) / 4;
  t.mul(std::clamp(f, 0.7, 1.3));
  if (BothDraftLeague(offTeam, defTeam)) t = DraftLeagueTurnovers(p, t);
  t.mul(CallAgainstOption(p, At(s.NaturalShotOption, off, g.BallHandler), 1.4, 1.8));
  if (!s.NeutralCourt) {
    if (off == Side::Visitor) t.mul(1.03);
    if (off == Side::Home) t.mul(0.97);
  }
  if (At(s.NoFouls, def) == 1) t.mul(0.25);
  if (At(s.StealFoul, def) == 1) t.mul(1.2);
  if (offType != 'P' || defType != 'P') t = TeamTypeTurnovers(offTeam, defTeam, t);
  if (Code(offTeam.Sex) == 'W') t.mul(1.3);
  if (Code(defTeam.Sex) == 'W') t.div(1.3);
  if (rules.AlternateReality == 1) {
    t.set((handler.FormModifier3 + 20) / 30.0 * t.v);
    t.set((defender.FormModifier2 + 20) / 30.0 * t.v);
  }
  if ((offType == 'C' && defType == 'C') || (offType == 'O' && defType == 'O')) {
    const int d = At(s.PlayerLevelFactor, off) - At(s.PlayerLevelFactor, def);
    if (d != 0) t.mul(d >= 7 ? 0.65 : (d <= -7 ? 1.35 : 1 - 0.05 * d));
  }
  const int available = At(s.AvailablePlayers, def);
  if (available <= 2) {
    t.mul(0.2);
  } else if (available <= 5) {
    t.mul(0.5);
  } else if (available == 6) {
    t.mul(0.9);
  }
  if (s.TimeoutFocusTime > 0) t = TimeoutFocusTurnovers(At(s.TimeoutFocus, off), At(s.TimeoutFocus, def), t);

  // Era.
  const double eraTurnovers = EraRow(p, college, s.ShooterSeasonYear).TO;
  const double gameTurnovers = GameEraLevel(p, college, At(s.CourtEraTurnovers, Side::Visitor),
                                            At(s.CourtEraTurnovers, Side::Home), &EraYearRecord::TO);
  t.set(Ratio(gameTurnovers, eraTurnovers) * t.v);
  if (offTeam.SeasonYear < 1973 && defTeam.SeasonYear > 1973) t.mul(0.85);
  if (t.v < 5) t.v = 5;

  // Fatigue and position.
  const double handlerEnergy = At(g.Energy, off, g.BallHandler);
  const double defenderEnergy = At(g.Energy, def, s.BallDefender);
  if (handlerEnergy <= 79) t.mul(1 + (80 - handlerEnergy) * 0.007);
  if (defenderEnergy <= 79) t.mul(1 - (80 - defenderEnergy) * 0.007);
  t.v = numtext::ToInt16(t.v + t.v * At(s.OffPositionPenalty, off) * 2.0);
  t.v = numtext::ToInt16(t.v - t.v * At(s.OffPositionPenalty, def) * 2.0);
  const std::int16_t floor = numtext::ToInt16(0.2 * t.v + 3);

  // Tactics adjustment, scaled by the ball handler's ball handling volume.
  Adjustment adj;
  const double w3 = handlerTerms.ThreeShare;
  const OffenseCall call = g.OffenseCall;
  if (possession::IsHalfCourtShotCall(p)) {
    static constexpr int kCoverage[7] = {0, -60, -30, 0, 30, 60, 0};
    if (s.BallCoverage >= 1 && s.BallCoverage <= 6)
      adj.v = static_cast<std::int16_t>(kCoverage[s.BallCoverage]);
    const int zone = At(g.DefenseType, def);
    if (zone == 1 || zone == 3) adj.add(-20);
    if (zone == 2) {
      adj.add(-20);
      if (call == OffenseCall::Inside) adj.add(-40);
    }
    // Help by call: DRIVE, INSIDE, OUTSIDE, THREE.
    static constexpr int kHelp[5][4] = {
        {0, 0, 0, 0}, {30, 60, -40, -80}, {-40, -80, 30, 60}, {40, 80, -60, -120}, {-60, -120, 40, 80}};
    const int help = At(g.DefenseHelp, def);
    const int column = call == OffenseCall::Drive     ? 0
                       : call == OffenseCall::Inside  ? 1
                       : call == OffenseCall::Outside ? 2
                                                      : 3;
    if (help >= 1 && help <= 4) adj.add(kHelp[help][column]);
    static constexpr int kPressure[5] = {0, 70, 40, 70, 100};
    const int pressure = At(g.DefensePressure, def);
    if (pressure >= 1 && pressure <= 4) adj.add(kPressure[pressure]);
    if (At(s.ShooterSafe, def, s.BallDefender) == 1) adj.add(-100);
    static constexpr int kPace[7] = {100, 40, 0, 40, 100, 0, 20};
    const int pace = At(g.Pace, off);
    if (pace >= 0 && pace <= 6) adj.add(kPace[pace]);
    if (s.UsePlayNow == 1) adj.add(20);
  }
  const double fastShare = At(p.teamSlots.FastbreakShare, off, g.BallHandler);
  for (const double term : handlerTerms.TurnoverRatingTerms) adj.add(term);
  const int n = FastbreakNumbers(p);
  double c = 0;
  if (s.ShotKind == ShotKinds::Three) {
    c = -40;
  } else if (call == OffenseCall::OffensiveRebound) {
    c = 45;
  } else if (call == OffenseCall::Inside) {
    c = 50;
  } else if (call == OffenseCall::Drive) {
    c = 35;
  } else if (call == OffenseCall::Outside) {
    c = -50;
  } else if (call == OffenseCall::Fastbreak) {
    static constexpr double kNumbers[5] = {0.1, -0.3, -0.7, -0.8, -0.9};
    if (n >= 0 && n <= 4) c = kNumbers[n] * t.v;
  }
  double x = handlerTerms.TurnoverShareTerm - 5 * n * fastShare;
  x = (1 - w3) * x - 40 * w3;
  adj.add(c);
  adj.add(-x);
  // The balance of the league's two groups in games between pro teams of one season.
  const TeamRecord& visitorTeam = off == Side::Visitor ? offTeam : defTeam;
  if (offType == 'P' && defType == 'P' && offTeam.SeasonYear == defTeam.SeasonYear) {
    const int year = std::clamp<int>(visitorTeam.SeasonYear, 0, 2050);
    const double share = At(p.settings.ConferenceBalance, year);
    const int offGroup = At(p.league.TeamConference, possession::TeamNumberOf(p, off));
    const int defGroup = At(p.league.TeamConference, possession::TeamNumberOf(p, def));
    if (offGroup == 1) adj.add(-(share - 0.5) * 10);
    if (offGroup == 2) adj.add(-((1 - share) - 0.5) * 10);
    if (defGroup == 1) adj.add((share - 0.5) * 10);
    if (defGroup == 2) adj.add(((1 - share) - 0.5) * 10);
  }
  // Famous defensive teams: the season is looked at before the city's text.
  if (defType == 'P' && ((defTeam.SeasonYear == 1992 && possession::TextIs(defTeam.City, "New York")) ||
                         (defTeam.SeasonYear == 1992 && possession::TextIs(defTeam.City, "Chicago")) ||
                         (defTeam.SeasonYear == 2009 && possession::TextIs(defTeam.City, "Los Angeles L")))) {
    t.mul(1.05);
  }
  adj.v = numtext::ToInt16(adj.v * handlerTerms.HandlingVolume);
  t.v = numtext::ToInt16(t.v + adj.v);
  if (t.v < floor) t.v = floor;
  if (0.01 * s.ShotChance > t.v) t.set(0.01 * s.ShotChance);
  s.TurnoverChance = t.v;
}

void CalculateFoulChance(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
  const PlayerRecord& defender = PlayerOf(p, def, s.BallDefender);
  const StatLine& real = handler.Stats[kRealSet];
  const int defenderGameFouls = defender.Stats[kGameSet].PersonalFouls;
  const TeamRecord& offTeam = TeamOf(p, off);
  const TeamRecord& defTeam = TeamOf(p, def);
  const bool college = possession::IsCollege(handler);
  const PossessionState::HandlerWeightTerms& handlerTerms = HandlerTerms(p, off, g.BallHandler);
  const int dq = rules.DisqualificationLevel;
  const int periods = rules.PeriodsPerGame;

  // Base: free-throw attempts turned into drawn fouls by the fouls per free-throw attempt on court.
  Weight f;
  const double q = Ratio(At(s.CourtEraFouls, Side::Visitor) + At(s.CourtEraFouls, Side::Home),
                         At(s.CourtEraFta, Side::Visitor) + At(s.CourtEraFta, Side::Home));
  f.set(real.FreeThrowsAttempted * q);
  f.set(f.v - handlerTerms.FoulMadeTerm);
  f.mul(0.93);
  f.mul(0.98);
  f.mul(0.96);
  if (dq != 0 && defenderGameFouls + 1 >= dq) f.mul(0.95);
  if (handlerTerms.FoulYearFactor != 0) f.mul(handlerTerms.FoulYearFactor);
  for (int step = 0; step < handlerTerms.FoulRatingSteps; ++step) f.mul(0.9);
  if (Code(offTeam.TeamType) == 'A' && handler.BaseYear == 1972) f.mul(0.8);
  if (Code(offTeam.TeamType) != 'P' || Code(defTeam.TeamType) != 'P') f = TeamTypeFouls(offTeam, defTeam, f);
  if (Code(offTeam.Sex) == 'W') f.mul(0.8);
  if (Code(defTeam.Sex) == 'W') f.div(0.8);
  if (s.WhatIfMode == 0) {
    const auto [first, second] = ZQLOAD::RandomWholes(p, {5, 5});
    if (PlayerOf(p, off, possession::OnCourtPlace(p, off, first)).BaseYear !=
        PlayerOf(p, off, possession::OnCourtPlace(p, off, second)).BaseYear) {
      f.mul(0.9);
    }
  }
  // Rebounders draw fewer fouls, the more so in eras of many misses.
  f.set(f.v - handlerTerms.FoulReboundTerm);
  if (s.BallHandlerUsageLevel > 0) f.mul(UsageFactor(-0.06, s.BallHandlerUsageLevel));
  if (s.BallDefenderUsageLevel > 0) f.mul(UsageFactor(0.08, s.BallDefenderUsageLevel));
  if (rules.ThreePointShot == 1 && handlerTerms.ThreeShooter) {
    f.mul(0.95);
    for (int step = 0; step < handlerTerms.FoulThreeSteps; ++step) f.mul(1.1);
  }
  for (int mark = 0; mark < handlerTerms.FoulFreeThrowMarks; ++mark) f.mul(0.99);
  if (college) f.mul(1.01);
  if (periods == 4) f.mul(g.Period == 1 ? 0.91 : 1.03);
  if (BothDraftLeague(offTeam, defTeam)) f.mul(0.95);

  // Era.
  const double eraFouls = EraRow(p, college, s.ShooterSeasonYear).PF;
  const double gameFouls = GameEraLevel(p, college, At(s.CourtEraFouls, Side::Visitor),
                                        At(s.CourtEraFouls, Side::Home), &EraYearRecord::PF);
  f.set(Ratio(gameFouls, eraFouls) * f.v);
  if (college) f = CollegeFouls(f, handler);
  if (Code(offTeam.DraftFlag) == 'D') f.mul(0.9);

  // Defense and score: the penalty situation, each test with its own draw.
  const int teamFouls = At(s.PersonalFouls, def, 0);
  const auto [penalty5, penalty7, penalty9] = ZQLOAD::RandomWholes(p, {3, 3, 3});
  f.mul(teamFouls > 5 + penalty5 ? 0.7 : 1.02);
  f.mul(teamFouls > 7 + penalty7 ? 0.4 : 1.02);
  f.mul(teamFouls > 9 + penalty9 ? 0.2 : 1.02);
  const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  if (g.Period >= periods) {
    f.mul(margin > 25 ? 0.3 : margin > 20 ? 0.5 : margin > 15 ? 0.7 : margin > 10 ? 0.9 : 1.05);
  }
  f.mul(CallAgainstOption(p, At(s.NaturalShotOption, off, g.BallHandler), 0.9, 0.8));
  if (!s.NeutralCourt) {
    if (off == Side::Visitor) f.mul(0.96);
    if (off == Side::Home) f.mul(1.04);
  }
  if (At(s.NoFouls, def) == 1) f.mul(0.1);
  if (g.Period == periods) {
    if (margin > 25 && g.GameClock < 1200) f.mul(0.5);
    if (margin > 20 && g.GameClock < 900) f.mul(0.5);
    if (margin > 15 && g.GameClock < 600) f.mul(0.5);
    if (margin > 10 && g.GameClock < 200) f.mul(0.5);
  }
  // The defenders' own foul rates against their eras'.
  const PossessionState::DefenderFoulTerms& terms = DefenderFouls(p, def);
  double s2 = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (!At(terms.Counted, slot)) continue;
    const bool man = At(g.DefenseType, def) == 0;
    double weight = man ? 0.9 : 0.95;
    if (possession::OnCourtPlace(p, def, slot) == s.BallDefender) weight = man ? 1.4 : 1.2;
    s2 += At(terms.FoulRate, slot) * weight;
  }
  if (terms.EraFouls != 0) f.mul(s2 / terms.EraFouls);
  const double handlerEnergy = At(g.Energy, off, g.BallHandler);
  const double defenderEnergy = At(g.Energy, def, s.BallDefender);
  if (handlerEnergy <= 79) f.mul(1 - (80 - handlerEnergy) * 0.005);
  if (defenderEnergy <= 79) f.mul(1 + (80 - defenderEnergy) * 0.005);
  f.v = numtext::ToInt16(f.v - f.v * At(s.OffPositionPenalty, off) * 2.0);
  f.v = numtext::ToInt16(f.v + f.v * At(s.OffPositionPenalty, def) * 2.0);
  const std::int16_t floor = numtext::ToInt16(0.2 * f.v + 1);

  // Tactics adjustment.
  Adjustment adj;
  const OffenseCall call = g.OffenseCall;
  if (possession::IsHalfCourtShotCall(p)) {
    static constexpr int kCoverage[7] = {0, -100, -70, 0, 20, 50, 900};
    if (s.BallCoverage >= 1 && s.BallCoverage <= 6)
      adj.v = static_cast<std::int16_t>(kCoverage[s.BallCoverage]);
    if (s.BallCoverage == 6) {
      const int late = Roll(p, 300);
      if (g.Period >= periods && g.GameClock < 50 + late) adj.v = 995;
    }
    static constexpr int kPressure[5] = {0, 60, 40, 80, 100};
    const int pressure = At(g.DefensePressure, def);
    if (pressure >= 1 && pressure <= 4) adj.add(kPressure[pressure]);
    ++p.calibration.FoulCallCount;
    p.calibration.FoulCallAdjustmentSum += adj.v;
    if (At(s.ShooterSafe, def, s.BallDefender) == 1) adj.add(-100);
    if (dq != 0 && defenderGameFouls + 1 >= dq) adj.add(-50);
  }
  double c = 0;
  if (s.ShotKind == ShotKinds::Three) {
    c = -40;
  } else if (call == OffenseCall::OffensiveRebound) {
    c = 25;
  } else if (call == OffenseCall::Inside) {
    c = 30;
  } else if (call == OffenseCall::Drive) {
    c = 25;
  } else if (call == OffenseCall::Outside) {
    c = -30;
  } else if (call == OffenseCall::Fastbreak) {
    c = FastbreakNumbers(p);
  }
  adj.add(c);
  adj.add(-handlerTerms.FoulShareTerm);
  for (const double term : handlerTerms.FoulRatingTerms) adj.add(term);
  adj.v = numtext::ToInt16(adj.v * handlerTerms.HandlingVolume);
  f.v = numtext::ToInt16(f.v + adj.v);
  if (f.v < floor) f.v = floor;
  if (0.01 * s.ShotChance > f.v) f.set(0.01 * s.ShotChance);
  // Thin benches in a league where players foul out, and the last seconds.
  if (dq != 0 && s.WhatIfMode == 0) {
    const int available = At(s.AvailablePlayers, def);
    if (available <= 6) {
      f.v = 0;
    } else if (available == 7) {
      f.mul(0.3);
    }
  }
  if (s.WhatIfMode == 0 && g.GameClock < 30) f.v = 0;
  s.FoulChance = f.v;
}

}  // namespace ZQFINDRESULT
