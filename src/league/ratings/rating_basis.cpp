#include "league/ratings/rating_basis.h"

#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_left.h"

namespace zqratings {

int RatedTeam(const Program& p) { return ZQLOADTEAM::CurrentTeamLeft(p).Team; }

RatedPlayer Rated(Program& p, TeamSlot slot, int place) {
  return {p.teamSlots.Player(slot, place), p.league.Teams.at(static_cast<std::size_t>(RatedTeam(p)))};
}

bool PlayerTypeIs(const PlayerRecord& player, char type) { return player.PlayerType.bytes[0] == type; }

bool TeamTypeIs(const TeamRecord& team, char type) { return team.TeamType.bytes[0] == type; }

bool CollegeScale(const PlayerRecord& player) {
  return PlayerTypeIs(player, 'C') || PlayerTypeIs(player, 'O');
}

void SetCallerFactors(RatingsState& s, const PlayerRecord& player) {
  const bool woman = player.Sex.bytes[0] == 'W';
  s.UsageAttemptFactor = woman ? 0.79 : 1.0;
  s.UsageFreeThrowFactor = woman ? 0.92 : 1.0;
  s.TwoPointPctFactor = woman ? 0.95 : 1.0;
  s.ThreePointPctFactor = woman ? 0.94 : 1.0;
  s.GameLengthFactor = woman && !CollegeScale(player) ? 40.0 / 48.0 : 1.0;
}

const EraYearRecord* EraOf(const Program& p, bool college, int seasonYear) {
  if (!EraSeasons::Contains(seasonYear)) return nullptr;
  return college ? &p.era.EraCollege(seasonYear) : &p.era.EraPro(seasonYear);
}

}  // namespace zqratings
