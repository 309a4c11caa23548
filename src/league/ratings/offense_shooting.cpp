#include "league/ratings/offense_shooting.h"

#include <cmath>

#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

void DefaultScoring(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  const StatLine& s = r.Stats[kRealSet];
  const bool early = r.BaseYear <= 1951;

  if (TeamTypeIs(team, 'C')) {
    const double points = 2.0 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade;
    double v = points / (s.Minutes / 40.0 + 1) * 10 / 2.5;
    if (early) v = v * 1.3;
    if (v < 0) v = 0;
    StoreByte(r.OffenseRating, v);
    return;
  }

  const RatingsState& f = p.ratings;
  p.ratings.RatingYear = r.BaseYear;
  const EraYearRecord* e = EraOf(p, CollegeScale(r), p.ratings.RatingYear);
  if (e == nullptr || e->FTA == 0 || s.Minutes == 0) return;
  // The era's fouls per free-throw attempt turn a player's free-throw attempts into trips to the line.
  const double trip = static_cast<double>(e->PF) / e->FTA;
  double eraUse = e->FGA * f.UsageAttemptFactor + e->PF * f.UsageFreeThrowFactor;
  if (r.Sex.bytes[0] == 'M') eraUse = eraUse - 0.03 * e->Reb + 0.9 * e->TO - 0.9 * e->OffReb - 0.05 * e->FGM;
  eraUse = eraUse / 5;
  if (eraUse == 0) return;
  const double use = s.FieldGoalsAttempted + trip * s.FreeThrowsAttempted - 0.03 * s.Rebounds + s.Turnovers -
                     0.8 * s.OffensiveRebounds - 0.05 * s.FieldGoalsMade;
  const double gameLength = CollegeScale(r) ? 40 : 48 * f.GameLengthFactor;
  const double perGame = use / (s.Minutes / gameLength);
  double v = std::floor(perGame / eraUse * 50 + 0.5);
  if (early) v = v * 1.3;
  StoreByte(r.OffenseRating, Limit(v, 0, 100));
}

namespace {

void RaiseTo(double& v, double x) {
  if (v < x) v = x;
}
void LowerTo(double& v, double x) {
  if (v > x) v = x;
}

// The season's percentages of free throws, twos and threes.
struct SeasonPercentages {
  double ft, two, three;
};

// On college and Olympic teams the percentages are fixed by the decade of the season.
SeasonPercentages FixedPercentages(int baseYear) {
  if (baseYear <= 1960) return {0.681, 0.371, 0.301};
  if (baseYear <= 1970) return {0.691, 0.411, 0.301};
  if (baseYear <= 1980) return {0.701, 0.421, 0.301};
  return {0.721, 0.441, 0.331};
}

}  // namespace

void DefaultShooting(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  const RatingsState& f = p.ratings;
  if (f.MissingDataCheck && (r.InsideRating != 0 || r.OutsideRating != 0 || r.DriveRating != 0 ||
                             r.ThreeRating != 0 || r.FastbreakRating != 0)) {
    return;
  }
  const StatLine& s = r.Stats[kRealSet];
  const bool collegeTeam = TeamTypeIs(team, 'C') || TeamTypeIs(team, 'O');
  // The era by the player's own type, whatever his team.
  const bool collegeEra = CollegeScale(r);
  const EraYearRecord* e = EraOf(p, collegeEra, f.RatingYear);
  if (e == nullptr) return;
  const double gameLength = collegeEra ? 40 : 48 * f.GameLengthFactor;
  const double eraAstPerMinute = static_cast<double>(e->Ast) / 5 / gameLength;
  const double eraFtaPerMinute = static_cast<double>(e->FTA) / 5 / gameLength;
  // An era row without these figures rates nothing.
  if (!collegeTeam &&
      (static_cast<double>(e->FGA) - e->ThreePA == 0 || eraAstPerMinute == 0 || eraFtaPerMinute == 0))
    return;
  if (e->FGA == 0 || s.FieldGoalsAttempted - s.ThreesAttempted + 1 == 0) return;

  const double p3 = s.ThreesMade / (s.ThreesAttempted + 1.0);
  const double p2 = (s.FieldGoalsMade - s.ThreesMade) / (s.FieldGoalsAttempted - s.ThreesAttempted + 1.0);
  const double pFT = s.FreeThrowsMade / (s.FreeThrowsAttempted + 1.0);
  SeasonPercentages era = FixedPercentages(r.BaseYear);
  if (!collegeTeam) {
    era.three = static_cast<double>(e->ThreePM) / (static_cast<double>(e->ThreePA) + 1);
    era.two = (static_cast<double>(e->FGM) - e->ThreePM) / (static_cast<double>(e->FGA) - e->ThreePA);
    era.ft = static_cast<double>(e->FTM) / (static_cast<double>(e->FTA) + 1);
  }
  era.two = era.two * f.TwoPointPctFactor;
  era.three = era.three * f.ThreePointPctFactor;
  if (era.ft == 0 || era.two == 0.037) return;

  const int offense = r.OffenseRating;
  const int inside = r.RealInsidePct;
  const double minutes = s.Minutes;
  double v;

  // Free throws.
  v = Limit(pFT / era.ft * 50, 0, 100);
  StoreByte(r.ExtraShootingRating, Tenths(v));

  // Threes.
  if (e->ThreePA <= 5) {
    r.ThreeRating = 0;
  } else {
    v = (p3 - era.three) / 0.0021 + 50;
    if (s.ThreesAttempted < 4) v = 0;
    if (v < 10 && s.ThreesMade > 0) v = 10;
    v = Limit(v, 0, 100);
    if (v > 30 && s.ThreesAttempted < 10) v = 30;
    StoreByte(r.ThreeRating, Tenths(v));
  }

  // Outside shots: free-throw touch and two-point accuracy, bounded by how much he plays inside.
  const double ftEdge = pFT - era.ft;
  const double twoEdge = p2 - era.two;
  const double threeShare = s.ThreesAttempted / (s.FieldGoalsAttempted + 1.0);
  v = 30;
  if (s.FreeThrowsAttempted > 10) v = v + ftEdge / 0.00295;
  if (v > 25 && inside < 40) v = v + p2 / (era.two - 0.037) * 100 - 100;
  if (inside <= 10) {
    RaiseTo(v, 30);
  } else if (inside <= 20) {
    RaiseTo(v, 20);
  } else if (inside <= 30) {
    RaiseTo(v, 10);
  }
  if (twoEdge < -0.101) {
    LowerTo(v, 30);
  } else if (twoEdge < -0.071) {
    LowerTo(v, 40);
  } else if (twoEdge < -0.041) {
    LowerTo(v, 50);
  }
  if (ftEdge > 0.061) {
    RaiseTo(v, 80);
  } else if (ftEdge > 0.046) {
    RaiseTo(v, 70);
  } else if (ftEdge > 0.031) {
    RaiseTo(v, 60);
  } else if (ftEdge > 0.015) {
    RaiseTo(v, 50);
  } else if (ftEdge > 0) {
    RaiseTo(v, 40);
  } else if (ftEdge > -0.015) {
    RaiseTo(v, 30);
  }
  if (threeShare > 0.02) {
    RaiseTo(v, 50);
  } else if (threeShare > 0.015) {
    RaiseTo(v, 40);
  } else if (threeShare > 0.01) {
    RaiseTo(v, 30);
  } else if (threeShare > 0.005) {
    RaiseTo(v, 20);
  } else if (threeShare > 0) {
    RaiseTo(v, 10);
  }
  if (e->ThreePA > 10) {
    const double q = threeShare / (static_cast<double>(e->ThreePA) / e->FGA);
    if (q < 0.05) {
      LowerTo(v, 60);
    } else if (q < 0.15) {
      LowerTo(v, 70);
    } else if (q < 0.25) {
      LowerTo(v, 80);
    }
  }
  if (ftEdge < -0.201) {
    LowerTo(v, 10);
  } else if (ftEdge < -0.151) {
    LowerTo(v, 20);
  } else if (ftEdge < -0.101) {
    LowerTo(v, 30);
  }
  v = Limit(v, 0, 100);
  if (inside == 100) v = 0;
  if (v == 0 && inside < 100) v = 10;
  if (inside >= 60) {
    LowerTo(v, 50);
  } else if (inside >= 50) {
    LowerTo(v, 60);
  } else if (inside >= 40) {
    LowerTo(v, 70);
  } else if (inside >= 30) {
    LowerTo(v, 80);
  } else if (inside >= 20) {
    LowerTo(v, 90);
  }
  StoreByte(r.OutsideRating, Tenths(v));

  // Inside shots.
  v = (twoEdge - 0.035) / 0.0023 + 50;
  v = (v / 3 + offense) * inside / 75;
  if (v < 10 && inside != 0) v = 10;
  v = Limit(v, 0, 100);
  if (inside == 0) v = 0;
  if (twoEdge < -0.071) {
    LowerTo(v, 30);
  } else if (twoEdge < -0.041) {
    LowerTo(v, 40);
  } else if (twoEdge < -0.011) {
    LowerTo(v, 50);
  }
  if (inside > 80) {
    RaiseTo(v, 40);
  } else if (inside > 60) {
    RaiseTo(v, 30);
  } else if (inside > 40) {
    RaiseTo(v, 20);
  } else if (inside > 20) {
    RaiseTo(v, 10);
  }
  if (offense < 10) {
    LowerTo(v, 50);
  } else if (offense < 20) {
    LowerTo(v, 60);
  } else if (offense < 30) {
    LowerTo(v, 70);
  } else if (offense < 40) {
    LowerTo(v, 80);
  } else if (offense < 50) {
    LowerTo(v, 90);
  }
  StoreByte(r.InsideRating, Tenths(v));

  // Drives and fast breaks grow with his assists and trips to the line against the era's.
  const double assistRate = s.Assists / (minutes + 1);
  const double eraAssistRate = collegeTeam ? 0.1 : eraAstPerMinute;
  const double ftaRate = s.FreeThrowsAttempted / (minutes + 1);
  const double eraFtaRate = collegeTeam ? 0.09 : eraFtaPerMinute;
  v = offense * (90 - inside) / 90.0;
  if (v > 0) {
    v = v + assistRate / eraAssistRate * 10 - 10;
    if (inside <= 29) v = v + ftaRate / eraFtaRate * 10 - 10;
  }
  v = Limit(v, 0, 100);
  if (inside >= 70) {
    LowerTo(v, 20);
  } else if (inside >= 60) {
    LowerTo(v, 30);
  } else if (inside >= 50) {
    LowerTo(v, 40);
  } else if (inside >= 40) {
    LowerTo(v, 50);
  } else if (inside >= 30) {
    LowerTo(v, 60);
  } else if (inside >= 20) {
    LowerTo(v, 70);
  }
  StoreByte(r.DriveRating, Tenths(v));

  v = offense * (100 - inside) / 90.0;
  if (v > 0) {
    v = v + assistRate / eraAssistRate * 10 - 10;
    v = v + ftaRate / eraFtaRate * 10 - 10;
  }
  // A fast team runs more: its field-goal attempts against the era's.
  const int teamFGA = team.RealTotals[1].FieldGoalsAttempted;
  if (!f.FictionalPlayerMode && teamFGA > 0 && e->GamesPerTeam > 0) {
    v = v * (teamFGA / static_cast<double>(e->GamesPerTeam) / e->FGA);
  }
  StoreByte(r.FastbreakRating, Tenths(Limit(v, 0, 100)));

  // Little playing time or a small part in the offense caps the selections.
  if (minutes < 200) {
    for (std::uint8_t* rating :
         {&r.ThreeRating, &r.OutsideRating, &r.InsideRating, &r.FastbreakRating, &r.DriveRating}) {
      if (*rating > 5) *rating = 5;
    }
  }
  int cap = 0;
  if (offense < 20) {
    cap = 5;
  } else if (offense < 30) {
    cap = 6;
  } else if (offense < 40) {
    cap = 7;
  } else if (offense < 50) {
    cap = 8;
  }
  if (cap > 0) {
    if (r.OutsideRating > cap) r.OutsideRating = static_cast<std::uint8_t>(cap);
    if (r.InsideRating > cap) r.InsideRating = static_cast<std::uint8_t>(cap);
  }
}

}  // namespace zqratings
