#include "league/ratings/rebounding.h"

#include <cmath>

#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

void DefaultRebounding(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  if (p.ratings.MissingDataCheck && (r.DefReboundRating != 0 || r.OffReboundRating != 0)) return;
  const StatLine& s = r.Stats[kRealSet];
  const double minutes = s.Minutes;
  const double dpm = (s.Rebounds - s.OffensiveRebounds) / (minutes + 1);
  const double opm = s.OffensiveRebounds / (minutes + 1);

  if (CollegeScale(r)) {
    StoreByte(r.DefReboundRating, dpm / 0.12 * 4.5);
    StoreByte(r.OffReboundRating, opm / 0.06 * 2.25);
    return;
  }

  // The player's season gives the fallback totals, the team's season its minutes.
  const EraYearRecord* e = EraOf(p, false, p.ratings.RatingYear);
  const EraYearRecord* t = EraOf(p, false, team.SeasonYear);
  if (e == nullptr || t == nullptr) return;
  const double oShare = e->OffReb == 0 ? 0.33 : static_cast<double>(e->OffReb) / e->Reb;
  const double dShare = 1 - oShare;
  const bool fictional = p.ratings.FictionalPlayerMode;
  const auto total = [&](int recorded, double eraPerGame) {
    return recorded == 0 || fictional ? e->GamesPerTeam * static_cast<double>(eraPerGame) : recorded;
  };
  const double r1 = total(team.RealTotals[1].Rebounds, e->Reb);
  const double o1 = total(team.RealTotals[1].OffensiveRebounds, e->OffReb);
  const double r2 = total(team.RealTotals[2].Rebounds, e->Reb);
  const double o2 = total(team.RealTotals[2].OffensiveRebounds, e->OffReb);
  const double dScaled = e->Reb == 0 ? 45 : (static_cast<double>(e->Reb) - e->OffReb) * 67.5 / e->Reb;
  const double oScaled = 67.5 - dScaled;
  const double teamMinutes = t->GamesPerTeam * 48.5 * 5;

  // Each rating is left as it was where its team rate is 0 (a team or season without the figures).
  double value;
  const double defChances = (r1 - o1) + o2;
  if (defChances == 0) {
    value = dpm * 300;
  } else {
    value = dpm / ((r1 - o1) / teamMinutes) * (((r1 - o1) / defChances * dScaled) / dShare);
  }
  if (std::isfinite(value)) {
    if (value < 0) value = 0;
    value = Tenths(value);
    if (value > 7 && minutes < 150) value = 7;
    StoreByte(r.DefReboundRating, value);
  }

  const double offChances = (r2 - o2) + o1;
  if (offChances == 0) {
    value = opm * 300;
  } else {
    value = opm / (o1 / teamMinutes) * ((o1 / offChances * oScaled) / oShare);
  }
  if (std::isfinite(value)) {
    if (value < 0) value = 0;
    value = Tenths(value);
    if (value > 4 && minutes < 150) value = 4;
    StoreByte(r.OffReboundRating, value);
  }
}

}  // namespace zqratings
