// The fictional name lists: cities, colleges, last and first names, read once per run from the program
// folder. Each list holds entry 0 (never used) and then entries 1..count in file order. Then the request
// of a creation of fictional players and the counts its run keeps.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct FictionState {
  std::vector<std::string> FictionCities{""};
  std::int16_t FictionCityCount = 0;  // above 100 marks the lists as loaded
  std::vector<std::string> FictionColleges{""};
  std::int16_t FictionCollegeCount = 0;
  std::vector<std::string> FictionLastNames{""};
  std::int16_t FictionLastNameCount = 0;
  std::vector<std::string> FictionFirstNames{""};
  std::int16_t FictionFirstNameCount = 0;
  // Lists found unreadable and reported: the frequent reloads do not tell the user again.
  std::set<std::string> UnreadableListsReported;

  // The request, set by the window or command that asks for the players.
  std::int16_t FictionQuantity = 0;        // players to create, 0..5000
  std::int16_t FictionYear = 0;            // the season year of the players
  std::int16_t FictionPosition = 0;        // the primary position 1..5 (PG..C) of the next player
  std::int16_t FictionChosenPosition = 0;  // 0 = mixed positions, 1..5 = that position for every player
  std::int16_t FictionQuality = 0;         // 0 replacement value, 1 rookies, 2 veterans, 3 both
  std::int16_t FictionRosterLimit = 0;     // spreading over the league: a team takes players below it
  std::int16_t OpenRosterSlots = 0;        // the empty roster places of the team being edited
  // A new league is being filled: no report and no card, and the schedule generator runs quietly,
  // leaving its games in the table for the new-league creation to write. Set by the new-league
  // creation, which leaves it set; cleared by the schedule editor's generate command. Also named
  // NewLeagueBuild and CreatingNewLeague.
  bool NewLeagueBatch = false;

  // The counts of the run, set to 0 by the command that opens the creation.
  int AssignedPlayerCount = 0;
  int FreeAgentCount = 0;

  // The teams' needs while players are spread over the league, by team number 0..720: the players on
  // the team and its real-statistics minutes at each position 1..5 (0 unused), each player's minutes
  // counted 0.75 at his primary, 0.2 at his secondary and 0.05 at his spot position.
  std::array<std::int16_t, 721> TeamPlayerCount{};
  std::array<std::array<std::int32_t, 6>, 721> TeamPositionMinutes{};
};
