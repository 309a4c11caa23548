// The league tools' zeroing of statistics: one player's statistics line, one team's season, and the
// whole league's statistics, injuries and active status, record by record through the league files.
#pragma once

#include <functional>
#include <string>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;
struct PlayerRecord;
struct TeamRecord;

namespace ZQLEAGUETOOLS {

// Shows the step a long job is at ("Deleting player stats.."); an empty text clears the display. A
// window repaints its progress label here; an empty function shows nothing.
using ProgressReport = std::function<void(const std::string&)>;

// Shows the busy pointer (true) while a long job runs, and the normal pointer again (false); an empty
// function shows nothing.
using BusyPointer = std::function<void(bool)>;

// Zeroes statistics line `line` (1 real-life season, 2 replay season, 3 latest game) of a player with
// the fields that go with it: line 1 its real-life line and highs only; line 2 also the home and road
// lines, shot-type and per-line counters, per-period figures, the latest-game fields and the season
// counters (marked zeroed); line 3 the latest game's counters. The counters of the game in progress
// stay while `gameInProgress`. A line outside 1..3 throws std::out_of_range.
void ZeroPlayer(PlayerRecord& player, int line, bool gameInProgress);
// The same for the player at `place` of team slot `slot`, while a game is in progress as the game flags
// say. Nothing is written to a file: the caller saves the player.
void ZeroPlayer(Program& p, TeamSlot slot, RosterPlace place, int line);

// Zeroes a team's season: won-lost records, last ten games, streak, power value, the statistics lines
// (games, games started and minutes stay), single-game highs and season counters; marks the season
// zeroed. The real-life figures stay.
void ZeroTeam(TeamRecord& team);
// The same for team `team` (0..999) in p.league.Teams; no file is written.
void ZeroTeam(Program& p, int team);

// The statistics reset of the open league: empties the highlights, leaders, top-40 and ticker files,
// zeroes line 2 of every player of the player file, sets every schedule game back to unplayed, empties
// SCORES (and the results in memory), deletes the box files of the results in memory (p.league.Results
// as the caller loaded them) and zeroes every team 1..720 of the team file and of p.league.Teams. Each
// league file is rewritten whole, so that a failure leaves it as it was; errors reach the caller.
void zeroSTATS(Program& p, const ProgressReport& progress = {});

// Clears every player's injury return date and suspension in the player file (the injury stays).
void ResetInjuries(Program& p, const ProgressReport& progress = {});

// Sets every player's active status in the player file: `activeMode` 0 gives each his original status
// back (0 or 99; any other original value makes him active), 1 makes everyone active, another value
// leaves the status.
void SetAllPlayersActive(Program& p, int activeMode, const ProgressReport& progress = {});

// Rewrites every record of the league's player file through `change`, under the journal of the
// procedure running (p.journal) when there is one. A file without records is left as it is (not even
// created).
void ChangeEveryPlayer(Program& p, const std::function<void(PlayerRecord&)>& change);

// Deletes the box file `name` of a result in the league folder: only a bare file name inside that
// folder is deleted; a blank or missing name, or one that cannot be deleted, is passed over. The name is
// taken from the results file, so it is not trusted.
void DeleteBoxFile(const std::string& leagueFolder, const std::string& name);

}  // namespace ZQLEAGUETOOLS
