// The league's playoff record ZqPlayoff, held in p.sideFiles.Playoffs(1): brackets, seeds, series,
// their results and the bracket on show.
#pragma once

struct Program;

namespace ZQLOAD {

// Writes Playoffs(1) as record 1 of the league folder's ZqPlayoff as it stands; the rest of the slot
// keeps what it held. Changes nothing in memory. Errors raise base::FileError.
void SavePlayoffs(Program& p);

// Reads record 1 into Playoffs(1) (a missing file is created empty and reads as an empty record). Then
// the brackets are brought up to date, without saving:
//  - first-time defaults (re-seeding on, marker 99) and series lengths of 0 raised to 1;
//  - in brackets 1 to 4 every decided series' winner moves on to its next series, later rounds are
//    re-paired by seed when re-seeding is on, and the better seed gets home court in every series 1 to
//    14 that has not started (bracket 5, the finals, is left as it is);
//  - PlayoffGame := the current bracket (1 when out of 1..5), PlayoffRounds is left at 4.
// The teams of p.league.Teams decide which teams are in use. A team number outside 0..720 (a damaged
// file) ranks as an unseeded team and is never used as an index. Errors raise base::FileError.
void LoadPlayoffs(Program& p);

}  // namespace ZQLOAD
