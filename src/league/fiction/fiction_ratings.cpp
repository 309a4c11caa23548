#include "league/fiction/fiction_ratings.h"

#include "league/ratings/default_salary.h"

namespace ZqFictionTools {

void RateFictionalPlayer(Program& p, PlayerRecord& player) {
  // The salary routine runs twice, as in the full order, so that its second run sees the ratings.
  zqratings::DefaultSALARY(p, player, zqratings::RatingSource::Player, true);
  zqratings::DefaultSALARY(p, player, zqratings::RatingSource::Player, true);
}

}  // namespace ZqFictionTools
