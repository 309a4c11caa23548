// The season statistics line of a fictional player: attempts and counting statistics per minute from
// the era averages of his season, shaped by position, talent, age, body and chance, then the made
// shots from percentages derived the same way.
#include <array>
#include <cmath>

#include "base/numtext.h"
#include "league/fiction/fiction_draws.h"
#include "league/fiction/fictional_player.h"
#include "storage/records/player_record.h"

namespace ZqFictionTools {
namespace {

using Factors = std::array<double, 6>;  // by position 1..5 (entry 0 for a player without one)

// Per-minute factors of each column by position.
constexpr Factors kFgaFactor{1, 1.07, 1.08, 0.96, 0.96, 0.95};
constexpr Factors kThreeFactor{1, 1.06, 1.23, 1.16, 1.08, 0.41};
constexpr Factors kRebFactor{1, 0.7, 0.67, 0.84, 1.15, 1.7};
constexpr Factors kAstFactor{1, 1.74, 0.94, 0.83, 0.72, 0.76};
constexpr Factors kToFactor{1, 1.2, 0.9, 0.83, 0.72, 0.76};
constexpr Factors kStlFactor{1, 1.18, 0.98, 1.07, 0.87, 0.91};
constexpr Factors kBlkFactor{1, 0.5, 0.58, 0.72, 1.03, 2.19};
constexpr Factors kPfFactor{1, 0.89, 0.9, 0.92, 1.05, 1.27};
constexpr Factors kFtaFactor{1, 1.01, 0.9, 0.9, 0.97, 1.25};

double At(const Factors& f, int position) { return position >= 1 && position <= 5 ? f[position] : f[0]; }

// a / b, or 0 where the era row gives no divisor.
double Ratio(double a, double b) { return b != 0 ? a / b : 0; }

// The primary position, or, when a draw of 3 is 1 and he has one, the secondary.
int DrawnPosition(Program& p, const PlayerRecord& player) {
  const int d = Draw(p, 3);
  return d == 1 && player.SecondaryPosition > 0 ? player.SecondaryPosition : player.PrimaryPosition;
}

std::int16_t Rounded(double x) { return numtext::ToInt16(x); }

// The talent factor of one column: low at a sample of 0, 1 at 4.5, high at 10.
double TalentFactor(Program& p, double talent, double low, double high) {
  double x = talent + Spread(p, 2);
  if (Draw(p, 2) == 1) x = 4.5 + Spread(p, 2);
  if (x > 4.5) return 1 + (x - 4.5) / 5.5 * (high - 1);
  return low + x / 4.5 * (1 - low);
}

// column / f, rounded; a factor at or below 0 leaves nothing of the column.
std::int16_t Divided(double column, double f) { return f > 0 ? Rounded(column / f) : std::int16_t{0}; }

}  // namespace

void DrawSeasonStatistics(Program& p, PlayerRecord& player, const PlayingTime& time, int height,
                          const BodyTables& body, const ZQLOAD::EraFigures& era) {
  StatLine s = player.Stats.get(kRealSet);
  const int primary = player.PrimaryPosition;
  const double talent = time.Talent;
  const double m = time.MinutesPerGame;

  // League percentages of the season.
  double p2 = Ratio(double{era.FGM} - era.ThreePM, double{era.FGA} - era.ThreePA);
  double p3 = era.ThreePM / (era.ThreePA + 0.01);
  double pft = era.FTM / (era.FTA + 0.01);

  // Per-minute columns: a player's share of a team's game over 48.5 minutes.
  const double minutes = s.Minutes;
  auto perMinute = [&](float average) { return minutes * (average / 48.5 / 5); };
  s.FieldGoalsAttempted = Rounded(perMinute(era.FGA) * At(kFgaFactor, DrawnPosition(p, player)));
  s.ThreesAttempted = Rounded(s.FieldGoalsAttempted * Ratio(era.ThreePA, era.FGA) *
                              At(kThreeFactor, DrawnPosition(p, player)));
  s.Rebounds = Rounded(perMinute(era.Reb) * At(kRebFactor, DrawnPosition(p, player)));
  s.Assists = Rounded(perMinute(era.Ast) * At(kAstFactor, primary));
  s.Turnovers = Rounded(perMinute(era.TO) * At(kToFactor, primary));
  s.Steals = Rounded(perMinute(era.Stl) * At(kStlFactor, DrawnPosition(p, player)));
  s.BlockedShots = Rounded(perMinute(era.Blk) * At(kBlkFactor, DrawnPosition(p, player)));
  s.PersonalFouls = Rounded(perMinute(era.PF) * At(kPfFactor, DrawnPosition(p, player)));
  s.FreeThrowsAttempted =
      Rounded((s.FieldGoalsAttempted - s.ThreesAttempted) * Ratio(era.FTA, double{era.FGA} - era.ThreePA) *
              At(kFtaFactor, DrawnPosition(p, player)));
  s.FreeThrowsAttempted = Rounded(s.FreeThrowsAttempted * 1.1);

  // Three-point touch.
  double t3 = 5 + Spread(p, 5);
  const int touch = Draw(p, 3);
  if (touch == 2) t3 += 0.1 * (talent - 4.5);
  if (touch == 3) t3 += 0.2 * (talent - 4.5);
  const int range = Draw(p, 10);
  t3 += (range == 1 ? 4 : range == 2 ? 2 : 0.5) * Fraction(p);
  s.ThreesAttempted = Rounded(t3 / 5 * s.ThreesAttempted);
  p3 += (t3 - 5) * 0.01 * Fraction(p);
  pft += (t3 - 5) * 0.015 * Fraction(p);

  // Talent, by the primary position.
  {
    double f = TalentFactor(p, talent, 0.55, primary == 1 ? 1.6 : 1.5);
    // Busy players shoot more, players of few minutes less: each test draws its bar and its coin.
    struct Test {
      double base, span, factor;
      bool above;
    };
    for (const Test t : {Test{20, 15, 1.1, true}, Test{25, 15, 1.1, true}, Test{10, 20, 0.7, false},
                         Test{10, 10, 0.7, false}}) {
      const float bar = static_cast<float>(t.base + t.span * Fraction(p));
      const int coin = Draw(p, 2);
      const float perGame = static_cast<float>(m);
      if ((t.above ? perGame > bar : perGame < bar) && coin == 1) f *= t.factor;
    }
    s.FieldGoalsAttempted = Rounded(s.FieldGoalsAttempted * f);
    s.ThreesAttempted = Rounded(s.ThreesAttempted * f);
  }
  s.Rebounds = Rounded(s.Rebounds * TalentFactor(p, talent, 0.6, primary == 1 ? 2.2 : 1.5));
  s.Assists = Rounded(s.Assists * TalentFactor(p, talent, 0.33, 1.6 + 0.3 * (primary - 1)));
  s.Turnovers = Divided(s.Turnovers, TalentFactor(p, talent, 0.3, 1.8));
  s.Steals = Rounded(s.Steals * TalentFactor(p, talent, primary == 5 ? 0.3 : 0.45, 2.0));
  s.BlockedShots = Rounded(s.BlockedShots * TalentFactor(p, talent, 0.2, 2.5));
  s.PersonalFouls = Divided(s.PersonalFouls, TalentFactor(p, talent, 0.6, 1.7));

  // Experience.
  {
    const int a = Draw(p, 5);
    const int b = Draw(p, 5);
    const int x = player.Age + a - b;
    s.FieldGoalsAttempted = Rounded(s.FieldGoalsAttempted * (x <= 24 ? 1.08 : x >= 31 ? 0.95 : 1));
    s.ThreesAttempted = Rounded(s.ThreesAttempted * (x <= 25 ? 0.92 : 1.08));
    if (x >= 35) {
      p2 *= 0.98;
    } else {
      p3 *= 1.005;
    }
    p3 *= (x <= 23 || x >= 35) ? 0.95 : 1.02;
    pft *= (x <= 25 || x >= 35) ? 0.97 : 1.04;
    s.Assists = Rounded(s.Assists * (x <= 26 ? 0.94 : 1.1));
    s.Rebounds = Rounded(s.Rebounds * (x <= 24 ? 1.05 : x >= 35 ? 0.95 : 1));
    s.Steals = Rounded(s.Steals * ((x <= 24 || x >= 35) ? 0.97 : 1.04));
    s.BlockedShots = Rounded(s.BlockedShots * (x <= 24 ? 1.1 : x >= 31 ? 0.9 : 1));
    s.PersonalFouls = Rounded(s.PersonalFouls * ((x <= 24 || x >= 35) ? 1.05 : 0.97));
  }

  // Height and weight against the means of one drawn position.
  {
    const int position = DrawnPosition(p, player);
    const int at = position >= 1 && position <= 5 ? position : 1;
    const double meanHeight = body.MeanHeight[static_cast<std::size_t>(at)];
    const double meanWeight = body.MeanWeight[static_cast<std::size_t>(at)];
    const double h = height > 0 ? height : meanHeight;
    s.Rebounds = Rounded(s.Rebounds * h / meanHeight);
    s.Assists = Rounded(s.Assists * meanHeight / h);
    s.BlockedShots = Rounded(s.BlockedShots * ((h - meanHeight) * 0.1 + 1));
    s.PersonalFouls = Rounded(s.PersonalFouls * (player.Weight / h) / (meanWeight / meanHeight));
  }

  // Chance.
  for (std::int16_t* column :
       {&s.FieldGoalsAttempted, &s.ThreesAttempted, &s.FreeThrowsAttempted, &s.Rebounds, &s.Assists,
        &s.Turnovers, &s.Steals, &s.BlockedShots, &s.PersonalFouls}) {
    *column = Rounded(*column * (1 + Spread(p, 0.2)));
  }
  p2 += Spread(p, 0.021);
  p3 += Spread(p, 0.021);
  pft += Spread(p, 0.021);

  // Limits and made shots.
  if (s.ThreesAttempted < 0) s.ThreesAttempted = 0;
  if (s.FieldGoalsAttempted < 0) s.FieldGoalsAttempted = 0;
  if (0.8 * s.FieldGoalsAttempted < s.ThreesAttempted) {
    s.ThreesAttempted = Rounded((0.7 + 0.15 * Fraction(p)) * s.FieldGoalsAttempted);
  }
  for (std::int16_t* column :
       {&s.Rebounds, &s.Assists, &s.Turnovers, &s.Steals, &s.BlockedShots, &s.PersonalFouls}) {
    if (*column < 0) *column = 0;
  }
  s.OffensiveRebounds = Rounded(s.Rebounds * (0.29 + 0.04 * Fraction(p)));
  if (pft > 1) pft = 1;
  {
    const int d = Draw(p, 10);
    if (pft > 0.95 && s.FreeThrowsAttempted >= 20 + d) pft = 0.95;
  }
  s.FreeThrowsMade = numtext::ToInt16(std::floor(pft * s.FreeThrowsAttempted + 0.5));
  s.FieldGoalsMade = numtext::ToInt16(std::floor((s.FieldGoalsAttempted - s.ThreesAttempted) * p2 + 0.5));
  s.ThreesMade = numtext::ToInt16(std::floor(s.ThreesAttempted * p3 + 0.5));
  {
    const int a = Draw(p, 10);
    const int b = Draw(p, 3);
    if (s.ThreesMade <= a && b == 1) s.ThreesMade = 0;
  }
  s.FieldGoalsMade = numtext::ToInt16(s.FieldGoalsMade + s.ThreesMade);
  player.Stats.set(kRealSet, s);
}

}  // namespace ZqFictionTools
