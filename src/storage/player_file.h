// The player file ZQPLAYER checked against the rosters of the team file ZQTEAMS that name its records.
#pragma once

#include <string>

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

}  // namespace ZQLOAD
