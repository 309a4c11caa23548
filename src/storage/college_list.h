// The colleges list: a text file in the program folder that ties a player's full name to his debut
// season and a college code, and the assignment of a loaded player's debut season and college from it.
#pragma once

#include <span>
#include <string_view>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;
struct CollegeState;

namespace ZQLOAD {

inline constexpr const char* kCollegeListFileName = "VLT-Ruduvadodu-Colleges.txt";

// Reads the colleges list of the program folder into p.colleges, from the start, creating the file
// empty when it is missing. The file is read as delimited text fields: blanks before a field are
// skipped; a field ends at a comma or a line end (CR LF, CR or LF); a field in double quotes may hold
// commas and ends at its closing quote (or, lacking one, at the line end), and anything after the quote
// up to the delimiter is dropped; blanks after an unquoted field are dropped; a blank line is an empty
// field. Every four fields form one entry: full name, debut season, debut season for players of type
// "A", college code. The load ends quietly at the end of the file; at a field that finds the file
// already ended (the entry being read still counts, and its unread fields keep what an earlier load put
// there); at 32,767 entries (the count is 16-bit); and at once, with no entries and no message, when the
// file can be neither created nor read.
void LoadCollegeList(Program& p);

// A name alias: a player's key (first and last name, upper case) that the list holds in another form.
struct CollegeNameAlias {
  std::string_view from;
  std::string_view to;
};

// ZQLOAD.AssignPlayerCollege for the player at `place` (0..31) of team slot `slot`, with the built-in
// name aliases; a slot or place outside its table does nothing. Expects the list to be loaded.
void AssignPlayerCollege(Program& p, TeamSlot slot, int place);

// Looks `player` up in the list by his full name, case ignored on the list's side, after the aliases.
// The first entry whose debut season Y (the first four characters of the entry's season for his type,
// read as a number) lies in 1940..2100, is not after his base season and puts him at 16 or older in it
// is taken: DebutYear becomes Y, and the entry's code, "NULL" meaning none, becomes his college, as the
// code table names it or as read when the table has no such code. A college text of fewer than 3
// characters leaves College alone. When Y is 0 (no entry had the name, or the last one with it had no
// season), a player aged 17 to 24 with a base season in 1941..2049 gets his base season as debut.
void AssignPlayerCollege(const CollegeState& list, std::span<const CollegeNameAlias> aliases,
                         PlayerRecord& player);

}  // namespace ZQLOAD
