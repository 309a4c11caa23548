// Reading a game film: the layout is told by the version word of the first record (2017 at bytes
// 1867-1868 = the current layout of 2000-byte slots, anything else = the older layout of 1000-byte
// slots), the plays are counted from the file length and all of them are read into the film table of
// that layout.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZQshowPBP {

// Plays in a film file of `length` bytes with slots of `slot` bytes: a last record written to its
// packed length counts (the whole part of length / slot + 0.9), at most the table's 1500.
int FilmPlayCountFor(std::uint64_t length, std::uint64_t slot);

// Loads FilmFileName of the league folder: sets FilmVersion and FilmPlayCount and fills FilmPlays or
// FilmPlaysOld 1..FilmPlayCount (entries above stay as they were). False, with an empty film, when the
// name is not one file of the league folder or the file cannot be read.
bool LoadFilm(Program& p);

// Writes FilmPlays 1..FilmPlayCount (version 2017 in each) as the file `name` of the league folder,
// replacing the file whole; each record fills its slot only to its packed length, so a film of n plays
// is 2000 (n - 1) + 1869 bytes. FileError when `name` is not one file name or the file cannot be written.
void WriteFilm(Program& p, const std::string& name);

}  // namespace ZQshowPBP
