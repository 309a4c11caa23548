// Module ZQLOADTEAM: loading one team with its game plan, players and daily lineups into a team slot,
// saving it, and the per-team and per-player values the loader and the game need.
//
// The procedures take the slot and the team they work on.
#pragma once

#include <utility>
#include <vector>

#include "program/team_slot.h"
#include "teams/post_load_slot.h"

struct Program;

namespace base {
class RollbackJournal;
}

namespace ZQLOADTEAM {

// --- loading (team_loader.cpp) ---
// Loads team `team` into slot `slot` with every fix-up, upgrade and default; nothing when the pair
// fails CheckedLoadedSlot (team 0 means no team). Reads, never writes: changes reach the files only
// through SaveTeam or ZQLOAD::SaveAllTeams.
void LoadTeam(Program& p, TeamSlot slot, int team);

// --- per-player stages of the roster loop, in their order (player_upkeep.cpp) ---
// Letters and value checks, marker-guarded upgrades, the second correction table and the ratings
// derived from height and real statistics, for the player at roster place `place` (1..30) of the slot.
void RunPlayerUpkeepStages(Program& p, LoadedSlot at, int place);

// --- after the roster loop (team_post_load.cpp) ---
// Reads each loaded player's daily lineup record into DailyLineups.
void LoadDailyLineups(Program& p, LoadedSlot at);
// The post-load passes over the slot and the team, in their order.
void RunPostLoadPasses(Program& p, LoadedSlot at);

// --- saving (team_save.cpp) ---
// Saves team `team` (1..720) as held in slot `slot` (0..4): its game plan, players, team record and
// daily lineups, all or nothing, under the league journal (joining one that a calling procedure holds
// open); nothing is written for a team or slot outside those ranges.
void SaveTeam(Program& p, TeamSlot slot, int team);
// Saves the team of each (slot, team) pair as SaveTeam does, the pairs in their order, in one procedure
// that opens each of the four files once.
void SaveTeams(Program& p, const std::vector<std::pair<TeamSlot, int>>& slotsAndTeams);
// Keeps in `journal` the slots of the four files a save of any team in use writes (its game plan and team
// record, its roster's player and daily lineup records) and seals it once: for a procedure that saves
// most teams (a day of games), so that its saves need no sync of their own.
void ProtectTeamFiles(Program& p, base::RollbackJournal& journal);

// --- values the loader calls ---
// The two-point shot shares of the players of `slot`; the shares are kept for slots 0..2 only, and a
// higher slot is worked on as slot 1 (shot_shares.cpp).
void CalculateShotShares(Program& p, TeamSlot slot);
// The playing-time targets, each player valued by the default salary routine (playing_time.cpp).
void CalculatePlayingTimeTargets(Program& p, LoadedSlot at);
// The derived man and inside defence of the player at `place` of slot `slot`, as the windows that
// rate a player call it (man_inside_defense.cpp); the loader derives them from the record itself.
void CalculateManInsideDefense(Program& p, TeamSlot slot, int place);
// The court pictures of team `team`; nothing when it is outside Teams (court_pictures.cpp).
void AssignFullCourtImage(Program& p, int team);
void AssignHalfCourtImage(Program& p, int team);
void AssignAbbreviationAndColors(Program& p, int team);  // team_city_tables.cpp
void AssignTimeZone(Program& p, int team);               // time_zone.cpp

}  // namespace ZQLOADTEAM
