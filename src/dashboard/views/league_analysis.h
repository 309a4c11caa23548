// The dashboard view "League Analysis": the league's averages per team and game, its shooting with road
// and home field-goal rates, the results of its played games with winning margins, and a table by
// playing position of averages per game length, shooting and play-type shooting.
#pragma once

#include <array>
#include <cstdint>

#include "dashboard/views/view_cells.h"

struct Program;

namespace ZQMAINMENU {

// The league's totals over the teams in use: their season lines and, for the players on their rosters
// whose record names the team, their home and road field goals.
struct LeagueTotals {
  std::int64_t LeagueTeamGames = 0;  // wins + losses, so every game counts once per team
  std::int64_t LeagueTotalPoints = 0;
  std::int64_t LeagueTotalFieldGoalsMade = 0;
  std::int64_t LeagueTotalFieldGoalAttempts = 0;
  std::int64_t LeagueTotalThreePointersMade = 0;
  std::int64_t LeagueTotalThreePointAttempts = 0;
  std::int64_t LeagueTotalFreeThrowsMade = 0;
  std::int64_t LeagueTotalFreeThrowAttempts = 0;
  std::int64_t LeagueTotalRebounds = 0;
  std::int64_t LeagueTotalOffensiveRebounds = 0;
  std::int64_t LeagueTotalAssists = 0;
  std::int64_t LeagueTotalTurnovers = 0;
  std::int64_t LeagueTotalSteals = 0;
  std::int64_t LeagueTotalBlockedShots = 0;
  std::int64_t LeagueTotalPersonalFouls = 0;
  std::int64_t LeagueRoadFieldGoalAttempts = 0;
  std::int64_t LeagueRoadFieldGoalsMade = 0;
  std::int64_t LeagueHomeFieldGoalAttempts = 0;
  std::int64_t LeagueHomeFieldGoalsMade = 0;
};

// Sums of the players of the league table by primary position, entries 1..5 (PG .. C); 0 stays empty.
struct PositionTotals {
  using Sums = std::array<std::int64_t, 6>;
  Sums PositionMinutes{}, PositionFieldGoalAttempts{}, PositionFieldGoalsMade{}, PositionThreePointAttempts{},
      PositionThreePointersMade{}, PositionTwoPointersMade{}, PositionFreeThrowAttempts{},
      PositionFreeThrowsMade{}, PositionRebounds{}, PositionAssists{}, PositionSteals{},
      PositionBlockedShots{}, PositionTurnovers{}, PositionPersonalFouls{};
  Sums PositionInsideAttempts{}, PositionInsideMade{}, PositionOutsideAttempts{}, PositionOutsideMade{},
      PositionThreePlayAttempts{}, PositionThreePlayMade{}, PositionDriveAttempts{}, PositionDriveMade{},
      PositionFastbreakTwoAttempts{}, PositionFastbreakTwoMade{}, PositionOffRebTwoAttempts{},
      PositionOffRebTwoMade{}, PositionFastbreakThreeAttempts{}, PositionFastbreakThreeMade{},
      PositionOffRebThreeAttempts{}, PositionOffRebThreeMade{};
  // The position's minutes in whole game lengths; 0 when the rules give no game length.
  std::array<double, 6> PositionGameEquivalents{};
};

// The totals of the teams in use, each loaded in turn into slot 1 (SlotIndex 1) with its players. The loop
// leaves CurrentTeam at 721 and slot 1 holding the last team in use.
LeagueTotals GatherLeagueTotals(Program& p);

// The sums of AllPlayers 1..AllPlayersCount by primary position: only players of a league team (1..720)
// with a position 1..5 count, with their replay line and season play-type counters.
PositionTotals GatherPositionTotals(const Program& p);

// The view from label 1 on, after reloading the results: the title, and "No Games Played" alone while
// no game has been played. The by-position table starts at 0.45 of the view area's height.
void DisplayLeagueAnalysis(Program& p, const ViewArea& area);

}  // namespace ZQMAINMENU
