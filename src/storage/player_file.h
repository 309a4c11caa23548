// The player file ZQPLAYER checked against the rosters of the team file ZQTEAMS that name its records.
#pragma once

#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQLOAD {

// What a league's rosters and player file do not agree on, and which file holds it.
struct RosterProblem {
  std::string problem;    // "" when there is none
  bool teamFile = false;  // the roster words are at fault (ZQTEAMS), not the player records (ZQPLAYER)
  bool missing = false;   // the player file is missing while the rosters name players
};

// Why another league's player file cannot serve the rosters of p.league.Teams, read from its team file
// (no problem when it can). Each roster entry 1..kMaxPlayerRecord of a team in use names a player record,
// which must lie in the file whole, with the entry as its player id; a record is named by one place only,
// and its team number is not that of another league team's player or former player (a free agent's or a
// deleted record's is none). The problem names the file's record, the team and the roster place. A
// missing file is a problem only when a roster names a player. Reads the file's length and the player id
// and team number of each named record.
RosterProblem PlayerFileProblem(const Program& p);
// The problem as the clause of a message: "its player file <name> is damaged: ...", "its team file <name>
// is damaged: ..." or "its player file <name> is missing, but ...", each file's <name> its path in
// `folder` in quotes, or its bare name when `folder` is empty; "" when there is no problem.
std::string RosterProblemText(const RosterProblem& r, const std::string& folder);

// Why a copy of the players that the roster of team `team` of p.league.Teams names (only the one at
// `place` when it is 1 to 30) would take a part of a record ("" when it would not): the first such place
// whose record the player file ends inside, as RosterProblemText gives it with `folder` ("its player
// file <path> is damaged: it ends inside player record 48, which the roster of team 4 (Denver) names at
// place 9"). A record past the file's end is not cut: it reads as no player.
std::string CutRosterRecordText(const Program& p, int team, int place, const std::string& folder);

// Why saving team `team` from team slot `slot` (ZQLOADTEAM::SaveTeam) would lose or overwrite what the
// league's files hold ("" when it would not; "team 4 (City) cannot be saved: its roster names ..." when
// it would). The save writes each roster place's player at his own
// player number and empties a place whose player number reads 0. So a place that names a record the
// player file does not hold as that player (the file cut short, ending inside it, or the record holding
// another number) reads 0 and would be emptied; a player whose number is not his place's entry would be
// written over another record; and a record that two places of the roster name would be written twice.
// Reads the player file (through the open journal) only for places whose player number reads 0.
std::string TeamSaveProblem(const Program& p, TeamSlot slot, int team);
// Why saving the teams `teams` in one save (ZQLOADTEAM::SaveTeams: a game's two sides, a trade's two
// teams) would write one player record for two of them ("" when it would not): two different teams whose
// rosters name the same record, one player who would have played on both sides.
std::string TeamsSaveProblem(const Program& p, const std::vector<int>& teams);

}  // namespace ZQLOAD
