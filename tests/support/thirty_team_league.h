// A league of thirty teams made from the fixture's four, for tests and benchmarks that play a season.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/record_file.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league_files.h"

namespace fixture_league {

inline constexpr int kThirtyTeams = 30;

// Team t plays with the roster of fixture team (t - 1) % 4 + 1, with players of its own; its city and
// abbreviation carry its number. Written into `folder` over the fixture league's team, player and game
// plan files.
inline void WriteThirtyTeamLeague(const std::string& folder) {
  base::RecordFile teams(base::JoinPath(folder, kTeamFileName), kTeamRecordLength);
  base::RecordFile players(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength);
  base::RecordFile plans(base::JoinPath(folder, kGamePlanFileName), kGamePlanRecordLength);
  for (int t = 1; t <= kThirtyTeams; ++t) {
    const int model = (t - 1) % kTeams + 1;
    TeamRecord team = MakeTeam(model);
    team.City = team.City.trimmed() + " " + std::to_string(t);
    char abbrev[8];
    std::snprintf(abbrev, sizeof abbrev, "%c%02d", team.Abbreviation.bytes[0], t);
    team.Abbreviation = abbrev;
    for (int place = 1; place <= kPlayersPerTeam; ++place) {
      const int id = (t - 1) * kPlayersPerTeam + place;
      team.Roster[place] = static_cast<std::int16_t>(id);
      PlayerRecord player = MakePlayer(model, place);
      player.PlayerId = static_cast<std::int16_t>(id);
      player.TeamNumber = static_cast<std::int16_t>(t);
      players.writeRecord(id, player);
    }
    teams.writeRecord(t, team);
    GamePlanRecord plan{};
    plans.writeRecord(t, plan);
  }
}

}  // namespace fixture_league
