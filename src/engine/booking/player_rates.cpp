#include "engine/booking/player_rates.h"

#include <cstdint>

#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"

namespace ZQFORMULAS {

PlayerRates CalculatePlayerRates(const StatLine& line, bool collegeTeam) {
  PlayerRates r;
  auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  r.FieldGoalPct = ratio(line.FieldGoalsMade, line.FieldGoalsAttempted);
  r.ThreePointPct = ratio(line.ThreesMade, line.ThreesAttempted);
  r.FreeThrowPct = ratio(line.FreeThrowsMade, line.FreeThrowsAttempted);
  r.MinutesPerGame = ratio(line.Minutes, line.Games);
  const double b = static_cast<double>(line.Minutes) / (collegeTeam ? 40.0 : 48.0);
  if (b != 0) {
    r.FieldGoalsAttPer48 = line.FieldGoalsAttempted / b;
    r.FieldGoalsMadePer48 = line.FieldGoalsMade / b;
    r.ThreesAttPer48 = line.ThreesAttempted / b;
    r.ThreesMadePer48 = line.ThreesMade / b;
    r.FreeThrowsAttPer48 = line.FreeThrowsAttempted / b;
    r.FreeThrowsMadePer48 = line.FreeThrowsMade / b;
    r.OffReboundsPer48 = line.OffensiveRebounds / b;
    r.ReboundsPer48 = line.Rebounds / b;
    r.AssistsPer48 = line.Assists / b;
    r.BlocksPer48 = line.BlockedShots / b;
    r.StealsPer48 = line.Steals / b;
    r.TurnoversPer48 = line.Turnovers / b;
    r.FoulsPer48 = line.PersonalFouls / b;
    // The points sum is held in 16 bits.
    const auto points = static_cast<std::int16_t>(line.Points());
    r.PointsPer48 = points / b;
  }
  return r;
}

PlayerRates CalculatePlayerRates(const Program& p, TeamSlot slot, RosterPlace place, int line, int team) {
  const StatLine& stats = p.teamSlots.Player(slot, place).Stats[line];
  bool college = false;
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    college = engine::Letter(p.league.Teams[static_cast<std::size_t>(team)].TeamType) == 'C';
  }
  return CalculatePlayerRates(stats, college);
}

}  // namespace ZQFORMULAS
