// Module ZQLOADTEAM: loading one team with its game plan, players and daily lineups into a team slot,
// saving it, and the per-team and per-player values the loader and the game need.
//
// Every procedure works on the team slot p.teamSlots.SlotIndex and the team p.teamSlots.CurrentTeam
// unless it takes a roster place (1..30) as an argument.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// --- loading (team_loader.cpp) ---
// Loads team CurrentTeam into slot SlotIndex with every fix-up, upgrade and default. Reads, never
// writes: changes reach the files only through SaveTeam or ZQLOAD::SaveAllTeams.
void LoadTeam(Program& p);

// --- per-player stages of the roster loop, in their order (player_upkeep.cpp) ---
// Letters and value checks, marker-guarded upgrades, the second correction table and the ratings
// derived from height and real statistics, for the player at roster place `place` (1..30) of the slot.
void RunPlayerUpkeepStages(Program& p, LoadedSlot at, int place);

// --- after the roster loop (team_post_load.cpp) ---
// Reads each loaded player's daily lineup record into DailyLineups.
void LoadDailyLineups(Program& p);
// The post-load passes over the slot and the team, in their order.
void RunPostLoadPasses(Program& p);

// --- saving (team_save.cpp) ---
void SaveTeam(Program& p);

// --- values the loader calls ---
void CalculateShotShares(Program& p);                   // shot_shares.cpp
void CalculatePlayingTimeTargets(Program& p);           // playing_time.cpp
void CalculatePowerRankings(Program& p);                // power_rankings.cpp
void CalculateManInsideDefense(Program& p, int place);  // man_inside_defense.cpp
// The court pictures of team `team` (nothing when it is outside Teams), or of team CurrentTeam
// (court_pictures.cpp).
void AssignFullCourtImage(Program& p, int team);
void AssignFullCourtImage(Program& p);
void AssignHalfCourtImage(Program& p, int team);
void AssignHalfCourtImage(Program& p);
void AssignAbbreviationAndColors(Program& p, int team);  // team_city_tables.cpp
void AssignTimeZone(Program& p, int team);               // time_zone.cpp

}  // namespace ZQLOADTEAM
