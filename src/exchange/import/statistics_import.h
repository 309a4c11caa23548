// The statistics import window "Import Ruduvadodu Spreadsheet" as logic: a team's statistics file (four
// layouts) becomes new players at the front of the team loaded on the roster screen, and a roster data
// file matched by name gives the team's players uniform number, class year, positions, height and
// weight. Only the loaded team in memory changes; the roster screen's save writes it.
#pragma once

#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;

namespace ZqImportSpreadsheet {

// The statistics layouts, the option's index.
inline constexpr int kBoxText = 1;               // box-style text in fixed columns
inline constexpr int kPdfText = 2;               // the same values, blank- and dash-separated
inline constexpr int kBkRef = 3;                 // comma-separated, 26 fields
inline constexpr int kBkRefPro = 4;              // comma-separated, 28 fields
inline constexpr int kMaxImportRows = 30;        // the roster's places
inline constexpr int kMaxRosterDataLines = 999;  // lines of a roster data file

// The number of player records of the league's player file: its length / 1500 + 0.5, whole part (the
// last record may be one byte short of its slot). New players take this number plus their place.
int PlayerRecordCount(const Program& p);

// Roster place `place` of slot `slot` receives a new player: team `team`, player number baseNumber +
// place (also the team record's roster place), the three names blank; every other field keeps what the
// place held.
void NewPlayerAtPlace(Program& p, TeamSlot slot, int team, int baseNumber, RosterPlace place);

// Reads one line of a text layout (kBoxText, kPdfText) into the player at roster place `place` of slot
// `slot`: names, base season year (the season year of team `team`) and the real statistics line.
void ReadTextLine(Program& p, TeamSlot slot, int team, int layout, const std::string& line,
                  RosterPlace place);

// Reads one row of a comma-separated layout (kBkRef: 26 items, kBkRefPro: 28) into the player at
// roster place `place` of slot `slot`: names, statistics, the age (kBkRefPro), the whole year's
// availability and the minutes per game.
void ReadCsvRow(Program& p, TeamSlot slot, int layout, const std::vector<std::string>& row,
                RosterPlace place);

// The statistics import of file `fileName` of the league folder in `layout` into team `team`, loaded in
// slot `slot` (nothing for a team outside 1..720). Every line or row is a player (a heading, a blank
// line or a totals line included), filling the places from 1 on; an empty file changes nothing. A file
// of more than 30 lines or rows, or one that cannot be read, is refused with a message and nothing
// changes. Returns whether the window hides (true after an import, also on an empty file).
bool ImportStatistics(Program& p, TeamSlot slot, int team, int layout, const std::string& fileName);

// The roster data import of file `fileName` of the league folder: each player of team `team` in slot
// `slot` whose "FIRST LAST" equals a line's first field takes that line's data; ends with "Player
// Matches: n of m".
void ImportRosterData(Program& p, TeamSlot slot, int team, const std::string& fileName);

}  // namespace ZqImportSpreadsheet
