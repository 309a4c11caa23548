// What the leader lists read of a loaded player: his statistics lines by set, his team and the season
// length his qualification is measured against.
#pragma once

#include <string>

#include "storage/records/player_record.h"

struct Program;

namespace leaders {

// The player at place `place` of AllPlayers, as the leader boards' load filled it.
const PlayerRecord& PlayerAt(const Program& p, int place);

// Season, home and road lines of set 1 (real) or 2 (replay); the road line is the season line minus the
// home line, field by field.
StatLine SeasonLine(const PlayerRecord& pl, int set);
StatLine HomeLine(const PlayerRecord& pl, int set);
StatLine RoadLine(const PlayerRecord& pl, int set);

// Wins plus losses of the player's team when it is a league team (1..720), else 0.
int TeamGames(const Program& p, const PlayerRecord& pl);

// The games per team of the era row of the player's season (college table for a college player when
// `collegeTable`), years before 1946 read 1946 and years after 2050 read 2009.
int EraGames(const Program& p, const PlayerRecord& pl, bool collegeTable);

// The game length in minutes: periods per game times minutes per period, kept to its low 8 bits.
int GameMinutes(const Program& p);

// A value as a number pattern prints it, read back: the value rounded as the pattern shows it.
double Rounded(double x, const char* pattern);

// The last `n` characters of `s` equal `ending`.
bool EndsWith(const std::string& s, const std::string& ending);

}  // namespace leaders
