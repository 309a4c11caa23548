#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/coach/coach.h"
#include "engine/coach/late_game_fouling.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"
#include "program/text_field.h"
#include "storage/random_number.h"

using namespace std::string_view_literals;

namespace ZQCOACH {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

// One crash-boards choice from a plan tendency: 1 "Strong" or 2 "Light" by chance, else 0.
int DrawCrashBoards(Program& p, int tendency) {
  int choice = 0;
  if (Roll(p, 2) == 1) {
    const int r = Roll(p, 2);
    const int first = Roll(p, 10);
    if (r == 1 && first > tendency) choice = 1;
    const int second = Roll(p, 10);
    if (r == 2 && second < tendency) choice = 2;
  }
  return choice;
}

// The three shooting areas of an opposing player: coverage, double team and the rating they follow.
struct Area {
  BySidePlace<int>* coverage;
  BySidePlace<int>* doubleTeam;
  int rating;
};

// What the coverage of every opposing player reads of the defending side: the same for all thirty.
struct Defending {
  Side o;                    // the opposing side
  const GamePlanRecord& gp;  // the defending side's game plan
  int plan;                  // its plan in use
  bool opponentPlan;         // a plan against this opponent
  int looseTestDraw;         // the bound of the draw that orders the loose and off tests
};

// Written out in the strategy's loop over the thirty.
[[gnu::always_inline]] inline void CoverOpponent(Program& p, const Defending& d, int player) {
  PossessionState& ps = p.session.possession;
  const Side o = d.o, O = d.o;
  const int plan = d.plan;
  const std::size_t P = Ix(player);
  ps.CoverageInside[O][P] = ps.CoverageOutside[O][P] = ps.CoverageThree[O][P] = 3;
  ps.DoubleTeamInside[O][P] = ps.DoubleTeamOutside[O][P] = ps.DoubleTeamThree[O][P] = 0;
  const GamePlanRecord& gp = d.gp;
  if (d.opponentPlan) {
    const int usage = gp.DefenseUsage(plan, player);
    // One draw for each of the six settings, in their order, each made whatever the setting holds.
    const auto rolls = ZQLOAD::RandomWholes(p, {100, 100, 100, 100, 100, 100});
    auto applies = [&](std::size_t k) { return rolls[k] <= (usage + 1) * 25; };
    if (applies(0) && gp.DoubleInside(plan, player) == 1) ps.DoubleTeamInside[O][P] = 1;
    if (applies(1) && gp.DoubleOutside(plan, player) == 1) ps.DoubleTeamOutside[O][P] = 1;
    if (applies(2) && gp.DoubleThree(plan, player) == 1) ps.DoubleTeamThree[O][P] = 1;
    if (applies(3)) ps.CoverageInside[O][P] = gp.CoverInside(plan, player);
    if (applies(4)) ps.CoverageOutside[O][P] = gp.CoverOutside(plan, player);
    if (applies(5)) ps.CoverageThree[O][P] = gp.CoverThree(plan, player);
    return;
  }
  const PlayerRecord& op = coach::Player(p, o, player);
  const Area areas[3] = {{&ps.CoverageInside, &ps.DoubleTeamInside, op.InsideRating},
                         {&ps.CoverageOutside, &ps.DoubleTeamOutside, op.OutsideRating},
                         {&ps.CoverageThree, &ps.DoubleTeamThree, op.ThreeRating}};
  const int planDouble = gp.DoubleTeams[plan];
  const auto [d1, d2, d3] = ZQLOAD::RandomWholes(p, {4, 3, 70});
  if (planDouble > d1 && (d2 == 1 || op.OffenseRating >= d3)) {
    const auto rolls = ZQLOAD::RandomWholes(p, {6, 6, 6});  // one for each area, in order
    for (std::size_t k = 0; k < 3; ++k) {
      if (areas[k].rating >= 4 + rolls[k]) (*areas[k].doubleTeam)[O][P] = 1;
    }
  }
  // Written out at each of its four uses: most calls draw once and test nothing more.
  auto coverTest = [&](int tendency, int level, bool good) __attribute__((always_inline)) {
    if (tendency > Roll(p, 4)) {
      // One draw for each area, in order.
      const auto rolls = good ? ZQLOAD::RandomWholes(p, {5, 5, 5}) : ZQLOAD::RandomWholes(p, {3, 3, 3});
      for (std::size_t k = 0; k < 3; ++k) {
        const bool hit = good ? areas[k].rating >= 4 + rolls[k] : areas[k].rating < 2 + rolls[k];
        if (hit) (*areas[k].coverage)[O][P] = level;
      }
    }
  };
  const int tight = gp.CoverageTight[plan], deny = gp.CoverageDeny[plan];
  if (Roll(p, 2) == 1) {
    coverTest(tight, 4, true);
    coverTest(deny, 5, true);
  } else {
    coverTest(deny, 5, true);
    coverTest(tight, 4, true);
  }
  const int loose = gp.CoverageLoose[plan], off = gp.CoverageOff[plan];
  const int r = Roll(p, d.looseTestDraw);
  if (r == 1) {
    coverTest(loose, 2, false);
    coverTest(off, 1, false);
  } else if (r == 2) {
    coverTest(off, 1, false);
    coverTest(loose, 2, false);
  }
}

int DrawHelp(Program& p, Side s, Side o, const GamePlanRecord& gp, int plan) {
  const GameState& g = p.session.game;
  const int insideHelp = gp.InsideHelp[plan], outsideHelp = gp.OutsideHelp[plan];
  int h = 0;
  const int q = coach::OnCourt(p, o, Roll(p, 5));
  const PlayerRecord& qp = coach::Player(p, o, q);
  if (qp.OffenseRating / 10.0 >= Roll(p, 10)) {
    const int option = g.ShotOption[o][Ix(q)];
    auto ratingOrPlan = [&](int rating, int tendency) {
      const auto [a, b, c, d, e] = ZQLOAD::RandomWholes(p, {5, 5, 2, 5, 5});
      return rating >= a + b || (c == 1 && tendency >= d + e);
    };
    if (option == 1) {
      if (ratingOrPlan(qp.InsideRating, insideHelp)) {
        h = 1;
        if (Roll(p, 3) == 1) h = 3;
      }
    } else if (option == 2 || option == 3) {
      if (ratingOrPlan(qp.OutsideRating, outsideHelp)) {
        h = 2;
        if (Roll(p, 3) == 2) h = 4;
      }
    }
  }
  if (Roll(p, 2) == 1) {
    auto outsideTest = [&] {
      if (outsideHelp > Roll(p, 4)) {
        h = 2;
        if (Roll(p, 3) == 1) h = 4;
      }
    };
    auto insideTest = [&] {
      if (insideHelp > Roll(p, 4)) {
        h = 1;
        if (Roll(p, 3) == 1) h = 3;
      }
    };
    if (Roll(p, 2) == 1) {
      outsideTest();
      insideTest();
    } else {
      insideTest();
      outsideTest();
    }
  }
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  // The last three tests' five draws, in their order: nothing between them draws.
  const auto [r1, clock, r2, lead, r3] = ZQLOAD::RandomWholes(p, {10, 6000, 10, 10, 10});
  if (g.Period < periods && r1 <= 8) h = 0;
  const int clockBound = 3000 + clock;
  if (g.GameClock > clockBound && r2 <= 8) h = 0;
  const int leadBound = g.Score[o] + 10 + lead;
  if (g.Score[s] > leadBound && r3 <= 8) h = 0;
  return h;
}

int DrawPressure(Program& p, Side o, const GamePlanRecord& gp, int plan, int margin) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame;
  const int early = Roll(p, 10);
  if (g.Period < periods && early <= 9) return 0;
  double P = (11 - coach::Player(p, o, coach::OnCourt(p, o, 1)).PassingRating) * 2.0;
  if (P < 0) P = 0;
  if (margin < 0) P *= 1.5;
  const auto [trail, behind, apart] = ZQLOAD::RandomWholes(p, {10, 20, 10});
  if (margin < -trail) P *= 2.5;
  if (margin < -behind && g.Period <= periods) P *= 2.5;
  if (std::abs(margin) > 20 + apart) P *= 0.5;
  const int press = gp.PressTrap[plan];
  P = P * press / 2;
  if (press == 4) P *= 1.5;
  if (press == 0) P = 0;
  const PlayResult& last = p.session.possession.LastPlayResult;
  const bool madeLast = last == PlayResult::FreeThrowMade || IsMadeFieldGoal(last);
  if (g.GameClock > 200 + Roll(p, 300) && !madeLast) {
    if (press <= Roll(p, 3)) P = 0;
    const int a = Roll(p, 2), b = Roll(p, 2);
    if (press <= a && b == 1) P = 0;
  }
  if (Roll(p, 100) <= P) return Roll(p, 4);
  return 0;
}

}  // namespace

void SetComputerStrategy(Program& p) {
  GameState& g = p.session.game;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
  if (!g.DecidingSide) return;
  const Side s = *g.DecidingSide;
  const Side o = Opposite(s);
  if (g.Controllers[s] == Controller::Human && p.settings.QXsetup.ComputerCoachBothDefenses == 1) {
    SetLateGameFouling(p, s);
  }
  const GamePlanRecord& gp = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[s]));
  CoachState& c = p.session.coach;
  c.GamePlanIndex = 0;
  bool opponentPlan = false;
  for (int j = 10; j >= 1; --j) {
    if (gp.PlanOpponents[j] == p.teamSlots.SlotTeam[o]) {
      c.GamePlanIndex = j;
      opponentPlan = true;
    }
  }
  const int plan = c.GamePlanIndex;
  c.CrashBoardsOffense[s] = DrawCrashBoards(p, gp.OffenseCrashBoards[plan]);
  c.CrashBoardsDefense[s] = DrawCrashBoards(p, gp.DefenseCrashBoards[plan]);
  c.ScoreMargin = g.Score[s] - g.Score[o];
  const Defending defending{o, gp, plan, opponentPlan,
                            engine::Letter(coach::TeamOf(p, s).TeamType) == 'C' ? 4 : 2};
  for (int player = 1; player <= 30; ++player) CoverOpponent(p, defending, player);
  g.DefenseHelp[s] = DrawHelp(p, s, o, gp, plan);
  g.DefensePressure[s] = DrawPressure(p, o, gp, plan, c.ScoreMargin);

  g.DefenseType[s] = 0;
  const int zones = gp.UseZones[plan];
  const int zoneRoll = Roll(p, 4);
  if (p.league.LeagueRules.ZoneLegal == 1 && zones >= zoneRoll) {
    g.DefenseType[s] = 1;
    if (Roll(p, 5) == 1) g.DefenseType[s] = 1 + Roll(p, 2);
    if (engine::Letter(coach::TeamOf(p, s).TeamType) != 'C') {
      static constexpr int kDrop[5] = {100, 95, 90, 85, 75};
      if (Roll(p, 100) <= kDrop[std::clamp(zones, 0, 4)]) g.DefenseType[s] = 0;
    }
  }
  SetLateGameFouling(p, s);
  if (g.FastMode != 1) p.presentation->RefreshGameScreen(p);
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(g.DecidingSide));
}

void SetLateGameFouling(Program& p, Side s) {
  const GameState& g = p.session.game;
  p.session.coach.ScoreMargin = g.Score[s] - g.Score[Opposite(s)];
  coach::LateGameFouling(p, s, p.session.coach.ScoreMargin, g.Period >= p.league.LeagueRules.PeriodsPerGame);
}

void DecideDrive(Program& p) {
  GameState& g = p.session.game;
  PlayerRecord& h = coach::Player(p, g.OffenseSide, g.BallHandler);
  double C = 39 + 10 * (h.ShotSelection[4] - 3);
  double D = (h.DriveRating + 0.5) / (h.OutsideRating + 0.5) * 10 - 10;
  D = std::clamp(D, -25.0, 25.0);
  C = numtext::CLng(C + D);
  const double driveShare = p.teamSlots.DriveShare[g.OffenseSide][Ix(g.BallHandler)];
  const double outsideShare = p.teamSlots.OutsideShare[g.OffenseSide][Ix(g.BallHandler)];
  const int outsideAttempts = h.OutsideAttempts[kReplaySet];
  const int driveAttempts = h.DriveAttempts[kReplaySet];
  if (h.ShotSelection[1] == 3 && h.ShotSelection[2] == 3 && h.ShotSelection[4] == 3 && driveShare > 0 &&
      outsideShare > 0 && outsideAttempts >= 10) {
    const double R = (driveAttempts / (outsideAttempts + 0.1)) / (driveShare / (outsideShare + 0.001));
    if (R >= 1 + 0.15 * Fraction(p)) {
      C = numtext::CLng(C * 0.8 - 2);
    } else if (R <= 1 - 0.15 * Fraction(p)) {
      C = numtext::CLng(C * 1.2 + 2);
    }
  }
  int slot = 5;
  if (Roll(p, 3) == 1) slot = 4;
  if (Roll(p, 20) == 1) slot = 3;
  const int d = coach::Player(p, g.DefenseSide, coach::OnCourt(p, g.DefenseSide, slot)).InsideDefense;
  if (d < Roll(p, 7)) C = numtext::CLng(C * 1.5);
  if (d > 5 + Roll(p, 5)) C = numtext::CLng(C * 0.9);
  if (Roll(p, 100) <= C) g.OffenseCall = OffenseCall::Drive;
}

namespace {

// The defenders a, b, c at the first three matchups in ascending order, with the two left over, d < e.
struct Triple {
  int a, b, c, d, e;
};
constexpr std::array<Triple, 60> MakeTriples() {
  std::array<Triple, 60> out{};
  int n = 0;
  for (int a = 1; a <= 5; ++a) {
    for (int b = 1; b <= 5; ++b) {
      for (int c = 1; c <= 5; ++c) {
        if (a == b || a == c || b == c) continue;
        int rest[2] = {}, k = 0;
        for (int x = 1; x <= 5; ++x) {
          if (x != a && x != b && x != c) rest[k++] = x;
        }
        out[static_cast<std::size_t>(n++)] = {a, b, c, rest[0], rest[1]};
      }
    }
  }
  return out;
}
constexpr std::array<Triple, 60> kTriples = MakeTriples();

// The matchup weights lie in one flat table, defender k at matchup j at k * 6 + j. Each assignment's
// five places in it, worked out once: the first three, then the two orders of the two left over.
constexpr int At(int k, int j) { return k * 6 + j; }
struct Places {
  std::uint8_t a1, b2, c3, d4, e5, e4, d5;
};
constexpr std::array<Places, 60> MakePlaces() {
  std::array<Places, 60> out{};
  for (std::size_t n = 0; n < out.size(); ++n) {
    const Triple& t = kTriples[n];
    auto u = [](int x) { return static_cast<std::uint8_t>(x); };
    out[n] = {u(At(t.a, 1)), u(At(t.b, 2)), u(At(t.c, 3)), u(At(t.d, 4)),
              u(At(t.e, 5)), u(At(t.e, 4)), u(At(t.d, 5))};
  }
  return out;
}
constexpr std::array<Places, 60> kPlaces = MakePlaces();

// The two totals of assignment N against the best so far. The places are constants here, so the
// search runs unrolled with each weight read straight from the table.
template <std::size_t N>
inline void TryAssignment(const std::array<double, 36>& M, double& best, int& bestCode) {
  constexpr Places q = kPlaces[N];
  const double abc = M[q.a1] + M[q.b2] + M[q.c3];
  const double first = abc + M[q.d4] + M[q.e5];
  const double second = abc + M[q.e4] + M[q.d5];
  // One test for the two (the weights are finite): where either beats the best, the second takes it
  // only when it beats the first too, as it would tested after the first.
  if (std::max(first, second) > best) {
    const bool secondWins = second > first;
    best = secondWins ? second : first;
    bestCode = static_cast<int>(2 * N + (secondWins ? 1 : 0));
  }
}
template <std::size_t... N>
inline void SearchAssignments(const std::array<double, 36>& M, double& best, int& bestCode,
                              std::index_sequence<N...>) {
  (TryAssignment<N>(M, best, bestCode), ...);
}

// What a defender brings to every matchup: the terms are the same values the matchup weight adds.
void ReadDefenderTerms(CoachState::MatchupBase& base, int k, const PlayerRecord& dp) {
  base.man[Ix(k)] = dp.ManDefense;
  base.inside[Ix(k)] = dp.InsideDefense;
  base.force[Ix(k)] = dp.ForceTurnoverRating / 6.0;
}

// What an opponent brings to every matchup: the shares of man and inside defense his season year and
// inside share ask for, the factor of his inside share and the scale of his offense rating.
void ReadOpponentTerms(CoachState::MatchupBase& base, int j, const PlayerRecord& op) {
  double Y = op.BaseYear;
  if (Y < 1930 || Y >= 2050) Y = 2013;
  const double R = op.RealInsidePct;
  const double w = 1.716306 - (0.001238602 * Y + (0.019325 - 0.000012571 * Y) * R);
  base.w[Ix(j)] = w;
  base.z[Ix(j)] = 1 - w;
  // Inside shares between the listed steps take the step at or above them.
  base.f[Ix(j)] = R <= 20 ? 0.92 : R <= 30 ? 0.97 : R <= 40 ? 1 : R <= 60 ? 1.1 : R <= 80 ? 1.14 : 1.15;
  base.scale[Ix(j)] = std::sqrt(static_cast<double>(op.OffenseRating));
}

// The weight of defender k at matchup j without its random term.
double MatchupWeight(const CoachState::MatchupBase& base, int k, int j) {
  static constexpr double kDistance[] = {0 / 10.0, 1 / 10.0, 2 / 10.0, 3 / 10.0, 4 / 10.0};
  const std::size_t K = Ix(k), J = Ix(j);
  return base.scale[J] * (base.f[J] * (base.w[J] * base.man[K] + base.z[J] * base.inside[K]) + base.force[K] -
                          kDistance[std::abs(j - k)]);
}

// The kept weights brought up to the ten on court: a defender or an opponent whose ratings differ from
// those his slot's terms were read from has them read again, and the weights of his row or column are
// worked out afresh.
void UpdateMatchupWeights(Program& p, Side s, Side o, CoachState::MatchupBase& base) {
  unsigned rows = 0, columns = 0;  // bit k: defender slot k changed; bit j: opponent slot j changed
  for (int k = 1; k <= 5; ++k) {
    const PlayerRecord& dp = coach::Player(p, s, coach::OnCourt(p, s, k));
    const std::uint32_t ratings =
        dp.ManDefense | std::uint32_t{dp.InsideDefense} << 8 | std::uint32_t{dp.ForceTurnoverRating} << 16;
    if (!base.known || base.defenderRatings[Ix(k)] != ratings) {
      base.defenderRatings[Ix(k)] = ratings;
      ReadDefenderTerms(base, k, dp);
      rows |= 1u << k;
    }
  }
  for (int j = 1; j <= 5; ++j) {
    const PlayerRecord& op = coach::Player(p, o, coach::OnCourt(p, o, j));
    const std::int16_t year = op.BaseYear;  // packed: copied out
    const std::uint32_t ratings = static_cast<std::uint16_t>(year) | std::uint32_t{op.RealInsidePct} << 16 |
                                  std::uint32_t{op.OffenseRating} << 24;
    if (!base.known || base.opponentRatings[Ix(j)] != ratings) {
      base.opponentRatings[Ix(j)] = ratings;
      ReadOpponentTerms(base, j, op);
      columns |= 1u << j;
    }
  }
  base.known = true;
  if ((rows | columns) == 0) return;
  for (int j = 1; j <= 5; ++j) {
    for (int k = 1; k <= 5; ++k) {
      if (((rows >> k | columns >> j) & 1u) != 0) base.weights[Ix(At(k, j))] = MatchupWeight(base, k, j);
    }
  }
}

}  // namespace

void SetComputerMatchups(Program& p, Side s) {
  GameState& g = p.session.game;
  const Side o = Opposite(s);
  for (int j = 1; j <= 5; ++j) g.DefenseMatchups[s][Ix(j)] = j;
  if (g.DefenseType[g.DefenseSide] != 0) return;
  if (g.Controllers[s] == Controller::Human && p.league.LeagueRules.ComputerMatchups != 1) return;
  // The weights without their random terms follow the ten on court and their ratings; only the random
  // terms are drawn afresh.
  CoachState::MatchupBase& base = p.session.coach.MatchupBaseWeights[s];
  UpdateMatchupWeights(p, s, o, base);
  // Only the places of the five defenders at the five matchups are written and read.
  std::array<double, 36> M;
  for (int j = 1; j <= 5; ++j) {
    for (int k = 1; k <= 5; ++k) M[Ix(At(k, j))] = base.weights[Ix(At(k, j))] + 0.7 * Fraction(p);
  }
  // Every assignment of the five defenders, in order of (a, b, c, d); the first with the highest total
  // above 0 wins. Each (a, b, c) leaves two defenders, tried smaller first at slot 4; the sums add in
  // the same order as the whole sum.
  double best = 0;
  int bestCode = -1;  // 2 x the assignment's number, plus 1 when the two left over are swapped
  SearchAssignments(M, best, bestCode, std::make_index_sequence<kPlaces.size()>());
  const int bestAt = bestCode >= 0 ? bestCode / 2 : -1;
  const bool swapped = bestCode >= 0 && bestCode % 2 == 1;
  int pick[6] = {0, 1, 2, 3, 4, 5};
  if (bestAt >= 0) {
    const Triple& t = kTriples[Ix(bestAt)];
    pick[1] = t.a, pick[2] = t.b, pick[3] = t.c;
    pick[4] = swapped ? t.e : t.d;
    pick[5] = swapped ? t.d : t.e;
  }
  for (int j = 1; j <= 5; ++j) g.DefenseMatchups[s][Ix(j)] = pick[j];
}

}  // namespace ZQCOACH
