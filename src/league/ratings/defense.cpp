#include "league/ratings/defense.h"

#include <cmath>
#include <string>

#include "base/numtext.h"
#include "league/ratings/rating_basis.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/man_inside_defense.h"

namespace zqratings {

namespace {

// From 5 each, moved by steals, blocks and minutes a game.
void FixedBaseDefense(PlayerRecord& r) {
  const StatLine& s = r.Stats[kRealSet];
  const double minutes = s.Minutes;
  int man = 5, force = 5, inside = 5;
  const auto adjust = [&](double rate) {
    int adj = numtext::CInt(rate);
    if (adj < -1) adj = -1;
    if (adj < -man) adj = -man;
    man = man + adj;
  };
  adjust(s.Steals / (minutes + 10) / 0.03 * 2 - 3);
  adjust(s.BlockedShots / (minutes + 10) / 0.015 * 2 - 3);
  const double perGame = minutes / (s.Games + 0.1);
  double f = 1;
  if (perGame <= 12) f = f * 0.9;
  if (perGame <= 10) f = f * 0.9;
  if (perGame <= 8) f = f * 0.9;
  force = numtext::CInt(f * 3 * (s.Steals / (minutes + 10) / 0.04) + force - 3);
  if (perGame <= 8) {
    if (force > 3) force = 3;
  } else if (perGame <= 10) {
    if (force > 4) force = 4;
  } else if (perGame <= 12) {
    if (force > 5) force = 5;
  }
  inside = numtext::CInt(s.BlockedShots / (minutes + 10) / 0.023 * 3 + inside - 3);
  if (r.RealInsidePct == 0) {
    inside = inside - 2;
  } else if (r.RealInsidePct <= 20) {
    inside = inside - 1;
  }
  StoreByte(r.BaseManDefense, man > 10 ? 10 : man);
  StoreByte(r.ForceTurnoverRating, force > 10 ? 10 : force);
  StoreByte(r.BaseInsideDefense, inside > 10 ? 10 : inside);
}

// A 0..100 working value as a rating; a value that is not a number (a zero divisor) leaves it.
void StoreTenths(std::uint8_t& field, double v) {
  if (std::isfinite(v)) StoreByte(field, Tenths(Limit(v, 0, 100)));
}

}  // namespace

void DefaultDefense(Program& p, TeamSlot slot, int place) {
  auto [r, team] = Rated(p, slot, place);
  const RatingsState& f = p.ratings;
  const bool fictional = f.FictionalPlayerMode;
  if (!fictional && f.MissingDataCheck &&
      (r.BaseManDefense != 0 || r.ForceTurnoverRating != 0 || r.BaseInsideDefense != 0)) {
    return;
  }
  if (TeamTypeIs(team, 'C') || TeamTypeIs(team, 'O') || team.Sex.bytes[0] == 'W') {
    FixedBaseDefense(r);
    ZQLOADTEAM::DeriveManInsideDefense(r);
    return;
  }

  const bool college = CollegeScale(r);
  // The era's percentages: the college era for college players only (Olympic players play pros).
  const EraYearRecord* e = EraOf(p, PlayerTypeIs(r, 'C'), f.RatingYear);
  const EraYearRecord* filler = EraOf(p, college, f.RatingYear);
  const EraYearRecord* pro = EraOf(p, false, f.RatingYear);
  const EraYearRecord* collegeEra = EraOf(p, true, f.RatingYear);
  if (e == nullptr || filler == nullptr || pro == nullptr || collegeEra == nullptr) return;
  if (e->FGA == 0 || e->TO == 0) return;
  const double eraFG = static_cast<double>(e->FGM) / e->FGA;

  // A team total not recorded (all of them for a fictional player) is the era's season.
  const auto total = [&](int recorded, double eraPerGame) {
    return recorded == 0 || fictional ? filler->GamesPerTeam * static_cast<double>(eraPerGame) : recorded;
  };
  const RealTeamLine& own = team.RealTotals[1];
  const RealTeamLine& opp = team.RealTotals[2];
  const double fga2 = total(opp.FieldGoalsAttempted, filler->FGA);
  const double fgm2 = total(opp.FieldGoalsMade, filler->FGM);
  const double to2 = total(opp.Turnovers, filler->TO);
  const double st1 = total(own.Steals, filler->Stl);
  const double blk1 = total(own.BlockedShots, filler->Blk);

  const StatLine& s = r.Stats[kRealSet];
  const double minutes = s.Minutes;
  const double blocksPerMinute = s.BlockedShots / (minutes + 1);
  const double stealsPerMinute = s.Steals / (minutes + 1);
  // Player-minutes of an era season; computed wide, so a long season does not overflow.
  const double proSeasonMinutes = pro->GamesPerTeam * 240.0;
  const double collegeSeasonMinutes = collegeEra->GamesPerTeam * 240.0;
  const double heldShooting = (eraFG - fgm2 / fga2) / 0.003 + 50;

  double v = heldShooting;
  if (minutes > 100) {
    double tb, ts, fullGame;
    if (!college) {
      tb = fictional ? pro->Blk / 240.0 : blk1 / proSeasonMinutes;
      ts = fictional ? pro->Stl / 240.0 : st1 / proSeasonMinutes;
      fullGame = 30;
    } else {
      tb = fictional ? static_cast<double>(collegeEra->Blk) / collegeEra->GamesPerTeam / 5.0
                     : blk1 / collegeSeasonMinutes;
      ts = st1 / collegeSeasonMinutes;
      fullGame = 25;
    }
    v = v + blocksPerMinute / tb * 15 - 15;
    v = v + stealsPerMinute / ts * 55 - 55;
    v = v + (minutes / (s.Games + 1)) / fullGame * 25 - 25;
  }
  StoreTenths(r.BaseManDefense, v);

  v = (to2 / fga2) / (static_cast<double>(e->TO) / e->FGA) * 20 + 30;
  const double forceSteals = fictional ? pro->Stl / 240.0 : st1 / (proSeasonMinutes + 1);
  if (forceSteals > 0 && minutes > 100) v = v + stealsPerMinute / forceSteals * 80 - 80;
  StoreTenths(r.ForceTurnoverRating, v);

  v = heldShooting;
  if (minutes > 100) {
    const double tb = fictional ? pro->Blk / 240.0 : blk1 / proSeasonMinutes;
    v = v + blocksPerMinute / tb * 15 - 15;
  }
  const int height = r.HeightFeet * 12 + r.HeightInches;
  if (height < 80) v = v * 0.5;
  if (height < 76) v = v * 0.5;
  StoreTenths(r.BaseInsideDefense, v);

  ApplyDefenseStopper(r, BuiltInDefenseStoppers());
  ZQLOADTEAM::DeriveManInsideDefense(r);
}

std::span<const std::string_view> BuiltInDefenseStoppers() { return {}; }

bool ApplyDefenseStopper(PlayerRecord& player, std::span<const std::string_view> stoppers) {
  const std::string fullName = player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed();
  for (const std::string_view name : stoppers) {
    if (fullName != name) continue;
    player.BaseManDefense = 10;
    player.BaseInsideDefense = 10;
    player.ForceTurnoverRating = 9;
    return true;
  }
  return false;
}

}  // namespace zqratings
