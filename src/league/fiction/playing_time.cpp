// The talent level and the season's playing time of a fictional player.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/numtext.h"
#include "league/fiction/fiction_draws.h"
#include "league/fiction/fictional_player.h"
#include "storage/records/player_record.h"

namespace ZqFictionTools {
namespace {

// A drawn threshold is compared with the minutes or the talent in single precision.
bool AtLeast(double a, double b) { return static_cast<float>(a) >= static_cast<float>(b); }
bool Above(double a, double b) { return static_cast<float>(a) > static_cast<float>(b); }

double DrawTalent(Program& p, int quality) {
  double talent = 4.5;
  switch (quality) {
    case 0:
      talent = 3 + Spread(p, 2);
      break;
    case 1:
      talent = 4.5 + Spread(p, 5);
      break;
    case 2: {
      talent = 4.5 + Spread(p, 6);
      if (Draw(p, 10) == 1) talent += Spread(p, 2);
      const bool star = Draw(p, 10) <= 2;
      talent += star ? 9 * Fraction(p) : -2.25 * Fraction(p);
      break;
    }
    case 3: {
      talent = 4.5 + Spread(p, 6);
      const bool star = Draw(p, 10) <= 2;
      talent += star ? 6 * Fraction(p) : -1.5 * Fraction(p);
      break;
    }
    default:
      return talent;
  }
  if (quality != 0) {
    if (Draw(p, 2) == 1) talent += Spread(p, 3);
    if (Draw(p, 5) == 1) talent += Spread(p, 3);
  }
  if (talent < 0) talent = 0;
  if (quality == 1 && talent > 9) talent = 9;
  if (quality == 2 && talent < 1) talent = 1;
  return talent;
}

// Minutes per game by body position 1..5 before the spreads.
constexpr std::array<double, 6> kMinutesFactor{1.0, 1.05, 1.03, 1.02, 1.00, 0.92};

}  // namespace

int SeasonMinutes(int games, double minutesPerGame) { return numtext::ToInt16(games * minutesPerGame); }

PlayingTime DrawTalentAndPlayingTime(Program& p, PlayerRecord& player, int quality, int bodyPosition,
                                     int seasonGames) {
  PlayingTime t;
  t.Talent = DrawTalent(p, quality);
  const double talent = t.Talent;
  const bool drafted = quality >= 1 && quality <= 3;

  double g = 0.7;
  const double factor = bodyPosition >= 1 && bodyPosition <= 5 ? kMinutesFactor[bodyPosition] : 1.0;
  double m = 23.38 * factor;
  m += Spread(p, 5);

  // Young players and those near the end of their careers play a little less.
  const int age = player.Age;
  if (age <= 20 + Draw(p, 3)) {
    m -= Draw(p, 2);
  } else if (age == 31 + Draw(p, 5)) {
    m -= Draw(p, 3);
  }

  if (quality == 0) {
    g = 0.9 + 0.01 * talent;
  } else if (drafted) {
    g = 0.85 + 0.15 * Fraction(p);
    const int turn = Draw(p, 10);
    if (turn == 1) g += 0.2 * Fraction(p);
    if (turn == 2) g -= 0.2 * Fraction(p);
    g += Spread(p, 0.1);

    {
      const double bar = 3 + 5 * Fraction(p);
      const int coin = Draw(p, 2);
      if (AtLeast(bar, talent) || coin == 1) m -= 12 * Fraction(p);
    }
    for (const double base : {20.0, 23.0}) {
      const double bar = base + 3 * Fraction(p);
      const double talentBar = 3 + 4 * Fraction(p);
      const int coin = Draw(p, 2);
      if (Above(m, bar) && (AtLeast(talent, talentBar) || coin == 1))
        m += (base == 20.0 ? 15 : 5) * Fraction(p);
    }
    if (Above(talent, 3 + 4 * Fraction(p))) m += 3 * Fraction(p);
    if (Above(talent, 4 + 4 * Fraction(p))) m += 3 * Fraction(p);
    if (Above(talent, 5 + 5 * Fraction(p))) m += 3 * Fraction(p);
    if (Above(4 * Fraction(p), talent)) m -= 7 * Fraction(p);
  }

  if (AtLeast(m, 30 + 5 * Fraction(p))) m = 30 + 11 * Fraction(p);
  {
    const double bar = 4 + 4 * Fraction(p);
    const int third = Draw(p, 3);
    if (AtLeast(bar, talent) && third == 1) m *= 0.4 + 0.6 * Fraction(p);
  }
  if (m < 10) m = 8 + 4 * Fraction(p);
  g += Spread(p, 0.1);

  // Games: a full season's share is cut to the season, and then most often a few games short of it.
  int games = static_cast<int>(std::floor(seasonGames * g + 0.5));
  if (games >= seasonGames) {
    games = seasonGames;
    // A season of fewer than 5 games (or none) gives no negative count.
    if (Draw(p, 10) <= 8) games = std::max(0, seasonGames - Draw(p, 5));
  }

  StatLine line = player.Stats.get(kRealSet);
  line.Games = numtext::ToInt16(games);
  line.Minutes = static_cast<std::int16_t>(SeasonMinutes(games, m));
  player.Stats.set(kRealSet, line);
  t.MinutesPerGame = m;
  return t;
}

}  // namespace ZqFictionTools
