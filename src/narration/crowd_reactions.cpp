#include "narration/crowd_reactions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "program/program.h"
#include "storage/random_number.h"

namespace ZqSoundEffects {

namespace {

using draws::Fraction;
using draws::Roll;

// The line the setters work on, or -1 when it is outside the tables.
int SetterLine(const Program& p) {
  const int i = p.session.narration.PbpLineCount;
  return i >= 0 && i < SoundState::kCrowdLines ? i : -1;
}

float& Intensity(Program& p, int line) {
  return p.sound.PbpLineCrowdIntensity[static_cast<std::size_t>(line)];
}

std::int16_t& CrowdCode(Program& p, int line) {
  return p.session.narration.PbpLineCrowdSound[static_cast<std::size_t>(line)];
}

bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool CrowdReactionsOn(const Program& p) {
  const SetupRecord& s = p.settings.QXsetup;
  return s.SoundEffects == 1 && s.VolumeCrowd >= 1 && p.session.game.FastMode == 0;
}

void AdjustCrowdForSituation(Program& p) {
  const int i = SetterLine(p);
  const GameState& g = p.session.game;
  const int clockDraw = Roll(p, 1000);
  float halve = 1;
  if (g.GameClock > 3600 + clockDraw || g.Period < p.league.LeagueRules.PeriodsPerGame) halve *= 0.5f;
  const int m = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  const int a = Roll(p, 5);
  if (m >= 7 + a) halve *= 0.5f;
  const int b = Roll(p, 5);
  if (m >= 10 + b) halve *= 0.5f;
  const int c = Roll(p, 5);
  if (m >= 13 + c) halve *= 0.5f;
  if (i >= 0) Intensity(p, i) *= halve;
}

void SetCrowdForShotResult(Program& p) {
  const GameState& g = p.session.game;
  const int i = SetterLine(p);
  if (g.FastMode == 1 || i < 0) return;
  const std::string_view r = PlayResultText(g);
  double x = 1;
  const bool missed = OneOf(r, {"M", "M3", "FTM"});
  const bool otherShot = OneOf(r, {"G", "G3", "FTG", "GF", "G3F", "MF", "M3F"});
  if (g.OffenseSide == Side::Visitor) {
    if (missed) {
      CrowdCode(p, i) = 60;
      x = 0.02 + 0.02 * Fraction(p);
    } else if (otherShot) {
      CrowdCode(p, i) = 70;
      x = 0.03 + 0.03 * Fraction(p);
    }
  } else if (g.OffenseSide == Side::Home) {
    if (missed) {
      CrowdCode(p, i) = 70;
      x = 0.03 + 0.03 * Fraction(p);
    } else if (otherShot) {
      CrowdCode(p, i) = 60;
      x = 0.2 + 0.15 * Fraction(p);
      if (r.starts_with("G3")) x += 0.1;
    }
  }
  if (r.size() >= 2 && r[1] == 'F') x += 0.1;
  if (!r.empty() && r.back() == '3') x += 0.15;
  if (p.session.possession.ShotBlocked) x += 0.15;
  if (r.starts_with("FT")) x *= 0.3;
  Intensity(p, i) = static_cast<float>(x);
  AdjustCrowdForSituation(p);
}

void SetCrowdForTurnover(Program& p) {
  const GameState& g = p.session.game;
  const int i = SetterLine(p);
  if (g.FastMode == 1 || i < 0) return;
  Intensity(p, i) = 1;
  if (g.OffenseSide == Side::Visitor) {
    CrowdCode(p, i) = 60;
    Intensity(p, i) = static_cast<float>(0.15 + 0.1 * Fraction(p));
  } else if (g.OffenseSide == Side::Home) {
    CrowdCode(p, i) = 70;
    Intensity(p, i) = static_cast<float>(0.05 + 0.05 * Fraction(p));
  }
  AdjustCrowdForSituation(p);
}

void SetCrowdForFoul(Program& p) {
  const GameState& g = p.session.game;
  const int i = SetterLine(p);
  if (g.FastMode == 1 || i < 0) return;
  Intensity(p, i) = 1;
  if (g.FoulerSide == Side::Visitor) {
    CrowdCode(p, i) = 60;
    Intensity(p, i) = static_cast<float>(0.1 + 0.1 * Fraction(p));
  } else if (g.FoulerSide == Side::Home) {
    CrowdCode(p, i) = 70;
    Intensity(p, i) = static_cast<float>(0.05 + 0.05 * Fraction(p));
  }
  AdjustCrowdForSituation(p);
}

void SetCrowdForRebound(Program& p) {
  const GameState& g = p.session.game;
  const int i = SetterLine(p);
  if (g.FastMode == 1 || i < 0) return;
  Intensity(p, i) = 1;
  if (g.ReboundSide == g.OffenseSide) {
    if (g.OffenseSide == Side::Visitor) {
      CrowdCode(p, i) = 70;
      Intensity(p, i) = static_cast<float>(0.03 + 0.03 * Fraction(p));
    } else if (g.OffenseSide == Side::Home) {
      CrowdCode(p, i) = 60;
      Intensity(p, i) = static_cast<float>(0.1 + 0.05 * Fraction(p));
    }
  }
  AdjustCrowdForSituation(p);
  if (IsLooseBallFoul(g.PlayResult)) {
    CrowdCode(p, i) = 0;
    Intensity(p, i) = 0;
  }
}

}  // namespace ZqSoundEffects
