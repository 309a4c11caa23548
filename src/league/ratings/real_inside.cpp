#include "league/ratings/real_inside.h"

#include <cmath>

#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

void DefaultRealInside(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  if (p.ratings.MissingDataCheck && r.RealInsidePct != 0) return;
  p.ratings.RatingYear = r.BaseYear;
  const StatLine& s = r.Stats[kRealSet];
  const int primary = r.PrimaryPosition;
  const int secondary = r.SecondaryPosition;
  const double minutes = s.Minutes;

  double v = 0;
  if (primary == 3) {
    v = 30;
  } else if (primary == 4 || primary == 5) {
    v = 70;
  }
  if (secondary == 1 || secondary == 2) {
    v = v - 10;
  } else if (secondary == 3) {
    if (primary < 3) v = v + 10;
  } else if (secondary == 4 || secondary == 5) {
    if (primary < 4) v = v + 20;
  }

  if (TeamTypeIs(team, 'C')) {
    v = v - (s.Assists / (minutes + 1)) / 0.09 * 20;
  } else {
    const bool college = CollegeScale(r);
    const EraYearRecord* e = EraOf(p, college, p.ratings.RatingYear);
    if (e == nullptr || e->GamesPerTeam == 0 || e->Ast == 0 || e->FGA == 0) return;
    if (!college) {
      const EraYearRecord& pro = p.era.EraPro(p.ratings.RatingYear);
      double rate = static_cast<double>(pro.OffReb) / 5 / pro.GamesPerTeam;
      if (rate == 0) rate = 0.32;
      v = v + (s.OffensiveRebounds / (minutes + 1)) / rate * 35;
    }
    v = v - (s.Assists / (minutes + 1)) / (static_cast<double>(e->Ast) / 5 / e->GamesPerTeam) * 20;
    const double eraShare = static_cast<double>(e->ThreePA) / e->FGA;
    const double share = s.ThreesAttempted / (s.FieldGoalsAttempted + 1.0);
    if (eraShare > 0) {
      v = v - share / eraShare * 30;
      if (v > 70 && share / eraShare > 0.5) v = v - 10;
    }
    if (v > 90) v = 90;
    // A big man who makes his free throws plays less inside.
    if (v >= 80) {
      const double eraFT = static_cast<double>(e->FTM) / (static_cast<double>(e->FTA) + 1);
      const double d = s.FreeThrowsMade / (s.FreeThrowsAttempted + 1.0) - eraFT;
      for (const double step : {-0.02, 0.02, 0.04, 0.06}) {
        if (d > step) v = v - 10;
      }
    }
    if (v > 20 && primary == 1) v = 20;
    if (v > 30 && primary == 2) v = 30;
    if (v < 10 && primary > 2) v = 10;
    if (v < 10 && secondary > 3) v = 10;
    if (v < 50 && primary > 3) v = 50;
    if (s.ThreesAttempted > 10 && v >= 80) {
      if (s.FieldGoalsAttempted == 0) return;
      const double threeRate = static_cast<double>(s.ThreesAttempted) / s.FieldGoalsAttempted;
      for (const double step : {0.01, 0.015, 0.02}) {
        if (threeRate > step) v = v - 10;
      }
    }
  }
  v = Limit(v, 0, 90);
  StoreByte(r.RealInsidePct, std::floor(v / 10 + 0.5) * 10);
}

}  // namespace zqratings
