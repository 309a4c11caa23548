#include "teams/player_derived_ratings.h"

#include <algorithm>
#include <array>

#include "base/numtext.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZQLOADTEAM {
namespace {

// The most assists a team's field goals made can carry before its field goals count as damaged.
constexpr double kMostAssistedShare = 0.75;

}  // namespace

std::uint8_t DunkRatingFromHeight(int feet, int inches) {
  const int h = feet * 12 + inches;
  double q = std::clamp(350.0 * (h - 75), 0.0, 100.0);
  q = numtext::Int(q * 0.7 / 10 + 0.5);
  struct Cap {
    int height;
    double most;
  };
  static constexpr std::array<Cap, 6> kCaps = {{{83, 7}, {81, 6}, {79, 5}, {77, 4}, {75, 3}, {73, 2}}};
  for (const Cap& c : kCaps) {
    if (h <= c.height && q > c.most) q = c.most;
  }
  return static_cast<std::uint8_t>(q);
}

void LimitEarlyDefense(PlayerRecord& r, int currentTeam) {
  if (r.TeamNumber != currentTeam || r.BaseYear >= 1973) return;
  if (r.Stats[kRealSet].Minutes < 2000) {
    if (r.ManDefense == 10) r.ManDefense = 8;
    if (r.ForceTurnoverRating == 10) r.ForceTurnoverRating = 8;
  } else if (r.ForceTurnoverRating == 0) {
    r.ForceTurnoverRating = 3;
  }
}

void SetTeamShares(PlayerRecord& r, TeamRecord& team) {
  if (team.DraftFlag.str() == "D") return;
  RealTeamLine& own = team.RealTotals[1];
  const RealTeamLine& opponents = team.RealTotals[2];

  r.TeamAssistShare = 65;
  const int assists = own.Assists;
  if (assists >= 0 && own.FieldGoalsAttempted > 0 && own.FieldGoalsMade > 0) {
    if (static_cast<double>(assists) / own.FieldGoalsMade > kMostAssistedShare) {
      // Fewer field goals made than assists allow: take the fewest that carry them (assists / 0.75,
      // rounded up), within the 16-bit field.
      own.FieldGoalsMade = static_cast<std::int16_t>(std::min((4 * assists + 2) / 3, 32767));
    }
    r.TeamAssistShare =
        static_cast<std::uint8_t>(numtext::Int(static_cast<double>(assists) / own.FieldGoalsMade * 100 + 0.5));
  }

  if (own.BlockedShots > 1000) own.BlockedShots = 0;
  const int missed = opponents.FieldGoalsAttempted - opponents.FieldGoalsMade;
  if (missed > 0 && own.BlockedShots >= 0) {
    // More blocks than 2.55 times the misses do not fit the byte: the share is held at 255.
    const double share = numtext::Int(static_cast<double>(own.BlockedShots) / missed * 100 + 0.5);
    r.TeamBlockShare = static_cast<std::uint8_t>(std::min(share, 255.0));
  }
}

}  // namespace ZQLOADTEAM
