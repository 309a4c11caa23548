// The make chances of a shot, per 1000: the ball handler's own percentage against his era's, brought to
// the level of the game and passed through a fixed sequence of corrections, each rounded at once.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/possession/find_result.h"
#include "engine/possession/step_values.h"
#include "program/codes.h"
#include "program/roster_place.h"

namespace ZQFINDRESULT {
namespace {

using possession::At;
using possession::CallIs;
using possession::Code;
using possession::EraRow;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Ratio;
using possession::Roll;
using possession::TeamOf;

// A chance under correction: a Long per 1000, rounded after every step.
struct Chance {
  std::int32_t v = 0;
  void mul(double f) { v = numtext::CLng(v * f); }
  void div(double f) { v = numtext::CLng(v / f); }
  void add(double d) { v = numtext::CLng(v + d); }
};

// The season-usage level 0..3 of a player: how far his games and minutes this season run past his
// real season. `storedFirst`: outside a game in progress the stored level is taken before the
// minutes-per-game exemption (the two-point chance's ball handler), else after it.
int UsageLevel(const Program& p, Side side, RosterPlace place, bool storedFirst) {
  const RulesRecord& rules = p.league.LeagueRules;
  const PlayerRecord& r = p.teamSlots.Player(side, place);
  const StatLine real = r.Stats[kRealSet];
  const StatLine replay = r.Stats[kReplaySet];
  int level = 0;
  if (real.Games < rules.UsageGamesExemption || rules.UsageGamesExemption == 0) {
    if (real.Games > 0) {
      const double ratio = (replay.Games + 1.0) / real.Games;
      for (int j = 1; j <= 3; ++j) {
        if (ratio > (rules.UsageGamesLevels[j] + 100) / 100.0) level = j;
      }
    }
  }
  if (real.Minutes < 100 * rules.UsageMinutesExemption || rules.UsageMinutesExemption == 0) {
    if (real.Minutes > 0) {
      const double ratio =
          (replay.Minutes + p.session.game.PlayingTime[side][place.Index()] / 600.0) / real.Minutes;
      for (int j = 1; j <= 3; ++j) {
        if (ratio > (rules.UsageMinutesLevels[j] + 100) / 100.0 && level < j) level = j;
      }
    }
  }
  const bool inGame = p.session.flags.GameInProgress;
  if (storedFirst && !inGame) level = p.session.possession.StoredUsageLevels[side][place.Index()];
  if (rules.MinutesPerGameExemption != 0) {
    const double perGame = replay.Games == 0 ? 0 : static_cast<double>(replay.Minutes) / replay.Games;
    if (perGame < rules.MinutesPerGameExemption) level = 0;
  }
  if (!storedFirst && !inGame) level = p.session.possession.StoredUsageLevels[side][place.Index()];
  return level;
}

// Whether the season-usage penalties apply: in a game in progress only in a non-exhibition game with
// the rule on; outside a game always.
bool UsagePenaltiesApply(const Program& p) {
  const bool on =
      p.league.LeagueRules.UsagePenalties == 1 && p.session.flags.GameType != GameType::Exhibition;
  return on || !p.session.flags.GameInProgress;
}

// The court slot of the ball handler among the offense's five; 0 when he is not on court.
int HandlerSlot(const Program& p) {
  int slot = 0;
  for (int j = 1; j <= 5; ++j) {
    if (OnCourtPlace(p, p.session.game.OffenseSide, j) == p.session.game.BallHandler) slot = j;
  }
  return slot;
}

// The open-status correction of the ball handler's slot.
int OpenStatusTerm(const Program& p) {
  const int slot = HandlerSlot(p);
  if (slot < 1) return 0;
  switch (At(p.session.possession.SlotOpenStatus, slot)) {
    case 1:
      return -30;
    case 2:
      return -10;
    case 3:
      return 10;
    default:
      return -60;
  }
}

// Hurried shots: x f under two minutes, and once more at each of the marks 20, 15, 10 and 5 tenths.
void Hurry(Chance& c, int clock, double f) {
  if (clock < 1200) c.mul(f);
  for (int mark : {20, 15, 10, 5}) {
    if (clock <= mark) c.mul(f);
  }
}

// Whether the defender is out of position: not the man of the ball handler's slot and playing none of
// its position. A ball handler whom a lineup change took off the court has no slot (0): nobody stands
// there.
bool DefenderSwitched(const Program& p) {
  const int slot = p.session.possession.BallHandlerSlot;
  const int defender = p.session.possession.BallDefender;
  const int atSlot = slot >= 1 && slot <= 5 ? OnCourtPlace(p, p.session.game.DefenseSide, slot) : 0;
  if (atSlot == defender) return false;
  const PlayerRecord& d = PlayerOf(p, p.session.game.DefenseSide, defender);
  return d.PrimaryPosition != slot && d.SecondaryPosition != slot && d.SpotPosition != slot;
}

// The league's two groups in a game between pro teams of one season: the offense gains by its group's
// strength, the defense takes it away. `weight`: 20 for two-point, 15 for three-point shots.
void GroupStrength(const Program& p, Chance& c, double weight) {
  const int year = std::clamp<int>(TeamOf(p, Side::Visitor).SeasonYear, 0, 2050);
  const double share = At(p.settings.ConferenceBalance, year);
  const int offGroup = At(p.league.TeamConference, possession::TeamNumberOf(p, p.session.game.OffenseSide));
  const int defGroup = At(p.league.TeamConference, possession::TeamNumberOf(p, p.session.game.DefenseSide));
  if (offGroup == 1) c.add((share - 0.5) * weight);
  if (offGroup == 2) c.add((0.5 - share) * weight);
  if (defGroup == 1) c.add(-(share - 0.5) * weight);
  if (defGroup == 2) c.add(-(0.5 - share) * weight);
}

bool SameProSeason(const Program& p) {
  return Code(TeamOf(p, Side::Visitor).TeamType) == 'P' && Code(TeamOf(p, Side::Home).TeamType) == 'P' &&
         TeamOf(p, Side::Visitor).SeasonYear == TeamOf(p, Side::Home).SeasonYear;
}

// The two-point percentage of a season line: (FGM - 3PM) / (FGA - 3PA).
double TwoPointPct(const StatLine& line) {
  const int attempts = line.FieldGoalsAttempted - line.ThreesAttempted;
  return attempts == 0 ? 0 : static_cast<double>(line.FieldGoalsMade - line.ThreesMade) / attempts;
}

// The three-point percentage of an era row: 3PM / 3PA, 0 without attempts.
double EraThreePct(const EraYearRecord& row) { return row.ThreePA == 0 ? 0 : row.ThreePM / row.ThreePA; }

// The era three-point percentage of a season without three-point data, by the shooter's base year.
double FallbackThreePct(const Program& p, int baseYear, bool college) {
  double e;
  if (baseYear <= 1950) {
    e = 0.261;
  } else if (baseYear <= 1960) {
    e = 0.271;
  } else if (baseYear <= 1970) {
    e = 0.281;
  } else if (baseYear <= 1980) {
    e = EraThreePct(EraRow(p, false, 1985));
  } else {
    e = EraThreePct(EraRow(p, false, 1996));
  }
  return college ? e - 0.01 : e;
}

}  // namespace

void CalculateTwoPointChance(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int periods = rules.PeriodsPerGame;
  PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
  const PlayerRecord& defender = PlayerOf(p, def, s.BallDefender);
  const StatLine real = handler.Stats[kRealSet];
  const StatLine replay = handler.Stats[kReplaySet];
  const TeamRecord& offTeam = TeamOf(p, off);
  const TeamRecord& defTeam = TeamOf(p, def);
  const bool college = possession::IsCollege(handler);
  const OffenseCall call = g.OffenseCall;

  // Set-up and base rate.
  if (!college && (s.ShooterSeasonYear == 0 || g.BallHandler == 0)) s.ShooterSeasonYear = 2017;
  const EraYearRecord& row = EraRow(p, college, s.ShooterSeasonYear);
  const double eraTwoAttempts = row.FGA - row.ThreePA;
  const double eraPct = eraTwoAttempts == 0 ? 0 : (row.FGM - row.ThreePM) / eraTwoAttempts;
  double shooterPct =
      (real.FieldGoalsMade - real.ThreesMade) / (real.FieldGoalsAttempted - real.ThreesAttempted + 1.0) +
      At(p.teamSlots.ShootingForm, off, g.BallHandler);
  double target = (At(s.CourtEraTwoPct, Side::Visitor) + At(s.CourtEraTwoPct, Side::Home)) / 2;
  const int gameEra = rules.GameEra;
  if (gameEra == 1) target = college ? 0.355 : 0.455;
  if (gameEra >= 2 && gameEra <= 7) {
    const EraYearRecord& decade = EraRow(p, college, possession::GameEraSeason(gameEra));
    target = Ratio(decade.FGM, decade.FGA);
  }
  if (Code(offTeam.Sex) == 'W') target *= 0.95;
  if (shooterPct > 1) shooterPct = 0.3;
  Chance c;
  c.v = numtext::CLng(Ratio(shooterPct, eraPct) * 1000 * target) - 7;

  // Game situation.
  const int dq = rules.DisqualificationLevel;
  if (dq > 0 && defender.Stats[kGameSet].PersonalFouls + 1 >= dq) c.mul(1.02);
  if (college) c.v -= 14;
  if (Code(offTeam.DraftFlag) == 'D') {
    c.add(5.5 * (At(s.CourtPassingTotal, off) - 18));
  } else {
    c.add(2 * (At(s.CourtPassingTotal, off) - At(s.ExpectedPassingTotal, off)));
  }
  const int natural = At(s.NaturalShotOption, off, g.BallHandler);
  if (call == OffenseCall::Inside && natural == 2) c.mul(0.95);
  if (call == OffenseCall::Inside && natural == 3) c.mul(0.9);
  if (call == OffenseCall::Outside && (natural == 1 || natural == 3)) c.mul(0.95);
  const int d1 = Roll(p, 5);
  if ((d1 == 1 || g.Period == periods) && s.WhatIfMode == 0) {
    if (offTeam.Wins + offTeam.Losses >= 5) c.mul(1 + 0.002 * At(s.SeasonPointMargin, off));
    if (defTeam.Wins + defTeam.Losses >= 5) c.mul(1 - 0.002 * At(s.SeasonPointMargin, def));
    const int diff = At(g.Score, off) - At(g.Score, def);
    if (diff > 15 + Roll(p, 10)) {
    } else if (diff < -15 - Roll(p, 10)) {
    } else if (diff >= 3 + Roll(p, 6)) {
      c.mul(0.94);
    } else if (diff <= -3 - Roll(p, 6)) {
      c.mul(1.06);
    }
  }
  // Real against replay shooting.
  const int r1 = Roll(p, 50);
  const int r2 = Roll(p, 10);
  if (gameEra == 0 && s.WhatIfMode == 0 && s.MixedSeasonGame == 0 && Code(offTeam.DraftFlag) != 'D' &&
      real.FieldGoalsMade - real.ThreesMade >= 50 + r1 &&
      replay.FieldGoalsMade - replay.ThreesMade >= 10 + r2) {
    c.add(std::clamp((TwoPointPct(real) - TwoPointPct(replay)) * 1000 * 1.5, -75.0, 75.0));
  }
  const double handlerEnergy = At(g.Energy, off, g.BallHandler);
  const double defenderEnergy = At(g.Energy, def, s.BallDefender);
  if (handlerEnergy <= 79) c.mul(1 - 0.002 * (80 - handlerEnergy));
  if (defenderEnergy <= 79) c.mul(1 + 0.002 * (80 - defenderEnergy));
  if (UsagePenaltiesApply(p)) {
    s.BallHandlerUsageLevel = UsageLevel(p, off, RosterPlace{g.BallHandler}, true);
    if (s.BallHandlerUsageLevel > 0) c.mul(1 - 0.05 * std::pow(s.BallHandlerUsageLevel, 1.3));
    s.BallDefenderUsageLevel = UsageLevel(p, def, RosterPlace{s.BallDefender}, false);
    if (s.BallDefenderUsageLevel > 0) c.mul(1 + 0.05 * std::pow(s.BallDefenderUsageLevel, 1.3));
  }

  // Matchup and team.
  c.add(-c.v * At(s.OffPositionPenalty, off) / 2.0);
  c.add(c.v * At(s.OffPositionPenalty, def) / 2.0);
  if (DefenderSwitched(p)) c.v += 4;
  int playType = 0;
  if (call == OffenseCall::Inside) playType = 1;
  if (call == OffenseCall::Outside) playType = 2;
  if (call == OffenseCall::Drive) playType = 4;
  if (call == OffenseCall::Fastbreak) playType = 5;
  if (playType > 0) {
    const int frequency = handler.ShotSelection[playType];
    if (frequency == 5) c.v -= 40;
    if (frequency == 4) c.v -= 20;
  }
  if (s.HeightMismatch >= 1) c.v += 3 * s.HeightMismatch;
  const double r = At(s.CourtRatingTotal, off);
  if (r < 240 || r > 260) {
    double a = r < 240 ? 0.5 * (r - 240) : 0.5 * (r - 260);
    if (Code(offTeam.DraftFlag) != 'D') a = (a + 3) / 4;
    c.add(std::clamp(a, -50.0, 50.0));
  }
  c.add((s.CoverageAverage - s.CoverageFactor) * 5.5);
  if (rules.AlternateReality == 1) {
    c.v += 7 * (handler.FormModifier1 - 10) + 7 * (handler.FormModifier2 - 10);
    for (int slot = 1; slot <= 5; ++slot) {
      c.add(0.6 * (PlayerOf(p, off, OnCourtPlace(p, off, slot)).FormModifier5 - 10));
    }
  }
  if (Code(handler.PlayerType) == 'A') c.v -= 10;
  static constexpr int kShortBench[7] = {100, 100, 100, 60, 50, 40, 30};
  const int available = At(s.AvailablePlayers, def);
  if (available <= 6) c.v += kShortBench[std::max(available, 0)];
  if (At(s.StealFoul, def) == 1) c.v += 50;
  if (row.FGA != 0) {
    const double e = row.FGM / row.FGA;
    if (e < 0.45) c.add(-(0.45 - e) * 100);
  }
  const char offType = Code(offTeam.TeamType), defType = Code(defTeam.TeamType);
  if ((offType == 'C' && defType == 'C') || (offType == 'O' && defType == 'O')) {
    if (handler.StrengthOfSchedule < 1 || handler.StrengthOfSchedule > 10) {
      handler.StrengthOfSchedule = offTeam.ScheduleStrength;
    }
    c.v += 8 * (At(s.PlayerLevelFactor, off) - At(s.PlayerLevelFactor, def));
  }
  if (p.session.flags.PlayoffMode || offTeam.Wins + offTeam.Losses > 82) c.v -= 14;
  if (real.FieldGoalsAttempted < 20) c.v = std::clamp<std::int32_t>(c.v, 200, 500);

  // The rating model and the coverage.
  const auto& slots = p.teamSlots;
  const int vp = numtext::CLng((handler.InsideRating - 5.1) * 15 + 49);
  const int vi = numtext::CLng((handler.InsideRating - 5.7) * 15 + 59);
  const int vo = numtext::CLng((handler.OutsideRating - 5.5) * 15 - 98);
  const int vd = (handler.DriveRating - 5) * 15 - 48;
  const int vf = numtext::CLng((handler.FastbreakRating - 6.5) * 15 + 140);
  c.add(-(vp * At(slots.PutbackShare, off, g.BallHandler) + vi * At(slots.InsideShare, off, g.BallHandler) +
          vo * At(slots.OutsideShare, off, g.BallHandler) + vd * At(slots.DriveShare, off, g.BallHandler) +
          vf * At(slots.FastbreakShare, off, g.BallHandler)));
  if (s.CoverageFactor == 0) {
    s.TwoPointChance = c.v;
    return;
  }
  c.v = ApplyCoverageAdjustment(p, c.v, std::clamp(s.CoverageAverage / s.CoverageFactor, 0.3, 1.7));
  if (call == OffenseCall::OffensiveRebound && (s.ReboundState == 1 || s.ReboundState == 2)) c.v += vp;
  if (call == OffenseCall::Inside) c.v += vi;
  if (call == OffenseCall::Outside) c.v += vo;
  if (call == OffenseCall::Drive) c.v += vd;
  if (call == OffenseCall::Fastbreak) {
    c.v += vf;
    static constexpr double kNumbers[5] = {1.03, 1.12, 1.27, 1.45, 1.6};
    const int n = s.FastbreakAttackers - s.FastbreakDefenders;
    if (n >= 0 && n <= 4) c.mul(kNumbers[n]);
    if (s.Breakaway == 1) c.mul(1.8);
  }

  // Team level.
  const int inside = handler.RealInsidePct;
  if (inside >= 90) {
    c.v += 20;
  } else if (inside == 70 || inside == 80) {
    c.v += 1;
  } else if (inside == 60) {
    c.v += 5;
  } else if (inside <= 40) {
    c.v -= 10;
  }
  auto typeTerm = [](const TeamRecord& team) {
    switch (Code(team.TeamType)) {
      case 'C':
      case 'O':
        return 100;
      case 'A':
        return team.SeasonYear < 1970 ? 60 : (team.SeasonYear < 1973 ? 40 : 20);
      default:
        return 0;
    }
  };
  c.v += typeTerm(defTeam) - typeTerm(offTeam);
  if (Code(offTeam.Sex) == 'W') c.mul(0.8);
  if (Code(offTeam.Sex) == 'M') c.mul(1.2);
  if (Code(defTeam.Sex) == 'W') c.div(0.8);
  if (Code(defTeam.Sex) == 'M') c.div(1.2);
  if (call == OffenseCall::Drive || call == OffenseCall::Inside || call == OffenseCall::Outside)
    c.v += OpenStatusTerm(p);
  static constexpr int kPace[7] = {-40, -20, 0, -20, -40, 0, -20};
  const int pace = At(g.Pace, off);
  if (pace >= 0 && pace <= 6) c.v += kPace[pace];
  if (At(s.QuickShot, off) == 1) Hurry(c, g.GameClock, 0.9);
  if (At(s.LastShot, off) == 1) Hurry(c, g.GameClock, 0.95);
  if (!s.NeutralCourt) {
    const int home = off == Side::Home ? 1 : -1;
    c.v += 9 * home;
    if (periods == 2) c.v += 5 * home;
  }
  if (SameProSeason(p) && c.v > 50 && c.v < 900) GroupStrength(p, c, 20);

  // The tactical adjustment.
  std::int16_t adj = 0;
  auto adjAdd = [&adj](double d) { adj = numtext::ToInt16(adj + d); };
  if (s.ShooterLeftOpen == 1) adjAdd(200);
  const int d6 = Roll(p, 3000);
  if (g.Period >= periods && g.GameClock < 600 + d6 &&
      std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home)) < 10 && !s.PlayAnalysisShown) {
    adjAdd((handler.ClutchRating - 5) * 15);
  }
  if (At(s.NoFouls, def) == 1) adjAdd(100);
  // Coverage on the ball handler by call: "Off", "Loose", "Tight", "Deny".
  auto coverageTerm = [&](int off1, int loose, int tight, int deny) {
    switch (s.BallCoverage) {
      case 1:
        adjAdd(off1);
        break;
      case 2:
        adjAdd(loose);
        break;
      case 4:
        adjAdd(tight);
        break;
      case 5:
        adjAdd(deny);
        break;
      default:
        break;
    }
  };
  if (call == OffenseCall::Drive) coverageTerm(-70, -40, 20, 50);
  if (call == OffenseCall::Inside) coverageTerm(50, 20, -40, -70);
  if (call == OffenseCall::Outside) coverageTerm(60, 30, -30, -60);
  if (At(s.ShooterSafe, def, s.BallDefender) == 1) adjAdd(100);
  const bool doubles = p.session.flow.DefenseSwitched != 1;
  if (call == OffenseCall::Inside || call == OffenseCall::Outside) {
    const int rating = call == OffenseCall::Inside ? handler.InsideRating : handler.OutsideRating;
    int x = numtext::CLng((10 - rating) / 10.0 * (110 - handler.OffenseRating));
    if (x < 0) x = 0;
    if (call == OffenseCall::Inside && At(s.DoubleTeamInside, off, g.BallHandler) == 1 && doubles)
      adjAdd(-90 - x);
    if (call == OffenseCall::Outside && At(s.DoubleTeamOutside, off, g.BallHandler) == 1 && doubles)
      adjAdd(-70 - x);
    for (int slot = 1; slot <= 5; ++slot) {
      const int mate = OnCourtPlace(p, off, slot);
      if (mate == g.BallHandler || s.DoubleTeamCount < 1 || !doubles) continue;
      const int option = At(g.ShotOption, off, mate);
      if ((option == 1 && At(s.DoubleTeamInside, off, mate) == 1) ||
          (option == 2 && At(s.DoubleTeamOutside, off, mate) == 1) ||
          (option == 3 && At(s.DoubleTeamThree, off, mate) == 1)) {
        adjAdd(20 * s.DoubleTeamCount);
      }
    }
  }
  const int zone = At(g.DefenseType, def);
  if (zone == 2 && call == OffenseCall::Inside) adjAdd(-30);
  if (zone == 2 && call == OffenseCall::Outside) adjAdd(30);
  if (zone == 3 && call == OffenseCall::Inside) adjAdd(30);
  if (zone == 3 && call == OffenseCall::Outside) adjAdd(-30);
  // Help by call: DRIVE, INSIDE, OUTSIDE.
  static constexpr int kHelp[5][3] = {
      {0, 0, 0}, {-10, -20, 40}, {10, 40, -10}, {-40, -60, 100}, {40, 80, -50}};
  const int help = At(g.DefenseHelp, def);
  if (help >= 1 && help <= 4) {
    if (call == OffenseCall::Drive) adjAdd(kHelp[help][0]);
    if (call == OffenseCall::Inside) adjAdd(kHelp[help][1]);
    if (call == OffenseCall::Outside) adjAdd(kHelp[help][2]);
  }
  if (possession::IsHalfCourtShotCall(p)) {
    static constexpr int kPressure[5] = {0, 20, 30, 40, 50};
    const int pressure = At(g.DefensePressure, def);
    if (pressure >= 1 && pressure <= 4) adjAdd(kPressure[pressure]);
  }
  if (call == OffenseCall::Inside) {
    adjAdd(0.4 * (possession::RatingPower17(handler.InsideRating) - std::pow(5.7, 1.7)));
    if (inside >= 80 && handler.OffenseRating >= 100 && handler.InsideRating >= 9) adjAdd(20);
    if (inside >= 90 && handler.OffenseRating >= 70 && handler.InsideRating >= 10) adjAdd(15);
  }
  if (call == OffenseCall::Outside) {
    double f = 1 + handler.OutsideRating - handler.DriveRating;
    if (f < 0.2) f = 0.2;
    adjAdd(0.4 * (possession::RatingPower17(handler.OutsideRating) - std::pow(5.5, 1.7)) * f);
    if (inside <= 20 && handler.OffenseRating >= 100 && handler.InsideRating >= 9 &&
        handler.DriveRating <= 5) {
      adjAdd(20);
    }
  }
  if (call == OffenseCall::Drive)
    adjAdd(0.4 * (possession::RatingPower17(handler.DriveRating) - std::pow(5, 1.7)));
  int code = playType;
  if (call == OffenseCall::OffensiveRebound) code = 1;
  if (call == OffenseCall::Drive) code = 2;
  if (call == OffenseCall::Inside) code = 3;
  if (call == OffenseCall::Outside) code = 4;
  if (call == OffenseCall::Three) code = 5;
  if (call == OffenseCall::Fastbreak) code = 6;
  ++At(p.calibration.ShotTypeAttempts, code);
  At(p.calibration.ShotTypeAdjustmentSum, code) += adj;
  if (possession::TextIs(p.league.Teams.at(13).City, "Hawaii")) c.v -= 18;
  s.TwoPointAdjustment = adj;
  c.v += adj;
  if (c.v < 0) c.v = 0;
  s.TwoPointChance = c.v;
}

void CalculateThreePointChance(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int periods = rules.PeriodsPerGame;
  const PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
  const PlayerRecord& defender = PlayerOf(p, def, s.BallDefender);
  const StatLine real = handler.Stats[kRealSet];
  const StatLine replay = handler.Stats[kReplaySet];
  const TeamRecord& offTeam = TeamOf(p, off);
  const TeamRecord& defTeam = TeamOf(p, def);
  const bool college = possession::IsCollege(handler);
  const OffenseCall call = g.OffenseCall;

  // Era, shooter and target percentages.
  const EraYearRecord& row = EraRow(p, college, s.ShooterSeasonYear);
  double e = row.ThreePM / (row.ThreePA + 0.1);
  if (e == 0) {
    e = FallbackThreePct(p, handler.BaseYear, college);
    At(s.CourtEraThreePct, off) = e;
  }
  if (At(s.CourtEraThreePct, def) == 0)
    At(s.CourtEraThreePct, def) = FallbackThreePct(p, handler.BaseYear, college);
  if (Code(offTeam.Sex) == 'W') {
    At(s.CourtEraThreePct, Side::Visitor) *= 0.94;
    At(s.CourtEraThreePct, Side::Home) *= 0.94;
  }
  double shooter = real.ThreesMade / (real.ThreesAttempted + 0.1);
  if (std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home)) <= 10)
    shooter += At(p.teamSlots.ShootingForm, off, g.BallHandler);
  if (handler.BaseYear <= (college ? 1985 : 1978) && rules.ThreePointShot == 1 && real.ThreesAttempted < 10) {
    shooter = e + 0.01 * (handler.OutsideRating - 7);
  }
  double target = (At(s.CourtEraThreePct, Side::Visitor) + At(s.CourtEraThreePct, Side::Home)) / 2;
  switch (rules.GameEra) {
    case 1:
      target = college ? 0.341 : 0.351;
      break;
    case 2:
      target = college ? 0.251 : 0.261;
      break;
    case 3:
      target = college ? 0.261 : 0.271;
      break;
    case 4:
      target = college ? 0.271 : 0.281;
      break;
    case 5:
      target = EraThreePct(EraRow(p, college, college ? 1986 : 1985));
      break;
    case 6:
      target = EraThreePct(EraRow(p, college, 1995));
      break;
    case 7:
      target = EraThreePct(EraRow(p, college, 2005));
      break;
    default:
      break;
  }
  Chance c;
  if (rules.GameEra == 0) {
    c.v = numtext::CLng(1000 * shooter +
                        (At(s.CourtEraThreePct, def) - At(s.CourtEraThreePct, off)) * 1000 / 2);
  } else {
    c.v = numtext::CLng(Ratio(shooter, e) * 1000 * target);
  }
  c.v += 10;
  if (c.v > 1000 * shooter + 200) c.v = numtext::CLng(1000 * shooter + 200);

  if (Code(offTeam.DraftFlag) == 'D') {
    c.add(5.5 * (At(s.CourtPassingTotal, off) - 18));
  } else {
    c.add(2 * (At(s.CourtPassingTotal, off) - At(s.ExpectedPassingTotal, off)));
  }
  const int r5 = Roll(p, 5);
  if (s.WhatIfMode == 0 && (r5 == 1 || g.Period == periods)) {
    if (offTeam.Wins + offTeam.Losses > 4) c.mul(1 + 0.002 * At(s.SeasonPointMargin, off));
    if (defTeam.Wins + defTeam.Losses > 4) c.mul(1 - 0.002 * At(s.SeasonPointMargin, def));
    const int d = At(g.Score, off) - At(g.Score, def);
    if (d > 15 + Roll(p, 10)) {
    } else if (d < -15 - Roll(p, 10)) {
    } else if (d >= 3 + Roll(p, 6)) {
      c.mul(0.95);
    } else if (d <= -3 - Roll(p, 6)) {
      c.mul(1.05);
    }
  }
  const int r25 = Roll(p, 25);
  const int r10 = Roll(p, 10);
  if (rules.GameEra == 0 && s.WhatIfMode == 0 && s.MixedSeasonGame == 0 && Code(offTeam.DraftFlag) != 'D' &&
      real.ThreesMade >= 25 + r25 && replay.ThreesMade >= 10 + r10) {
    const double realPct = Ratio(real.ThreesMade, real.ThreesAttempted);
    const double replayPct = Ratio(replay.ThreesMade, replay.ThreesAttempted);
    c.add(std::clamp((realPct - replayPct) * 1000 * 1.5, -50.0, 50.0));
  }
  const int natural = At(s.NaturalShotOption, off, g.BallHandler);
  if (call == OffenseCall::Three && natural != 3) {
    if (natural == 1) c.mul(0.9);
    if (natural == 2) c.mul(0.95);
  }
  const double handlerEnergy = At(g.Energy, off, g.BallHandler);
  const double defenderEnergy = At(g.Energy, def, s.BallDefender);
  if (handlerEnergy <= 79) c.mul(1 - 0.002 * (80 - handlerEnergy));
  if (defenderEnergy <= 79) c.mul(1 + 0.002 * (80 - defenderEnergy));
  if (UsagePenaltiesApply(p)) {
    s.BallHandlerUsageLevel = UsageLevel(p, off, RosterPlace{g.BallHandler}, false);
    if (s.BallHandlerUsageLevel > 0) c.mul(1 - 0.05 * std::pow(s.BallHandlerUsageLevel, 1.3));
    s.BallDefenderUsageLevel = UsageLevel(p, def, RosterPlace{s.BallDefender}, false);
    if (s.BallDefenderUsageLevel > 0) c.mul(1 + 0.05 * std::pow(s.BallDefenderUsageLevel, 1.3));
  }
  c.v = numtext::CLng(c.v - c.v * At(s.OffPositionPenalty, off) / 2.0);
  c.v = numtext::CLng(c.v + c.v * At(s.OffPositionPenalty, def) / 2.0);
  if (DefenderSwitched(p)) c.v += 2;
  if (handler.BaseYear > (college ? 1985 : 1978)) {
    if (real.ThreesAttempted == 0) {
      c.v = 0;
    } else if (real.ThreesAttempted <= 9) {
      c.mul(0.5);
      c.v = std::min<std::int32_t>(c.v, 250);
    } else if (real.ThreesAttempted <= 29) {
      c.mul(0.8);
      c.v = std::min<std::int32_t>(c.v, 300);
    }
  }
  if (call == OffenseCall::OffensiveRebound) {
    c.mul(0.99);
  } else if (call == OffenseCall::Fastbreak) {
    c.mul(1.02);
    c.mul(1 - 0.01 * (handler.FastbreakRating - 6));
  } else {
    c.mul(0.97);
  }
  if (p.session.flags.PlayoffMode || offTeam.Wins + offTeam.Losses > 82) c.v -= 14;
  if (s.LastSecondShot == 1) {
    c.mul(0.3);
  } else {
    c.v += 5;
  }
  if (college && possession::IsCollege(defender)) c.v += 2;
  const double r = At(s.CourtRatingTotal, off);
  if (r < 240 || r > 260) {
    double a = r < 240 ? 0.3 * (r - 240) : 0.3 * (r - 260);
    if (Code(offTeam.DraftFlag) != 'D') a = (a + 3) / 4;
    c.add(std::clamp(a, -30.0, 30.0));
  }
  // Coverage; the maker's switch may leave out either part while he calibrates.
  const bool frame = s.TestToolsFrameVisible;
  const int check = s.DefenseRatingsCheck;
  if (!(frame && check == 0)) {
    const double ratio = s.CoverageFactor > 0 ? s.CoverageAverage / s.CoverageFactor : 1;
    c.v = ApplyCoverageAdjustment(p, c.v, ratio);
  }
  if (!frame || check == 1) c.add((s.CoverageAverage - s.CoverageFactor) * 5.5);
  const char offType = Code(offTeam.TeamType), defType = Code(defTeam.TeamType);
  if ((offType == 'C' && defType == 'C' && c.v > 100) || (offType == 'O' && defType == 'O')) {
    c.v += 7 * (At(s.PlayerLevelFactor, off) - At(s.PlayerLevelFactor, def));
  }
  if (rules.AlternateReality == 1) c.v += 5 * handler.FormModifier1 - 50;
  if (At(s.StealFoul, def) == 1) c.v += 35;
  static constexpr int kShortBench[7] = {80, 80, 80, 50, 40, 30, 20};
  const int available = At(s.AvailablePlayers, def);
  if (available <= 6) c.v += kShortBench[std::max(available, 0)];
  auto typeFactor = [](char type) {
    return type == 'C' ? 0.8 : type == 'A' ? 0.95 : type == 'O' ? 0.87 : 1.0;
  };
  if (typeFactor(offType) != 1.0) c.mul(typeFactor(offType));
  if (typeFactor(defType) != 1.0) c.div(typeFactor(defType));
  if (Code(offTeam.Sex) == 'W') c.mul(0.8);
  if (Code(defTeam.Sex) == 'W') c.div(0.8);
  c.v += OpenStatusTerm(p);
  static constexpr int kPace[7] = {-40, -20, 0, -20, -40, 0, -20};
  const int pace = At(g.Pace, off);
  if (pace >= 0 && pace <= 6) c.v += kPace[pace];
  if (At(s.QuickShot, off) == 1) Hurry(c, g.GameClock, 0.9);
  if (At(s.LastShot, off) == 1) Hurry(c, g.GameClock, 0.95);
  if (!s.NeutralCourt) {
    const int home = off == Side::Home ? 1 : -1;
    c.v += 6 * home;
    if (periods == 2) c.v += 4 * home;
  }
  if (s.ForceThreeCall == 1) {
    c.mul(0.8);
    if (real.ThreesAttempted < 150) c.mul(1 - 0.002 * (150 - real.ThreesAttempted));
  }
  if (s.HeightMismatch > 0) c.v += 3 * s.HeightMismatch;
  const int frequency = handler.ShotSelection[3];
  if (frequency == 5) c.v -= 40;
  if (frequency == 4) c.v -= 20;
  if (SameProSeason(p) && c.v >= 101 && c.v <= 699) GroupStrength(p, c, 15);
  if (college) c.v -= 10;
  c.v += 5;

  // The final adjustment.
  std::int16_t adj = 0;
  auto adjAdd = [&adj](double d) { adj = numtext::ToInt16(adj + d); };
  if (At(s.NoFouls, def) == 1) adjAdd(50);
  static constexpr int kCoverage[7] = {0, 60, 30, 0, -30, -60, 0};
  if (s.BallCoverage >= 1 && s.BallCoverage <= 6) adjAdd(kCoverage[s.BallCoverage]);
  const bool doubles = p.session.flow.DefenseSwitched != 1;
  int x = numtext::CLng((10 - handler.ThreeRating) / 10.0 * (110 - handler.OffenseRating));
  if (x < 0) x = 0;
  if (At(s.DoubleTeamOutside, off, g.BallHandler) == 1 && doubles) adjAdd(-50 - x);
  for (int slot = 1; slot <= 5; ++slot) {
    const int mate = OnCourtPlace(p, off, slot);
    if (mate == g.BallHandler || s.DoubleTeamCount <= 0 || !doubles) continue;
    const int option = At(g.ShotOption, off, mate);
    if ((option == 1 && At(s.DoubleTeamInside, off, mate) == 1) ||
        (option == 2 && At(s.DoubleTeamOutside, off, mate) == 1) ||
        (option == 3 && At(s.DoubleTeamThree, off, mate) == 1)) {
      adjAdd(20 * s.DoubleTeamCount);
    }
  }
  static constexpr int kHelp[5] = {0, 60, -40, 60, -40};
  const int help = At(g.DefenseHelp, def);
  if (help >= 0 && help <= 4) adjAdd(kHelp[help]);
  adjAdd((possession::RatingPower17(handler.ThreeRating) - std::pow(5, 1.7)) * 0.4);
  ++At(p.calibration.ShotTypeAttempts, 5);
  At(p.calibration.ShotTypeAdjustmentSum, 5) += adj;
  s.ThreePointAdjustment = adj;
  c.v += adj;
  if (c.v < 0) c.v = 0;
  s.ThreePointChance = c.v;
}

}  // namespace ZQFINDRESULT
