// The stealer, the shot blocker and the passer credited with an assist.
#include <cmath>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/game_ratings.h"
#include "engine/coach/tagged_text.h"
#include "engine/flow/game_tools.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "program/coach_draws.h"
#include "program/roster_place.h"
#include "program/text_field.h"
#include "storage/random_number.h"

using namespace std::string_view_literals;

namespace ZQFINDTOOLS {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

// Kept (a): a fast-break steal with no defender back, or an assist that only the ball handler or a
// player not on the break could get, would be redrawn for ever; after this many redraws the last stands.
constexpr int kRetryBound = 1000;

double Rate(int x, int minutes) { return static_cast<double>(x) / (minutes + 1); }

// The name a finder gives the narration: the corrected surname, or the first name two times in three
// for a player the narration calls by it. Draws once.
std::string NarrationName(Program& p, const PlayerRecord& player) {
  std::string name = player.LastName.rtrimmed();
  const int r = Roll(p, 3);
  if (player.UseFirstName == 1 && r <= 2) name = player.FirstName.trimmed();
  coach::CompleteSurname(p, name);
  for (const std::string& single : p.session.coach.SingleNames) {
    if (player.FirstName.trimmed() == single) name = single;
  }
  return name;
}

// Where the ball and a defender's own man stand, for the spot rules.
struct Spots {
  bool apply = false;  // p is not the ball's defender, the play is a half-court offense, he has a man
  int B = 0;           // the ball handler's spot
  int G = 0;           // the guarded man's spot
  int nextToBall = 0;  // how many of the two neighbour factors hold
};

Spots SpotsOf(const Program& p, Side s, Side o, int j, bool isBallDefender) {
  Spots sp;
  if (isBallDefender || p.session.game.Situation != Situation::Offense) return sp;
  int guarded = 0;
  for (int g = 1; g <= 5; ++g) {
    if (p.session.coach.ActiveMatchups[s][Ix(g)] == j) guarded = g;
  }
  if (guarded == 0) return sp;  // a defender named by no matchup guards nobody: no spot rule
  sp.apply = true;
  sp.B = p.session.game.CourtSpot[o][Ix(p.session.game.BallHandler)];
  sp.G = p.session.game.CourtSpot[o][Ix(coach::OnCourt(p, o, guarded))];
  if ((sp.B >= 201 && sp.B <= 309) || sp.B == 101 || sp.B == 104) {
    if (sp.G == sp.B + 1) ++sp.nextToBall;
    if (sp.B == sp.G + 1) ++sp.nextToBall;
  }
  return sp;
}

bool In(int x, int lo, int hi) { return x >= lo && x <= hi; }

// The replay ratio of a statistic, or a negative value when it does not apply.
double ReplayRatio(const Program& p, const StatLine& real, const StatLine& replay, int realX, int replayX) {
  if (p.session.flags.GameType == GameType::Exhibition || replay.Minutes <= 100) return -1;
  return Rate(replayX, replay.Minutes) / ((realX + 1.0) / (real.Minutes + 1.0));
}

double BlockerWeight(Program& p, Side s, Side o, int j, RosterPlace player, RosterPlace ballDefender) {
  const PlayerRecord& r = coach::Player(p, s, player);
  const StatLine& real = r.Stats[kRealSet];
  const StatLine& replay = r.Stats[kReplaySet];
  const double rate = Rate(real.BlockedShots, real.Minutes);
  double w = rate;
  const double u = Fraction(p);
  if (2 * u + 3 < static_cast<float>(rate * 48)) w *= 1.5;
  w = w * 1000 + 1;
  const double x = ReplayRatio(p, real, replay, real.BlockedShots, replay.BlockedShots);
  if (x >= 0) {
    if (x >= 1 + 0.15 * Fraction(p)) {
      w *= 0.5;
    } else if (x <= 1 - 0.2 * Fraction(p)) {
      w *= 1.5;
    }
  }
  const bool isBd = player == ballDefender;
  if (isBd) w *= 10;
  const Spots sp = SpotsOf(p, s, o, j, isBd);
  if (sp.apply) {
    const int B = sp.B, G = sp.G;
    for (int i = 0; i < sp.nextToBall; ++i) w *= 3;
    if (In(B, 301, 309)) {
      if (G == B - 99) w *= 3;
      if (G == B - 100) w *= 3;
      if (G == B - 101) w *= 3;
    } else if (In(B, 201, 203)) {
      if (G == 101 || G == 102) w *= 3;
    } else if (In(B, 206, 208)) {
      if (G == 103 || G == 104) w *= 3;
    } else if (In(B, 204, 205)) {
      if (G == 102 || G == 103) w *= 3;
    }
    if (In(B, 301, 304) || In(B, 201, 203)) {
      if (In(G, 206, 208) || In(G, 306, 309) || In(G, 103, 104)) w *= 0.1;
    } else if (In(B, 306, 309) || In(B, 206, 207)) {
      if (In(G, 201, 203) || In(G, 301, 304) || In(G, 101, 102)) w *= 0.1;
    } else if (In(B, 101, 104)) {
      if (G >= 300) w *= 0.1;
    }
  }
  if (j == 4) w *= 1.1;
  if (j == 5) w *= 1.6;
  if (j > Roll(p, 3)) w += 1;
  return w;
}

double StealerWeight(Program& p, Side s, Side o, int j, RosterPlace player, RosterPlace ballDefender) {
  const PlayerRecord& r = coach::Player(p, s, player);
  const StatLine& real = r.Stats[kRealSet];
  const StatLine& replay = r.Stats[kReplaySet];
  double w = Rate(real.Steals, real.Minutes) * 1000;
  const bool isBd = player == ballDefender;
  w = isBd ? 2 * w + 1 : w * 0.5;
  const Spots sp = SpotsOf(p, s, o, j, isBd);
  if (sp.apply) {
    for (int i = 0; i < sp.nextToBall; ++i) w *= 2;
    if (In(sp.B, 301, 309)) {
      if (sp.G <= 199) w *= 0.5;
    } else if (In(sp.B, 101, 104)) {
      if (sp.G >= 300) w *= 0.5;
    }
  }
  const double x = ReplayRatio(p, real, replay, real.Steals, replay.Steals);
  if (x >= 0) {
    if (x > 1.5) {
      w *= 0.25;
    } else if (x > 1.1) {
      w *= 0.5;
    } else if (x > 1.01) {
      w *= 0.75;
    } else if (x < 0.5) {
      w *= 1.75;
    } else if (x < 0.9) {
      w *= 1.5;
    } else if (x < 0.99) {
      w *= 1.25;
    }
  }
  return w;
}

// One weighted draw over the defense's court slots; returns the slot.
template <class WeightFn>
int DrawDefender(Program& p, WeightFn weightOf) {
  GameState& g = p.session.game;
  const Side s = g.DefenseSide, o = g.OffenseSide;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, s);
  p.session.coach.BallDefenderSlot =
      p.session.coach.ActiveMatchups[s][Ix(p.session.possession.BallHandlerSlot)];
  // A ball handler whom no defender guards (slot 0) has no ball defender.
  const int bd =
      p.session.coach.BallDefenderSlot != 0 ? coach::OnCourt(p, s, p.session.coach.BallDefenderSlot) : 0;
  double weight[6] = {};
  double total = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, s, j);
    weight[j] = p.session.coach.FastbreakDefense[s][Ix(player)] +
                weightOf(s, o, j, RosterPlace{player}, RosterPlace{bd});
    total += weight[j];
  }
  const int r = Roll(p, numtext::CLng(total));
  double sum = 0;
  for (int j = 1; j <= 4; ++j) {
    sum += weight[j];
    if (r <= sum) return j;
  }
  return 5;
}

}  // namespace

void FindShotBlocker(Program& p) {
  const int slot = DrawDefender(p, [&](Side s, Side o, int j, RosterPlace player, RosterPlace bd) {
    return BlockerWeight(p, s, o, j, player, bd);
  });
  GameState& g = p.session.game;
  g.ShotBlocker = coach::OnCourt(p, g.DefenseSide, slot);
  p.session.coach.ShotBlockerSlot = slot;
  p.session.narration.ShotBlockerName = NarrationName(p, coach::Player(p, g.DefenseSide, g.ShotBlocker));
}

void FindStealer(Program& p) {
  GameState& g = p.session.game;
  for (int attempt = 0;; ++attempt) {
    g.Stealer = 0;
    const int slot = DrawDefender(p, [&](Side s, Side o, int j, RosterPlace player, RosterPlace bd) {
      return StealerWeight(p, s, o, j, player, bd);
    });
    g.Stealer = coach::OnCourt(p, g.DefenseSide, slot);
    p.session.coach.StealerSlot = slot;
    p.session.narration.StealerName = NarrationName(p, coach::Player(p, g.DefenseSide, g.Stealer));
    const bool breakBack = p.session.coach.FastbreakDefense[g.DefenseSide][Ix(g.Stealer)] != 0;
    if (g.OffenseCall != OffenseCall::Fastbreak || breakBack || attempt >= kRetryBound) break;
  }
}

void FindPasser(Program& p) {
  GameState& g = p.session.game;
  const Side s = g.OffenseSide;
  const TeamRecord& team = coach::TeamOf(p, s);
  const bool draftTeam = engine::Letter(team.DraftFlag) == 'D';
  for (int attempt = 0;; ++attempt) {
    g.Assister = 0;
    double weight[6] = {};
    for (int j = 1; j <= 5; ++j) {
      const int player = coach::OnCourt(p, s, j);
      const GamePlayerRatings& r = coach::Rated(p, s, player);
      double w = r.AssistPower * 1000;
      // The weight's five whole-number draws, in their order: nothing between them draws.
      const auto [off40, second2, spot5, third2, pass6] = ZQLOAD::RandomWholes(p, {40, 2, 5, 2, 6});
      const int offRoll = off40 + 40;
      if (j == 1 && r.OffenseRating >= offRoll) w *= 2.5;
      if (r.BaseYear >= 1950 && r.BaseYear <= 2015) {
        const float ast2005 = p.era.EraPro(2005).Ast, astSeason = p.era.EraPro(r.BaseYear).Ast;
        // Kept (a): a season whose era row holds no assists would divide by zero; its weight stays.
        if (astSeason > 0) w *= ast2005 / static_cast<double>(astSeason);
      }
      const int pass = r.PassingRating;
      {
        const int a = second2, b = spot5;
        const bool inPosition =
            r.PrimaryPosition == j || (r.SecondaryPosition == j && a == 1) || (r.SpotPosition == j && b == 1);
        if (!inPosition) {
          if (j == 2 && pass > 5) w *= 5.0 / pass;
          if (j >= 3 && pass > 4) w *= 4.0 / pass;
        }
      }
      if (r.PrimaryPosition == 1 && j >= 2) w *= 0.5;
      if (r.PrimaryPosition == 2 && j >= 3) w *= 0.5;
      {
        const int a = third2, b = pass6;
        if (j >= 3 && (r.PrimaryPosition == j || (r.SecondaryPosition == j && a == 1)) && pass >= b + 4) {
          w *= 1.5;
        }
      }
      if (!draftTeam && r.AssistVolumeLines) {
        const double x = r.AssistVolume;
        if (x >= 1.03 + 0.05 * Fraction(p)) {
          w *= 0.4;
        } else if (x >= 1 + 0.02 * Fraction(p)) {
          w *= 0.7;
        } else if (x <= 0.97 - 0.05 * Fraction(p)) {
          w *= 1.6;
        } else if (x <= 1 - 0.01 * Fraction(p)) {
          w *= 1.3;
        }
        const double perGame = r.ShotsPerGame;
        if (perGame > 10 + 10 * Fraction(p)) {
          if (x <= 0.97 - 0.05 * Fraction(p)) {
            w *= 1.6;
          } else if (x <= 1 - 0.01 * Fraction(p)) {
            w *= 1.3;
          }
        }
      }
      if (g.Situation == Situation::Fastbreak) {
        if (player == g.Stealer) w *= 3;
        if (p.session.coach.FastbreakOffense[s][Ix(player)] == 0) {
          w = 0;
        } else {
          w += 1000;
        }
      }
      if (player == g.BallHandler) w = 0;
      weight[j] = w;
    }
    const double total = weight[1] + weight[2] + weight[3] + weight[4] + weight[5];
    const int r = Roll(p, numtext::Fix(total));
    int chosen = 5;
    double sum = 0;
    for (int j = 1; j <= 4; ++j) {
      sum += weight[j];
      if (sum >= r) {
        chosen = j;
        break;
      }
    }
    g.Assister = coach::OnCourt(p, s, chosen);
    if (p.session.playCall.ForcedPassOut == 1) g.Assister = p.session.playCall.PassOutPlayer;
    if (p.session.possession.PassBeforeShot == 1) g.Assister = p.session.possession.PassingPlayer;
    if (g.Assister == g.BallHandler) {
      if (Roll(p, 10) <= 9 && attempt < kRetryBound) continue;
      g.Assister = coach::OnCourt(p, s, 1);
      if (g.Assister == g.BallHandler) g.Assister = coach::OnCourt(p, s, 2);
    }
    if (g.OffenseCall == OffenseCall::Fastbreak && p.session.coach.FastbreakOffense[s][Ix(g.Assister)] == 0 &&
        attempt < kRetryBound) {
      continue;
    }
    break;
  }
  const PlayerRecord& a = coach::Player(p, s, g.Assister);
  const std::string* name = &narrate::CorrectedName(p, s, g.Assister);
  const int r = Roll(p, 3);
  if (a.UseFirstName == 1 && r <= 2) name = &narrate::FirstName(p, s, g.Assister);
  pbp::AssignText(p.session.narration.AssisterName, *name);
  const PlayResult& result = g.PlayResult;
  if (result == PlayResult::Made || result == PlayResult::MadeFouled || result == PlayResult::Made3 ||
      result == PlayResult::Made3Fouled) {
    coach::SetTaggedText(p.session.log.CurrentEvent().Detail, "A:", *name);
  }
  const int slot = coach::CourtSlotOf(p, s, g.Assister);
  if (slot > 0) p.session.coach.AssisterSlot = slot;
}

}  // namespace ZQFINDTOOLS
