// Every presented play is recorded into the game film (FilmPlays, written to the film file after the
// game) and, when watched, into the replay store that the play analysis reads.
#pragma once

struct Program;

namespace ZQshowPBP {

// Records the current play into FilmPlays: one record for up to 30 lines, a second for lines 31 to
// 50. Once the film holds 500 records, each further record overwrites record 500.
void CaptureFilmPlay(Program& p);

// Stores the play's lines untrimmed as the next play of ReplayLines (the first 1000 plays).
void StoreReplay(Program& p);

}  // namespace ZQshowPBP
