#include "league/fiction/fiction_ratings.h"

#include <utility>

#include "league/ratings/defense.h"
#include "league/ratings/estimates_clutch_dunk.h"
#include "league/ratings/offense_shooting.h"
#include "league/ratings/passing_personal.h"
#include "league/ratings/real_inside.h"
#include "league/ratings/rebounding.h"
#include "program/program.h"
#include "teams/default_salary.h"

namespace ZqFictionTools {

void RateFictionalPlayer(Program& p, TeamSlot slot, int place, PlayerRecord& player) {
  RatingsState& r = p.ratings;
  r.UsageAttemptFactor = 1.0;
  r.UsageFreeThrowFactor = 1.0;
  r.TwoPointPctFactor = 1.0;
  r.ThreePointPctFactor = 1.0;
  r.GameLengthFactor = 1.0;
  r.FictionalPlayerMode = true;

  // The place may hold a player of a team the user has open: he is kept aside and put back.
  PlayerRecord& held = p.teamSlots.Player(slot, place);
  PlayerRecord kept = std::exchange(held, player);
  zqratings::DefaultScoring(p, slot, place);
  zqratings::DefaultRealInside(p, slot, place);
  zqratings::DefaultShooting(p, slot, place);
  zqratings::DefaultPassing(p, slot, place);
  zqratings::DefaultRebounding(p, slot, place);
  zqratings::DefaultDefense(p, slot, place);
  zqratings::DefaultAllSeason(p, slot, place);
  zqratings::DefaultDurability(p, slot, place);
  zqratings::DefaultSportsmanship(p, slot, place);
  zqratings::DefaultSALARY(p, held, zqratings::RatingSource::Player, true);
  zqratings::DefaultClutch(p, slot, place);
  zqratings::DefaultDunk(p, slot, place);
  zqratings::DefaultSALARY(p, held, zqratings::RatingSource::Player, true);
  player = std::exchange(held, std::move(kept));

  r.FictionalPlayerMode = false;
}

}  // namespace ZqFictionTools
