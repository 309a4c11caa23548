#include "engine/possession/shot_resolution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/numtext.h"
#include "engine/coach/find_fouler.h"
#include "engine/coach/find_tools.h"
#include "engine/possession/find_result.h"
#include "engine/possession/step_values.h"
#include "program/codes.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::Code;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;
using possession::TeamOf;

// Pulls a chance toward the shooter's real percentage when he makes more (or fewer) in the replay;
// each test draws its own fraction.
void PullTowardReal(Program& p, std::int32_t& chance, double realPct, double replayPct) {
  if (realPct <= 0 || replayPct <= 0) return;
  const double q = replayPct / realPct;
  if (q > 1 + 0.05 * ZQLOAD::RandomFraction(p)) {
    chance -= 75;
  } else if (q > 1 + 0.01 * ZQLOAD::RandomFraction(p)) {
    chance -= 25;
  } else if (q < 1 - 0.05 * ZQLOAD::RandomFraction(p)) {
    chance += 75;
  } else if (q < 1 - 0.01 * ZQLOAD::RandomFraction(p)) {
    chance += 25;
  }
}

}  // namespace

void ResolveShot(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const bool three = s.ShotKind == ShotKinds::Three;

  ZQFINDRESULT::CalculateDefenseFactors(p);
  if (three) {
    ZQFINDRESULT::CalculateThreePointChance(p);
  } else {
    ZQFINDRESULT::CalculateTwoPointChance(p);
  }
  const PlayerRecord& shooter = PlayerOf(p, off, g.BallHandler);
  if (shooter.BaseYear >= 2018) {
    s.TwoPointChance = numtext::CLng(s.TwoPointChance * 0.97);
    s.ThreePointChance = numtext::CLng(s.ThreePointChance * 0.97);
  }

  // Real against replay shooting in college and Olympic games.
  const TeamRecord& offTeam = TeamOf(p, off);
  const TeamRecord& defTeam = TeamOf(p, def);
  const char offType = Code(offTeam.TeamType), defType = Code(defTeam.TeamType);
  if ((offType == 'C' && defType == 'C') || (offType == 'O' && defType == 'O')) {
    const int d = std::abs(At(s.PlayerLevelFactor, off) - At(s.PlayerLevelFactor, def));
    if (d <= Roll(p, 3)) {
      const StatLine real = shooter.Stats[kRealSet];
      const StatLine replay = shooter.Stats[kReplaySet];
      const int roll2 = Roll(p, 50);
      if (real.FieldGoalsAttempted > 50 && replay.FieldGoalsAttempted >= roll2 + 25 &&
          s.TwoPointChance > 200) {
        PullTowardReal(p, s.TwoPointChance,
                       static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted,
                       static_cast<double>(replay.FieldGoalsMade) / replay.FieldGoalsAttempted);
      }
      const int roll3 = Roll(p, 25);
      if (real.ThreesAttempted > 25 && replay.ThreesAttempted >= roll3 + 25 && s.ThreePointChance > 100) {
        PullTowardReal(p, s.ThreePointChance, static_cast<double>(real.ThreesMade) / real.ThreesAttempted,
                       static_cast<double>(replay.ThreesMade) / replay.ThreesAttempted);
      }
    }
  }

  // Famous defensive teams.
  if (defType == 'P' && Code(defTeam.DraftFlag) != 'D') {
    const int year = defTeam.SeasonYear;
    // The season is looked at before the city's text.
    if (((year == 1972 || year == 1992) && possession::TextIs(defTeam.City, "New York")) ||
        (year == 1992 && possession::TextIs(defTeam.City, "Chicago")) ||
        (year == 2009 && possession::TextIs(defTeam.City, "Los Angeles L"))) {
      s.TwoPointChance -= 20;
      s.ThreePointChance -= 20;
    }
  }
  // Draft-league offenses.
  if (Code(offTeam.DraftFlag) == 'D') {
    s.TwoPointChance -= 5;
    s.ThreePointChance -= 3;
    const int teams = p.league.ActiveTeamCount;
    if (offTeam.SeasonYear >= 2005 && teams < 30) {
      const double v = std::min(0.6 * (30 - teams), 10.0);
      s.TwoPointChance = numtext::CLng(s.TwoPointChance - v);
      s.ThreePointChance = numtext::CLng(s.ThreePointChance - 0.6 * v);
    }
  }
  // The league's season level.
  if (p.session.flags.GameType == GameType::League) {
    if (s.TwoPointChance > 150) s.TwoPointChance = numtext::CLng(s.TwoPointChance + s.TwoPointCorrection);
    if (s.ThreePointChance > 100)
      s.ThreePointChance = numtext::CLng(s.ThreePointChance + s.ThreePointCorrection);
  }

  // Calibration totals.
  const auto& slots = p.teamSlots;
  ++s.CalibrationShotCount;
  s.CalibrationShareSums[0] += At(slots.PutbackShare, off, g.BallHandler);
  s.CalibrationShareSums[1] += At(slots.DriveShare, off, g.BallHandler);
  s.CalibrationShareSums[2] += At(slots.FastbreakShare, off, g.BallHandler);
  s.CalibrationShareSums[3] += At(slots.InsideShare, off, g.BallHandler);
  s.CalibrationShareSums[4] += At(slots.OutsideShare, off, g.BallHandler);
  if (g.OffenseCall == OffenseCall::Fastbreak) {
    int slot = 0;
    for (int k = 1; k <= 5; ++k) {
      if (OnCourtPlace(p, off, k) == g.BallHandler) slot = k;
    }
    if (slot >= 1) {
      ++At(s.CalibrationFastbreakCount, slot);
      At(s.CalibrationFastbreakShare, slot) += At(slots.FastbreakShare, off, g.BallHandler);
    }
  }

  // Made or missed, with the and-one.
  if (three) {
    g.PlayResult = PlayResult::Missed3;
    if (Roll(p, 1000) <= s.ThreePointChance) {
      g.PlayResult = PlayResult::Made3;
      if (Roll(p, 100) <= 3) {
        g.PlayResult = PlayResult::Made3Fouled;
        ZQFINDTOOLS::FindFouler(p, def);
      }
    }
  } else {
    g.PlayResult = PlayResult::Missed;
    if (Roll(p, 1000) <= s.TwoPointChance) {
      g.PlayResult = PlayResult::Made;
      const int first = Roll(p, 3);
      const int second = Roll(p, 100);
      if (At(s.AvailablePlayers, def) >= first + 3 && second <= 7) {
        g.PlayResult = PlayResult::MadeFouled;
        ZQFINDTOOLS::FindFouler(p, def);
      }
    }
  }
}

void ApplyResultOverrides(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  PlayResult& result = g.PlayResult;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  // Hold ball.
  const int hold = Roll(p, 100);
  if (g.OffenseCall == OffenseCall::HoldBall && (At(s.QuickFoul, def) == 0 || hold <= 99)) {
    if (result == PlayResult::Made || result == PlayResult::MadeFouled || result == PlayResult::Made3 ||
        result == PlayResult::Made3Fouled || result == PlayResult::Missed ||
        result == PlayResult::MissedFouled || result == PlayResult::Missed3 ||
        result == PlayResult::Missed3Fouled) {
      result = PlayResult::HoldBall;
    } else if (result == PlayResult::Turnover || result == PlayResult::Steal) {
      if (Roll(p, 20) < 20) result = PlayResult::HoldBall;
    }
  }

  // The late-game swing toward the side whose five on court are worth more. It needs an offense that
  // is not playing for the last shot, like the other plain settings it asks for.
  const int coin = Roll(p, 2);
  const int close = Roll(p, 4);
  const int late = Roll(p, 1200);
  const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  if (coin == 1 && g.OffenseCall != OffenseCall::Burn && g.OffenseCall != OffenseCall::HoldBall &&
      s.LastSecondShot == 0 && At(s.LastShot, off) == 0 && At(s.QuickFoul, def) == 0 &&
      At(s.StealFoul, def) == 0 && g.Period >= p.league.LeagueRules.PeriodsPerGame && margin <= close + 4 &&
      g.GameClock <= late + 1800) {
    const double r1 = ZQLOAD::RandomFraction(p);
    if (2 * r1 + At(s.CourtSalaryValue, def) < At(s.CourtSalaryValue, off) &&
        At(g.Score, off) < At(g.Score, def) + 3 &&
        (result == PlayResult::Turnover || result == PlayResult::Missed || result == PlayResult::Missed3)) {
      result = s.ShotKind == ShotKinds::Three ? PlayResult::Made3 : PlayResult::Made;
    }
    const double r2 = ZQLOAD::RandomFraction(p);
    if (2 * r2 + At(s.CourtSalaryValue, off) < At(s.CourtSalaryValue, def) &&
        At(g.Score, def) < At(g.Score, off) + 3 &&
        (result == PlayResult::Made || result == PlayResult::Made3)) {
      result = PlayResult::Turnover;
    }
  }

  // The result test field of the game screen, while its test frame shows it.
  if (g.FastMode != 1 && p.session.screen.TestFrameVisible) {
    // A text that is no result code is the result as it stands.
    const std::string text = numtext::UCase(numtext::Trim(p.session.screen.FakeResultsText));
    if (!text.empty()) {
      result = PlayResultFromCode(text).value_or(PlayResult::Other);
      g.PlayResultText = text;
      // A forced foul charges a player of the side the play last named: the defence after a drawn foul
      // or an and-one (which name the fouler's side), else the offense. A forced steal credits a
      // defender.
      switch (result) {
        case PlayResult::MissedFouled:
        case PlayResult::MadeFouled:
        case PlayResult::Missed3Fouled:
        case PlayResult::Made3Fouled:
        case PlayResult::Foul1:
        case PlayResult::Foul0:
        case PlayResult::Foul2:
          ZQFINDTOOLS::FindFouler(p, g.FoulerSide.value_or(off));
          break;
        case PlayResult::Steal:
          ZQFINDTOOLS::FindStealer(p);
          break;
        default:
          break;
      }
    }
  }

  // The inbound itself.
  if (s.InboundPhase == 1) {
    g.FoulAwayFromBall = 0;
    result = PlayResult::InEasy;
    const int pressure = At(g.DefensePressure, def);
    const bool contested = !((pressure != 2 && pressure != 4) && s.InboundSpot > 2);
    if (contested) {
      const PlayerRecord& inbounder = PlayerOf(p, off, OnCourtPlace(p, off, s.InbounderSlot));
      const bool badInbound = inbounder.PassingRating < Roll(p, 10);
      const PlayerRecord& defender = PlayerOf(p, def, OnCourtPlace(p, def, Roll(p, 5)));
      const bool goodDefense = defender.ForceTurnoverRating >= Roll(p, 10);
      const int a = Roll(p, 10);
      const int b = Roll(p, 10);
      if (a == 1 && (badInbound || b == 1 || goodDefense)) {
        result = PlayResult::InOutOfBounds;
        if (Roll(p, 5) == 1) result = PlayResult::InFiveSeconds;
        if (Roll(p, 5) == 1 && goodDefense) result = PlayResult::InSteal;
      }
    }
  }

  // The move up the court against pressure.
  if (p.session.flow.BackcourtPhase == 1) {
    g.FoulAwayFromBall = 0;
    result = PlayResult::MoveUp;
    bool trouble = false;
    const int pressure = At(g.DefensePressure, def);
    if (pressure == 2 || pressure == 4) {
      if (Roll(p, 100) == 1) trouble = true;
      int slot = Roll(p, 2);
      if (Roll(p, 10) == 1) slot = Roll(p, 5);
      const int defenderRoll = Roll(p, 50);
      const int forceRoll = Roll(p, 10);
      if (defenderRoll == 1 && PlayerOf(p, def, OnCourtPlace(p, def, slot)).ForceTurnoverRating > forceRoll) {
        trouble = true;
      }
      const int guardRoll = Roll(p, 50);
      const int passRoll = Roll(p, 10);
      if (guardRoll == 1 && PlayerOf(p, off, OnCourtPlace(p, off, 1)).PassingRating < passRoll)
        trouble = true;
    }
    if (Roll(p, 300) == 1) trouble = true;
    if (trouble) {
      result = PlayResult::MoveUpOutOfBounds;
      if (Roll(p, 3) == 1) result = PlayResult::MoveUpSteal;
    }
  }
}

void CheckBlockedShot(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side def = g.DefenseSide;
  s.ShotBlocked = false;
  if (g.PlayResult != PlayResult::Missed && g.PlayResult != PlayResult::Missed3) {
    g.ShotBlocker = 0;
    return;
  }
  double rate = 7;
  const int center = OnCourtPlace(p, def, 5);
  if (center != 0) {
    const PlayerRecord& c = PlayerOf(p, def, center);
    const EraYearRecord& row =
        possession::EraRow(p, possession::IsCollege(c), std::max<int>(c.BaseYear, 1946));
    rate = (row.FGA - row.FGM) / (row.Blk + 1.0);
  }
  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Three) rate *= 5;
  if (call == OffenseCall::Drive) rate *= 0.9;
  if (call == OffenseCall::Inside) rate *= 0.8;
  if (call == OffenseCall::Outside) rate *= 3;
  const int defender = OnCourtPlace(p, def, Roll(p, 5));
  const PlayerRecord& d = PlayerOf(p, def, defender);
  const StatLine real = d.Stats[kRealSet];
  const StatLine replay = d.Stats[kReplaySet];
  const double b1 = real.BlockedShots / (real.Minutes + 1.0);
  const double b2 = replay.BlockedShots / (replay.Minutes + 1.0);
  if (b1 > 0 && defender > 0 && real.BlockedShots > 5 && replay.BlockedShots > 1)
    rate *= std::clamp(b2 / b1, 0.5, 3.0);
  rate = std::clamp(rate / (s.BlockCorrection == 0 ? 1 : s.BlockCorrection), 2.0, 50.0) * 0.65;
  if (Roll(p, numtext::CLng(rate)) == 1) s.ShotBlocked = true;
  if (Roll(p, 100) <= 18 && d.BaseYear <= 1973) s.ShotBlocked = false;
  if (call == OffenseCall::Fastbreak && s.FastbreakDefenders == 0) s.ShotBlocked = false;
}

void ApplyBurnOverride(Program& p) {
  GameState& g = p.session.game;
  PlayResult& result = g.PlayResult;
  const int roll = Roll(p, 100);
  if (g.OffenseCall != OffenseCall::Burn ||
      !(At(p.session.possession.QuickFoul, g.DefenseSide) == 0 || roll <= 9))
    return;
  p.session.possession.ShotBlocked = false;
  const std::string_view code = PlayResultText(g);
  if (code.starts_with('G') || code.starts_with('M')) {
    result = PlayResult::Burn;
  } else if (result != PlayResult::Foul0 && result != PlayResult::Foul1 && result != PlayResult::Foul2) {
    if (Roll(p, 10) <= 9) result = PlayResult::Burn;
  }
}

char ScoringPlayCode(const Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  char code = OffenseCallLetter(g.OffenseCall);
  if (g.OffenseCall == OffenseCall::OffensiveRebound) code = 'R';
  if (g.OffenseCall == OffenseCall::Fastbreak) code = 'B';
  if (g.OffenseCall == OffenseCall::Fastbreak && s.FastbreakThree == 1) code = '+';
  if (g.PlayResult == PlayResult::FreeThrowMade) code = 'F';
  if (IsMadeThree(g.PlayResult)) {
    code = '3';
    if (g.OffenseCall == OffenseCall::OffensiveRebound && s.ReboundState == 3) code = '-';
    if (g.OffenseCall == OffenseCall::Fastbreak && s.FastbreakThree == 1) code = '+';
  }
  return code;
}

void OpenScoringPlay(Program& p) {
  const GameState& g = p.session.game;
  const PlayResult& result = g.PlayResult;
  if (result != PlayResult::FreeThrowMade && !IsMadeFieldGoal(result)) return;
  ScoringPlayEntry& entry = p.session.log.AppendScoringPlay();
  entry.Scorer = static_cast<std::uint8_t>(g.BallHandler);
  entry.ScoringSide = static_cast<std::uint8_t>(g.OffenseSide);
  entry.Quarter = static_cast<std::uint8_t>(g.Period);
  entry.ShotCode.bytes[0] = ScoringPlayCode(p);
  const StatLine game = PlayerOf(p, g.OffenseSide, g.BallHandler).Stats[kGameSet];
  int points = 2 * game.FieldGoalsMade + game.FreeThrowsMade + game.ThreesMade;
  if (result == PlayResult::FreeThrowMade) points += 1;
  if (result == PlayResult::Made || result == PlayResult::MadeFouled) points += 2;
  if (result == PlayResult::Made3 || result == PlayResult::Made3Fouled) points += 3;
  entry.ScorerPoints = static_cast<std::uint8_t>(std::clamp(points, 0, 255));
}

}  // namespace ZQPLAYBYPLAY
