#include "reports/leaders/leader_values.h"

#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/era_lookup.h"

namespace leaders {

const PlayerRecord& PlayerAt(const Program& p, int place) {
  return p.league.AllPlayers.at(static_cast<std::size_t>(place));
}

int GameMinutes(const Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  return (rules.PeriodsPerGame * rules.MinutesPerPeriod) & 0xFF;
}

StatLine SeasonLine(const PlayerRecord& pl, int set) { return pl.Stats[set]; }
StatLine HomeLine(const PlayerRecord& pl, int set) { return pl.HomeStats[set]; }

StatLine RoadLine(const PlayerRecord& pl, int set) {
  const StatLine s = pl.Stats[set];
  const StatLine h = pl.HomeStats[set];
  StatLine r = s;
  auto minus = [](std::int16_t a, std::int16_t b) { return static_cast<std::int16_t>(a - b); };
  r.Games = minus(s.Games, h.Games);
  r.GamesStarted = minus(s.GamesStarted, h.GamesStarted);
  r.Minutes = minus(s.Minutes, h.Minutes);
  r.FieldGoalsAttempted = minus(s.FieldGoalsAttempted, h.FieldGoalsAttempted);
  r.FieldGoalsMade = minus(s.FieldGoalsMade, h.FieldGoalsMade);
  r.ThreesAttempted = minus(s.ThreesAttempted, h.ThreesAttempted);
  r.ThreesMade = minus(s.ThreesMade, h.ThreesMade);
  r.FreeThrowsAttempted = minus(s.FreeThrowsAttempted, h.FreeThrowsAttempted);
  r.FreeThrowsMade = minus(s.FreeThrowsMade, h.FreeThrowsMade);
  r.Rebounds = minus(s.Rebounds, h.Rebounds);
  r.OffensiveRebounds = minus(s.OffensiveRebounds, h.OffensiveRebounds);
  r.Assists = minus(s.Assists, h.Assists);
  r.Steals = minus(s.Steals, h.Steals);
  r.BlockedShots = minus(s.BlockedShots, h.BlockedShots);
  r.Turnovers = minus(s.Turnovers, h.Turnovers);
  r.PersonalFouls = minus(s.PersonalFouls, h.PersonalFouls);
  r.Disqualifications = minus(s.Disqualifications, h.Disqualifications);
  return r;
}

int TeamGames(const Program& p, const PlayerRecord& pl) {
  if (pl.TeamNumber < 1 || pl.TeamNumber > kLeagueTeams) return 0;
  const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(pl.TeamNumber)];
  return team.Wins + team.Losses;
}

int EraGames(const Program& p, const PlayerRecord& pl, bool collegeTable) {
  const auto table = collegeTable ? ZQLOAD::EraTable::College : ZQLOAD::EraTable::Pro;
  return ZQLOAD::EraRow(p, table, ZQLOAD::EraYear(pl.BaseYear, 2009)).GamesPerTeam;
}

double Rounded(double x, const char* pattern) { return numtext::Val(numtext::Format(x, pattern)); }

bool EndsWith(const std::string& s, const std::string& ending) {
  return s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace leaders
