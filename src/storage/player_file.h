// The player file ZQPLAYER checked against the rosters that name its records, when a league is opened.
#pragma once

#include <string>

struct Program;

namespace ZQLOAD {

// Why the league folder's player file cannot serve the rosters of p.league.Teams ("" when it can). Each
// roster entry 1..kMaxPlayerRecord of a team in use names a player record, which must lie in the file
// whole, with the entry as its player id: a team save writes each player at his own id and empties the
// roster place of a player whose id reads 0, so a file cut short would empty rosters and a misnumbered
// record would be written over another player. Each named record is one player of the naming team: no
// other place names it (both teams' saves would write it, and a game between them would put him on both
// sides), and its team number is not that of another league team's player or former player (a free
// agent's or a deleted record's is none). The problem names the file's record, the team and the roster
// place. A missing file is a problem only when a roster names a player. Reads the file's length and the
// player id and team number of each named record.
std::string PlayerFileProblem(const Program& p);

// Refuses a league whose player file fails PlayerFileProblem: a damaged file is first kept aside as
// "ZQPLAYER.damaged" (when the folder takes the copy), and base::FileError says why, naming the file
// ("its player file "<path>" is damaged: ...", or "... is missing, ..."). Nothing is written to the file.
void CheckPlayerFile(Program& p);

}  // namespace ZQLOAD
