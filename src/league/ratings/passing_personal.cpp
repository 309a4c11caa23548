#include "league/ratings/passing_personal.h"

#include <cmath>

#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

void DefaultPassing(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  const RatingsState& f = p.ratings;
  if (f.MissingDataCheck && r.PassingRating != 0) return;
  const StatLine& s = r.Stats[kRealSet];
  double a = s.Assists / (s.Minutes + 1.0);

  if (TeamTypeIs(team, 'C')) {
    StoreByte(r.PassingRating, std::floor(a / 0.09 * 36 / 10 + 0.5));
    return;
  }

  const bool college = CollegeScale(r);
  const EraYearRecord* e = EraOf(p, college, f.RatingYear);
  const double teamFGA = team.RealTotals[1].FieldGoalsAttempted;
  // The pace needs the era's games only where the team has attempts to compare.
  if (e == nullptr || e->Ast == 0 || (teamFGA > 0 && e->GamesPerTeam == 0)) return;
  // The era's field-goal attempts a game against his team's: a fast team's assists count for less.
  const double pace = e->FGA / (teamFGA / e->GamesPerTeam);
  double v;
  if (college) {
    const double m = static_cast<double>(e->Ast) / 5 / 40;
    v = std::floor(a / m * 36 + 0.5);
    if (!f.FictionalPlayerMode) {
      if (teamFGA > 1000) v = v * pace;
      if (teamFGA > 0) v = v * pace;
    }
  } else {
    const double m = static_cast<double>(e->Ast) / 5 / (48 * f.GameLengthFactor);
    if (r.Sex.bytes[0] == 'W' && r.BaseYear <= 2018) a = a * 1.1;
    v = std::floor(a / m * 36 + 0.5);
    const bool menGame = f.GameLengthFactor == 1.0;
    if (menGame && !f.FictionalPlayerMode && teamFGA > 1000) v = v * pace * f.GameLengthFactor;
    if (menGame && teamFGA > 0) v = v * pace;
  }
  if (v < 0) v = 0;
  v = Tenths(v);
  if (v > 7 && s.Minutes < 150) v = 7;
  StoreByte(r.PassingRating, v);
}

void DefaultAllSeason(Program& p, TeamSlot slot, int place) {
  PlayerRecord& r = Rated(p, slot, place).player;
  if (p.ratings.MissingDataCheck && (r.AvailableStartMonth != 0 || r.AvailableStartDay != 0 ||
                                     r.AvailableEndMonth != 0 || r.AvailableEndDay != 0)) {
    return;
  }
  r.AvailableStartMonth = 1;
  r.AvailableStartDay = 1;
  r.AvailableEndMonth = 12;
  r.AvailableEndDay = 31;
}

void DefaultDurability(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  if (p.ratings.MissingDataCheck && r.DurabilityRating != 0) return;
  // Only season months 2 to 7 count.
  double start = r.AvailableStartMonth + r.AvailableStartDay / 31.0;
  if (start < 2) start = 2;
  double end = r.AvailableEndMonth + r.AvailableEndDay / 31.0;
  if (end > 7) end = 7;
  const double days = Limit((end - start) * 30, 30, 180);
  const double factor = TeamTypeIs(team, 'C') || TeamTypeIs(team, 'O') ? 4 : 1.8;
  const double games = r.Stats[kRealSet].Games;
  double v = std::floor(10 * factor * games / days + 0.5);
  if (r.Sex.bytes[0] == 'W') v = games / 31 * 10;
  StoreByte(r.DurabilityRating, Limit(v, 0, 10));
}

void DefaultSportsmanship(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  if (p.ratings.MissingDataCheck && r.SportsmanshipRating != 0) return;
  const StatLine& s = r.Stats[kRealSet];
  if (TeamTypeIs(team, 'C')) {
    StoreByte(r.SportsmanshipRating, Limit(9 - s.PersonalFouls / (s.Minutes / 40.0 + 1), 1, 10));
    return;
  }
  p.ratings.RatingYear = r.BaseYear;
  // Only college players use the college era here; Olympic players are measured against the pros.
  const EraYearRecord* e = EraOf(p, PlayerTypeIs(r, 'C'), p.ratings.RatingYear);
  if (e == nullptr) return;
  const double fouls = s.PersonalFouls / (s.Minutes + 1.0) * 48;
  const double eraFouls = static_cast<double>(e->PF) / 5;
  const double v = fouls > 0 ? eraFouls / fouls * 50 : 50;
  StoreByte(r.SportsmanshipRating, Limit(Tenths(v), 1, 10));
}

}  // namespace zqratings
