#include "league/ratings/estimates_clutch_dunk.h"

#include <cmath>
#include <string>

#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

void DefaultTurnovers(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  StatLine& s = r.Stats[kRealSet];
  if (p.ratings.MissingDataCheck && s.Turnovers != 0) return;
  if (TeamTypeIs(team, 'C') || r.BaseYear >= 1973) return;
  double perAttempt = 0.17, perAssist = 0.33;
  if (r.BaseYear >= 1970) {
    perAttempt = 0.14, perAssist = 0.29;
  } else if (r.BaseYear >= 1965) {
    perAttempt = 0.15, perAssist = 0.30;
  } else if (r.BaseYear >= 1960) {
    perAttempt = 0.16, perAssist = 0.31;
  }
  s.Turnovers = Int16Or(perAttempt * s.FieldGoalsAttempted + perAssist * s.Assists, s.Turnovers);
}

namespace {

enum class Estimate { Steals, Blocks };

void EstimateStealsOrBlocks(Program& p, TeamSlot slot, int place, Estimate what,
                            std::span<const BlockedShotsBoost> boosts) {
  auto [r, team] = Rated(p, slot, place);
  StatLine& s = r.Stats[kRealSet];
  const bool steals = what == Estimate::Steals;
  const std::int16_t recorded = steals ? s.Steals : s.BlockedShots;
  if (p.ratings.MissingDataCheck && recorded != 0) return;
  if (TeamTypeIs(team, 'C')) return;
  const bool college = PlayerTypeIs(r, 'C');
  const EraYearRecord* e = EraOf(p, college, p.ratings.RatingYear);
  if (e == nullptr) return;

  const int teamTotal = steals ? team.RealTotals[1].Steals : team.RealTotals[1].BlockedShots;
  const double eraPerGame = steals ? e->Stl : e->Blk;
  double rate;
  if (teamTotal == 0 || p.ratings.FictionalPlayerMode) {
    rate = college ? eraPerGame / 40 / 5 : eraPerGame / (p.ratings.GameLengthFactor * 48) / 5;
  } else {
    if (e->GamesPerTeam == 0) return;
    rate = teamTotal / (e->GamesPerTeam * (college ? 40.5 : 48.5)) / 5;
  }

  const int height = r.HeightFeet * 12 + r.HeightInches;
  switch (r.PrimaryPosition) {
    case 1:
      rate = steals ? rate + 0.03 : rate * 0.15;
      break;
    case 2:
      rate = steals ? rate + 0.015 : rate * 0.25;
      break;
    case 3:
      rate = steals ? rate : rate * 0.4;
      break;
    case 4:
      rate = steals ? rate - 0.015 : rate * 1.2;
      break;
    case 5:
      if (steals) {
        rate = rate - 0.03;
      } else if (height >= 85) {
        rate = rate * 3.5;
      } else if (height <= 79) {
        rate = rate * 2.2;
      } else {
        rate = rate * 2.8;
      }
      break;
    default:
      break;
  }
  if (!steals && r.PrimaryPosition == 5 && HasBlockedShotsBoost(r, team.City.rtrimmed(), boosts)) {
    rate = rate * 1.5;
  }
  const double floorRate = steals ? 0.01 : 0.0001;
  if (rate < floorRate) rate = floorRate;
  const std::int16_t total = Int16Or(std::floor(rate * s.Minutes), recorded);
  if (steals) {
    s.Steals = total;
  } else {
    s.BlockedShots = total;
  }
}

}  // namespace

void DefaultSteals(Program& p, TeamSlot slot, int place) {
  EstimateStealsOrBlocks(p, slot, place, Estimate::Steals, {});
}

void DefaultBlockedShots(Program& p, TeamSlot slot, int place) {
  DefaultBlockedShots(p, slot, place, BuiltInBlockedShotsBoosts());
}

void DefaultBlockedShots(Program& p, TeamSlot slot, int place, std::span<const BlockedShotsBoost> boosts) {
  EstimateStealsOrBlocks(p, slot, place, Estimate::Blocks, boosts);
}

std::span<const BlockedShotsBoost> BuiltInBlockedShotsBoosts() { return {}; }

bool HasBlockedShotsBoost(const PlayerRecord& player, std::string_view teamName,
                          std::span<const BlockedShotsBoost> boosts) {
  const std::string fullName = player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed();
  for (const BlockedShotsBoost& boost : boosts) {
    if (fullName == boost.fullName && teamName == boost.teamName) return true;
  }
  return false;
}

void DefaultClutch(Program& p, TeamSlot slot, int place) {
  PlayerRecord& r = Rated(p, slot, place).player;
  const StatLine& s = r.Stats[kRealSet];
  double v = r.OffenseRating;
  const double minutesPerGame = s.Minutes / (s.Games + 1.0);
  if (minutesPerGame > 40) {
    v = v * 1.2;
  } else if (minutesPerGame > 30) {
    v = v * 1.1;
  } else if (minutesPerGame > 20) {
    // unchanged
  } else if (minutesPerGame > 10) {
    v = v * 0.8;
  } else {
    v = v * 0.5;
  }
  if (r.Age > 35) {
    v = v * 1.2;
  } else if (r.Age >= 31) {
    v = v * 1.1;
  } else if (r.Age >= 19 && r.Age <= 25) {
    v = v * 0.8;
  }
  StoreByte(r.ClutchRating, Limit(Tenths(v), 0, 10));
}

void DefaultDunk(Program& p, TeamSlot slot, int place) {
  PlayerRecord& r = Rated(p, slot, place).player;
  const StatLine& s = r.Stats[kRealSet];
  const int height = r.HeightFeet * 12 + r.HeightInches;
  double v = (height - 75) * 10.0;
  if (r.Age > 16) v = v * (28.0 / r.Age) * (28.0 / r.Age);
  const double threeShare = s.ThreesAttempted / (s.FieldGoalsAttempted + 1.0);
  for (const double step : {0.4, 0.3, 0.2, 0.1}) {
    if (threeShare > step) v = v * 0.8;
  }
  if (s.BlockedShots / (s.Minutes + 1.0) * 48 > 2) v = v * 1.5;
  StoreByte(r.DunkRating, Tenths(Limit(v, 0, 100)));
}

}  // namespace zqratings
