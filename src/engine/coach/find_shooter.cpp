// The ball handler who takes the coming play and the call that follows from his shot option.
#include <string_view>

#include "base/numtext.h"
#include "engine/coach/coach.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/game_ratings.h"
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

// Kept (a): five on court without a position would redraw without end; after this many attempts the
// first player with a position, else anyone on court, takes the ball.
constexpr int kAttemptBound = 1000;
constexpr int kSumCap = 32000;

// The slot drawn by the running sums, falling back from an empty slot 5 to the highest occupied.
int DrawSlot(Program& p, Side side) {
  const auto& sums = p.session.coach.SlotWeightSums;
  const int r = Roll(p, sums[5]);
  for (int j = 1; j <= 4; ++j) {
    if (r <= sums[Ix(j)]) return j;
  }
  for (int j = 5; j >= 2; --j) {
    if (coach::OnCourt(p, side, j) != 0) return j;
  }
  return 1;
}

int CapWeight(const Program& p, int j, int w) {
  const int before = p.session.coach.SlotWeightSums[Ix(j - 1)];
  return before + w > kSumCap ? kSumCap - before : w;
}

int Times(double w, double f) { return numtext::CLng(w * f); }

bool ValidHandler(Program& p, Side side, int player) {
  if (player == 0 || coach::CourtSlotOf(p, side, player) == 0) return false;
  return coach::Rated(p, side, player).HasPosition;
}

void FastbreakDraw(Program& p) {
  GameState& g = p.session.game;
  const Side s = g.OffenseSide;
  const bool draftTeam = engine::Letter(coach::TeamOf(p, s).DraftFlag) == 'D';
  g.BallHandler = 0;
  g.OffenseCall = OffenseCall::Fastbreak;
  p.session.coach.SlotWeightSums.fill(0);
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, s, j);
    int w = 0;
    if (player != 0) {
      const GamePlayerRatings& v = coach::Rated(p, s, player);
      w = (v.FastbreakRating + 5) * 100;
      if (p.session.coach.FastbreakOffense[s][Ix(player)] == 0) w = 0;
      if (!draftTeam && v.Replay.Minutes > 60 && p.session.flags.GameType != GameType::Exhibition) {
        if (v.FastbreakShotLines) w = numtext::CLng(w / std::clamp(v.FastbreakShotRatio, 0.7, 1.3));
      }
    }
    w = CapWeight(p, j, w);
    p.session.coach.SlotWeightSums[Ix(j)] = p.session.coach.SlotWeightSums[Ix(j - 1)] + w;
  }
  const int slot = DrawSlot(p, s);
  g.BallHandler = coach::OnCourt(p, s, slot);
  p.session.possession.BallHandlerSlot = coach::CourtSlotOf(p, s, g.BallHandler);
}

// Written out in the attempt's loop over the five.
[[gnu::always_inline]] inline int HalfCourtWeight(Program& p, Side s, int j, RosterPlace player,
                                                  bool draftTeam) {
  const GameState& g = p.session.game;
  const GamePlayerRatings& v = coach::Rated(p, s, player.Number());
  int t = v.OffenseRating;
  // The weight's four whole-number draws, in their order: nothing between them draws.
  const auto [fallback, pass2, pass6, outside3] = ZQLOAD::RandomWholes(p, {2, 2, 6, 3});
  if (t <= 0 && fallback == 1) t = 5;
  int w = t * 10 + 1;
  w += p.session.possession.SlotOpenStatus[Ix(j)] * 1000;
  if (j == 1) w = Times(w, 1.1);
  if (v.PassingRating >= pass2 + 8) w = Times(w, 1.1);
  if (j == 2) w = Times(w, 0.96);
  const int passRoll = pass6 + 4;
  if (j >= 3 && v.PassingRating >= passRoll) w = Times(w, 1.25);
  const int option = g.ShotOption[s][player.Index()];
  if (option >= 1 && option <= 3) {
    static constexpr double kSelection[6] = {1, 0.001, 0.25, 1, 1.25, 1.5};
    const int sel = v.ShotSelection[Ix(option)];
    if (sel >= 1 && sel <= 5) w = Times(w, kSelection[sel]);
  }
  if (v.OutsideRating >= outside3 + 7) w = Times(w, 1.2);
  if (!draftTeam && v.ShotVolumeLines) {
    const double x = v.ShotVolume;
    if (x >= 1.05 + 0.05 * Fraction(p)) {
      w = Times(w, 0.5);
    } else if (x >= 1 + 0.025 * Fraction(p)) {
      w = Times(w, 0.8);
    } else if (x <= 0.95 - 0.05 * Fraction(p)) {
      w = Times(w, 1.5);
    } else if (x <= 1 - 0.025 * Fraction(p)) {
      w = Times(w, 1.2);
    }
  }
  if (p.session.possession.QuickShot[s] == 1 && g.GameClock < 1200) {
    if (option == 1) w = numtext::CLng(w / 2.0);
    if (option == 2) w = Times(w, 1.5);
    if (option == 3) w = Times(w, 2.5);
  }
  if (g.CurrentMonth == 3 && g.CurrentDay == 2 && coach::HistoricalDatePlayer(p, s, player.Number())) w *= 2;
  return w;
}

// One attempt of steps 3 and 4 of the half-court choice; true when it chose a valid ball handler.
bool HalfCourtAttempt(Program& p, int& chosenSlot) {
  GameState& g = p.session.game;
  const Side s = g.OffenseSide;
  g.BallHandler = 0;
  p.session.coach.SlotWeightSums.fill(0);
  const bool draftTeam = engine::Letter(coach::TeamOf(p, s).DraftFlag) == 'D';
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, s, j);
    int w = player != 0 ? HalfCourtWeight(p, s, j, RosterPlace{player}, draftTeam) : 0;
    w = CapWeight(p, j, w);
    p.session.coach.SlotWeightSums[Ix(j)] = p.session.coach.SlotWeightSums[Ix(j - 1)] + w + 1;
  }
  chosenSlot = DrawSlot(p, s);
  g.BallHandler = coach::OnCourt(p, s, chosenSlot);
  const int lucky = Roll(p, 1000);
  if (g.BallHandler == 0 && lucky == 1) {
    chosenSlot = Roll(p, 5);
    g.BallHandler = coach::OnCourt(p, s, chosenSlot);
    return g.BallHandler != 0;
  }
  return ValidHandler(p, s, g.BallHandler);
}

// When no attempt finds a ball handler: the first on-court player with a position, else anyone.
int FallbackSlot(Program& p, Side s) {
  for (int j = 1; j <= 5; ++j) {
    if (ValidHandler(p, s, coach::OnCourt(p, s, j))) return j;
  }
  for (int j = 1; j <= 5; ++j) {
    if (coach::OnCourt(p, s, j) != 0) return j;
  }
  return 1;
}

void CallFromOption(GameState& g, int option) {
  g.OffenseCall = option == 1 ? OffenseCall::Inside : option == 3 ? OffenseCall::Three : OffenseCall::Outside;
}

}  // namespace

void FindShooter(Program& p) {
  GameState& g = p.session.game;
  const Side s = g.OffenseSide, d = g.DefenseSide;
  for (int attempt = 0;; ++attempt) {
    if (g.Situation == Situation::Fastbreak && p.session.possession.Breakaway == 1) {
      g.BallHandler = g.Stealer;
      g.OffenseCall = OffenseCall::Fastbreak;
      return;
    }
    if (g.Situation == Situation::Fastbreak) {
      FastbreakDraw(p);
      return;
    }
    int c = 0;
    if (!HalfCourtAttempt(p, c)) {
      if (attempt < kAttemptBound) continue;
      c = FallbackSlot(p, s);
      g.BallHandler = coach::OnCourt(p, s, c);
    }
    int& option = g.ShotOption[s][Ix(g.BallHandler)];
    const PlayerRecord& h = coach::Player(p, s, g.BallHandler);
    if (option == 0) {
      option = 2;
      if (Roll(p, 100) <= h.RealInsidePct) option = 1;
    }
    CallFromOption(g, option);
    p.session.possession.SlotOpenStatus[Ix(c)] = 3;
    if (g.OffenseCall == OffenseCall::Outside) ZQCOACH::DecideDrive(p);
    {
      const int r = Roll(p, 3);
      if (g.GameClock < 1200 && (g.Period == 2 || g.Period >= 4) && p.session.possession.QuickShot[s] == 1 &&
          g.OffenseCall == OffenseCall::Drive && r < 3) {
        CallFromOption(g, option);
      }
    }
    p.session.possession.BallDefender = coach::OnCourt(p, d, p.session.coach.ActiveMatchups[d][Ix(c)]);
    {
      const int a = Roll(p, 2), b = Roll(p, 5);
      const int ownHeight = p.session.possession.PlayerHeights[s][Ix(g.BallHandler)];
      const int defHeight = p.session.possession.PlayerHeights[d][Ix(p.session.possession.BallDefender)];
      if (a == 1 && g.OffenseCall == OffenseCall::Outside && ownHeight + 5 + b < defHeight)
        ZQCOACH::DecideDrive(p);
    }
    {
      const int r = Roll(p, 10);
      if (p.session.possession.QuickFoul[d] == 2 && r <= 8) {
        double lowest = 99999;
        for (int j = 1; j <= 5; ++j) {
          const int player = coach::OnCourt(p, s, j);
          const StatLine& real = coach::Player(p, s, player).Stats[kRealSet];
          const double ratio = static_cast<double>(real.FreeThrowsMade) / (real.FreeThrowsAttempted + 1);
          if (ratio < lowest) {
            lowest = ratio;
            g.BallHandler = player;
          }
        }
      }
    }
    if (g.BallHandler == 0) g.BallHandler = coach::OnCourt(p, s, Roll(p, 5));
    if (coach::CourtSlotOf(p, s, g.BallHandler) == 0 && attempt < kAttemptBound) continue;
    if (coach::CourtSlotOf(p, s, g.BallHandler) == 0)
      g.BallHandler = coach::OnCourt(p, s, FallbackSlot(p, s));
    p.session.possession.BallHandlerSlot = coach::CourtSlotOf(p, s, g.BallHandler);
    return;
  }
}

}  // namespace ZQFINDTOOLS
